// Keeps its rectangle over a point of the 3D scene, such as a name above a car. It shows only while the point is in
// front of the main camera and within reach, and not over a panel that is marked to be kept clear.
#pragma once

#include "engine/ui/widget.h"

namespace qv {

class Follower : public Widget {
public:
    explicit Follower(Ref<Node> target = {}, Vec3 offset = Vec3(0)) : target(target), offset(offset) {}

    Ref<Node> target;
    Vec3 offset;             ///< Metres from the target, along the world's axes.
    float reach = INFINITY;  ///< Metres from the camera.

    void arrange() override;
    void affect(Placed& placed) const override { placed.alpha *= isInSight_; }

private:
    bool isInSight_ = false;
};

/// Marks a panel of the interface that no follower shows under: the scene passes behind a list of racers, and a name
/// seen through it would make both unreadable.
class KeptClearOfFollowers : public Widget {
public:
    KeptClearOfFollowers();
    ~KeptClearOfFollowers() override;
    KeptClearOfFollowers(const KeptClearOfFollowers&) = delete;
    KeptClearOfFollowers& operator=(const KeptClearOfFollowers&) = delete;

    /// Whether a live marked panel overlaps the box, in pixels.
    static bool isAnyOver(const Box& box);
};

}  // namespace qv
