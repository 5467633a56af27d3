/*
 * Converts rotations to and from angles, and colours to and from HSV, with no state kept between
 * calls. toEuler undoes the exact order of turns in fromEuler, so the two must change together.
 */
#include "engine/core/math.h"

#include <algorithm>

namespace qv {

Quat fromEuler(Vec3 degrees) {
    const Vec3 angle = glm::radians(degrees);
    return glm::angleAxis(angle.y, axis::up) * glm::angleAxis(angle.x, axis::right) *
           glm::angleAxis(angle.z, axis::forward);
}

Vec3 toEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // m[2] is where the forward axis ends up. Its horizontal length is the cosine of the pitch,
    // near 0 when looking straight up or down.
    const float level = std::hypot(m[2].x, m[2].z);
    Vec3 angle{std::atan2(-m[2].y, level), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)};
    // Looking straight up or down, turning and rolling are the same motion: call all of it turning.
    if (level < 1e-4f) angle = {angle.x, std::atan2(-m[0].z, m[0].x), 0};
    // atan2 can give negative angles; -90 becomes 270.
    return glm::mod(glm::degrees(angle) + 360.f, 360.f);
}

Quat facing(Vec3 direction, Vec3 up) {
    if (glm::dot(direction, direction) < 1e-12f) return {1, 0, 0, 0};
    const Vec3 forward = glm::normalize(direction);
    Vec3 right = glm::cross(up, forward);
    // `up` runs along the direction and gives no sideways axis, so another axis that is not nearly
    // parallel stands in.
    if (glm::dot(right, right) < 1e-10f)
        right = glm::cross(std::abs(forward.z) < 0.9f ? axis::forward : axis::up, forward);
    right = glm::normalize(right);
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

float moveToward(float value, float target, float maxStep) {
    if (std::abs(target - value) <= maxStep) return target;
    return value + (target > value ? maxStep : -maxStep);
}

Color fromHsv(float hue, float saturation, float brightness) {
    // Three waves, a third of the wheel apart. Hue 0 gives (2, 0, 0) before the clamp, which is
    // pure red.
    const Vec3 pure = glm::clamp(glm::abs(glm::mod(hue * 6 + Vec3(0, 4, 2), 6.f) - 3.f) - 1.f, 0.f, 1.f);
    return {brightness * glm::mix(Vec3(1), pure, saturation), 1};
}

Vec3 toHsv(Color c) {
    const float most = std::max({c.r, c.g, c.b});
    const float spread = most - std::min({c.r, c.g, c.b});
    // A grey has no hue, and the divisions below would be by zero.
    if (spread <= 0) return {0, 0, most};
    const float sixths = most == c.r   ? (c.g - c.b) / spread
                         : most == c.g ? (c.b - c.r) / spread + 2
                                       : (c.r - c.g) / spread + 4;
    // Between red and magenta the sixths are negative: (1, 0, 1) gives -1, which fract turns into
    // 5/6.
    return {glm::fract(sixths / 6), spread / most, most};
}

}  // namespace qv
