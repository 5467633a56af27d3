// Makes a scroll view a carousel: it comes to rest on one of its items, which is drawn larger than the others.
#pragma once

#include "engine/ui/scroll_view.h"

namespace qv {

/// On the view's content, whose children are the items. Positions are the view's values, 0..1.
class ProfileScrollSnap : public Component {
public:
    Ref<ScrollView> scrollbar;
    int snapTransitionSpeed = 8;  ///< The rate, per second, at which it closes on its target.
    float inactiveItemScaleFactor = 0.82f;
    bool continueScrollingWhenReleased = true;
    float autoSnapThreshold = 0.1f;  ///< Positions a second. A fling that is slower than this snaps.

    /// An item has been selected, or the player has scrolled to another.
    Signal<> changed;

    /// Only its first call with items counts.
    void InitializeSnapPoints();
    void SelectItem(int id);
    int GetSelectedItemId() const { return currentItemIndex; }
    /// Whether it is gliding to an item. Nothing in the game asks.
    bool IsSnapTransitionActive() const { return forceSnap; }
    void FindNearestSnapPoint();

    void onFrame() override;

private:
    void UpdateItemScales();
    float GetScrollSpeed() const;
    float distanceToTarget() const { return std::abs(targetSnapPoint - scrollbar->value()); }
    void approachTarget();

    std::vector<float> snapPoints;
    float targetSnapPoint = 0, previousScrollPosition = 0;
    int currentItemIndex = 0;
    bool forceSnap = false;
};

}  // namespace qv
