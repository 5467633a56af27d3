/*
 * Turns a camera's settings into view and projection matrices, and uses both to place world points
 * in pixels. The picture's size comes from the target or else the screen, whose sides are raised
 * to at least 1, so the aspect divisions work in a window of no size.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/world.h"
#include "engine/render/mesh.h"

namespace qv {

Camera* Camera::main() {
    for (Camera* camera : allLive() | std::views::reverse)
        if (!camera->target) return camera;
    return nullptr;
}

IVec2 Camera::pixelSize() const {
    return target ? target->size() : glm::max(world().screenSize, 1);
}

Mat4 Camera::viewMatrix() const {
    return glm::inverse(placement(node().worldPose()));
}

Mat4 Camera::projectionMatrix() const {
    const Vec2 size(pixelSize());
    const Vec2 half = size / size.y * (orthoHeight / 2);
    Mat4 projection = orthoHeight > 0
                          ? glm::ortho(-half.x, half.x, -half.y, half.y, nearLimit, farLimit)
                          : glm::perspective(glm::radians(fieldOfView), size.x / size.y, nearLimit, farLimit);
    // With a leastAspect of 1.6, an 800 by 1000 picture gives 1.6 * 1000 / 800 = 2. Both scales
    // are halved, so the width seen is that of a 1.6 picture and the height seen doubles.
    const float widening = std::max(leastAspect * size.y / size.x, 1.f);
    for (int axis : {0, 1}) {
        projection[axis][axis] /= widening;
        projection[2][axis] = projection[axis][axis] * shift[axis] * 2 * std::tan(glm::radians(fieldOfView) / 2);
    }
    if (mirrored) projection[0][0] *= -1;
    return projection;
}

std::optional<Vec2> Camera::toScreen(Vec3 worldPoint) const {
    const Vec4 seen = viewMatrix() * Vec4(worldPoint, 1);
    if (seen.z <= 0) return std::nullopt;
    const Vec4 clip = projectionMatrix() * seen;
    return (Vec2(clip) / clip.w + 1.f) / 2.f * Vec2(pixelSize());
}

}  // namespace qv
