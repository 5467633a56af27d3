// Keeps its rectangle over a point of the 3D scene, such as a name above a car. It shows only while the point is in
// front of the main camera and within reach, and not over a panel that is marked to be kept clear (a sign that shows
// the way steps below one). It stays wholly on the screen: one that the edge would cut moves inward.
#pragma once

#include <optional>

#include "engine/ui/widget.h"

namespace qv {

class Camera;

class Follower : public Widget {
public:
    explicit Follower(Ref<Node> target = {}, Vec3 offset = Vec3(0));
    ~Follower() override;
    Follower(const Follower&) = delete;
    Follower& operator=(const Follower&) = delete;

    Ref<Node> target;
    Vec3 offset;             ///< Metres from the target, along the world's axes.
    float reach = INFINITY;  ///< Metres from the camera.
    /// Where its point lies beyond the screen's edge it waits at the edge, instead of hiding, and it steps below a
    /// panel kept clear: for a sign that shows the way.
    bool staysOnScreen = false;
    /// It makes way for the nearer followers that do too: it rises above one that it would cover, and hides where
    /// that is not enough. Names over cars side by side stay readable so.
    bool makesWay = false;

    void arrange() override;
    void affect(Placed& placed) const override { placed.alpha *= isInSight_; }

private:
    /// In pixels, with the camera's distance to the point in metres.
    struct Spot {
        Box box;
        float distance;
    };

    /// Where it would show if no other follower did; none where it does not show at all.
    std::optional<Spot> ownSpot(const Camera& camera) const;
    /// Where it shows once the nearer followers that make way have taken their places.
    std::optional<Box> sharedSpot(const Camera& camera) const;
    /// Where one that does not make way shows, clear of the panels kept clear; none where it hides.
    std::optional<Box> ownPlace(const Box& spot) const;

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
