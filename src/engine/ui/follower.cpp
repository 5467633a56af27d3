#include "engine/ui/follower.h"

#include "engine/render/camera.h"

namespace qv {
namespace {

std::vector<const KeptClearOfFollowers*>& keptClear() {
    static std::vector<const KeptClearOfFollowers*> panels;
    return panels;
}

}  // namespace

void Follower::arrange() {
    const Camera* camera = Camera::main();
    isInSight_ = false;
    if (!camera || !target || !target->isLive() || !rect().parent()) return;
    const Vec3 point = target->worldPosition() + offset;
    const std::optional<Vec2> pixel = camera->toScreen(point);
    isInSight_ = pixel && glm::distance(point, camera->node().worldPosition()) <= reach;
    if (!isInSight_) return;
    rect().setAnchors(Vec2(0), Vec2(0)).setPosition(rect().parent()->fromScreen(*pixel));
    isInSight_ = !KeptClearOfFollowers::isAnyOver(rect().screenBox());
}

KeptClearOfFollowers::KeptClearOfFollowers() {
    keptClear().push_back(this);
}

KeptClearOfFollowers::~KeptClearOfFollowers() {
    std::erase(keptClear(), this);
}

bool KeptClearOfFollowers::isAnyOver(const Box& box) {
    return std::ranges::any_of(keptClear(), [&box](const KeptClearOfFollowers* panel) {
        return panel->node().isLive() && !panel->rect().screenBox().overlap(box).isEmpty();
    });
}

}  // namespace qv
