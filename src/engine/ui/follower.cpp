#include "engine/ui/follower.h"

#include "engine/render/camera.h"

namespace qv {

void Follower::arrange() {
    const Camera* camera = Camera::main();
    isInSight_ = false;
    if (!camera || !target || !target->isLive() || !rect().parent()) return;
    const Vec3 point = target->worldPosition() + offset;
    const std::optional<Vec2> pixel = camera->toScreen(point);
    isInSight_ = pixel && glm::distance(point, camera->node().worldPosition()) <= reach;
    if (isInSight_) rect().setAnchors(Vec2(0), Vec2(0)).setPosition(rect().parent()->fromScreen(*pixel));
}

}  // namespace qv
