/*
 * Spreads the items evenly over the scroll range 0..1 and moves the view until one of them is in
 * place. InitializeSnapPoints has to run once the items exist; until then frames do nothing and
 * selections are only logged. Each frame then either glides to a selected item, follows the
 * player's scrolling and updates the nearest item, or settles on the last target.
 */
#include "garage/profile/profile_scroll_snap.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace qv {
namespace {

// How near to its target the carousel stops: after a selection, and after the player has let go.
constexpr float selectionTolerance = 0.001f, restingTolerance = 0.01f;

}  // namespace

void ProfileScrollSnap::InitializeSnapPoints() {
    if (!snapPoints.empty()) return;
    const int itemCount = static_cast<int>(std::ranges::distance(node().children()));
    if (itemCount == 0) return logWarning("ProfileScrollSnap: No child items found!");
    // Five items lie 0.25 apart, from 0 to 1. The max keeps a single item from causing a division
    // by zero.
    const float snapPointDistance = 1.f / std::max(itemCount - 1, 1);
    for (int i = 0; i < itemCount; ++i) snapPoints.push_back(i * snapPointDistance);
    UpdateItemScales();
}

void ProfileScrollSnap::SelectItem(int id) {
    if (snapPoints.empty()) return logWarning("ProfileScrollSnap: Cannot select item - no snap points initialized!");
    if (id < 0 || id >= std::ssize(snapPoints))
        return logWarning("ProfileScrollSnap: Attempted to select item with invalid ID: {}. Valid range is 0-{}", id,
                          snapPoints.size() - 1);
    currentItemIndex = id;
    targetSnapPoint = snapPoints[id];
    previousScrollPosition = scrollbar->value();
    forceSnap = true;
    // Sent even if the item was already selected, unlike in FindNearestSnapPoint, which reports
    // only a new index.
    changed();
}

void ProfileScrollSnap::FindNearestSnapPoint() {
    if (snapPoints.empty()) return logWarning("ProfileScrollSnap: No snap points available!");
    const auto distance = [position = scrollbar->value()](float point) { return std::abs(position - point); };
    // Halfway between two items the first one wins, as min_element keeps the earlier of equals.
    const auto nearest = std::ranges::min_element(snapPoints, {}, distance);
    targetSnapPoint = *nearest;
    const int index = static_cast<int>(nearest - snapPoints.begin());
    if (std::exchange(currentItemIndex, index) != index) changed();
}

void ProfileScrollSnap::onFrame() {
    if (snapPoints.empty()) return;
    // A finger wins over a selection that is still on its way.
    if (scrollbar->isDragged()) forceSnap = false;
    if (forceSnap) {
        approachTarget();
        // Ends the glide within 0.001 of the target. That is inside the resting tolerance of 0.01,
        // so the last branch does not start moving it again.
        forceSnap = distanceToTarget() >= selectionTolerance;
    } else if (scrollbar->isDragged() || (continueScrollingWhenReleased && GetScrollSpeed() > autoSnapThreshold)) {
        // The condition above has measured the speed against the old position, so it may be
        // replaced only now.
        previousScrollPosition = scrollbar->value();
        FindNearestSnapPoint();
    } else if (distanceToTarget() > restingTolerance) {
        approachTarget();
    }
    UpdateItemScales();
}

void ProfileScrollSnap::approachTarget() {
    // Covers a share of the remaining distance, so the glide slows towards its end. At a rate of
    // 8, a frame of 0.05 seconds covers 40 percent; from 0.125 seconds on, the clamp lands it on
    // the target instead of beyond it.
    const float share = clamp01(world().frameTime() * snapTransitionSpeed);
    scrollbar->setValue(glm::mix(scrollbar->value(), targetSnapPoint, share));
}

float ProfileScrollSnap::GetScrollSpeed() const {
    const float seconds = world().frameTime();
    // A frame without duration counts as standing still.
    return seconds > 0 ? std::abs(previousScrollPosition - scrollbar->value()) / seconds : 0;
}

void ProfileScrollSnap::UpdateItemScales() {
    for (int index = 0; Node & item : node().children())
        rectOf(item).setScale(index++ == currentItemIndex ? 1 : inactiveItemScaleFactor);
}

}  // namespace qv
