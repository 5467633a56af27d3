// Vectors, rotations and colours. The world is in metres with X right, Y up and Z forward; angles are in degrees.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace qv {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Red, green, blue and alpha, each 0..1, as a screen shows them (sRGB, not premultiplied).
using Color = glm::vec4;

constexpr float pi = 3.14159265358979f;

namespace axis {
constexpr Vec3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
}

/// A place and a heading.
struct Pose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
};

/// The rotation about Z, then X (positive looks down), then Y (positive turns right).
Quat fromEuler(Vec3 degrees);
/// The inverse of fromEuler, each angle in 0..360.
Vec3 toEuler(Quat rotation);
/// The rotation that points the forward axis along `direction`.
Quat facing(Vec3 direction, Vec3 up = axis::up);

constexpr float clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}
/// Steps from `value` toward `target` by at most `maxStep`.
float moveToward(float value, float target, float maxStep);

constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
    return {(hex >> 16 & 255) / 255.f, (hex >> 8 & 255) / 255.f, (hex & 255) / 255.f, alpha};
}
constexpr Color withAlpha(Color color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}
/// Hue, saturation and brightness are each 0..1.
Color fromHsv(float hue, float saturation, float brightness);
Vec3 toHsv(Color color);

}  // namespace qv
