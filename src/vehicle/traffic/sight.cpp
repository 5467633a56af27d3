#include "vehicle/traffic/sight.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace qv {
namespace {

constexpr float carRadius = 4;      ///< Metres, with its shadow.
constexpr float sightHeight = 3;    ///< Metres above the road: over hedges, walls and parked cars.
constexpr float viewMargin = 0.2f;  ///< Radians to each side of the view, since the camera swings.

bool isInView(const Camera& camera, Vec3 offset) {
    const Vec2 pixels(camera.pixelSize());
    const float halfDiagonal =
        std::atan(std::tan(glm::radians(camera.fieldOfView / 2)) * glm::length(pixels) / pixels.y);
    return glm::dot(glm::normalize(offset), camera.node().forward()) > std::cos(halfDiagonal + viewMargin);
}

}  // namespace

bool isInSight(Vec3 point) {
    const Camera* camera = Camera::main();
    if (!camera) return false;
    const Vec3 eye = camera->node().worldPosition(), offset = point - eye;
    const float distance = glm::length(offset);
    if (distance < 2 * carRadius) return true;
    if (distance > std::min(sightRange, camera->farLimit + carRadius) || !isInView(*camera, offset)) return false;

    const Vec3 aside = glm::cross(axis::up, offset / distance) * carRadius;
    for (float side : {0.f, -1.f, 1.f})
        if (!physics().castRay(eye, point + aside * side + axis::up * sightHeight, layer::obstacle)) return true;
    return false;
}

}  // namespace qv
