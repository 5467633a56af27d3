// One car of the traffic. It has no wheels or engine: its body is given the velocity that its driver wants, until
// something hits it. Then it slides to a halt, waits with its hazard lamps on, and steers back to its lane.
#pragma once

#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/render/glow.h"
#include "vehicle/traffic/right_of_way.h"

namespace qv {

/// Something on the road to brake for.
struct RoadUser {
    const Node* node = nullptr;
    Vec3 position{0};
    Vec3 forward{axis::forward};
    Vec3 velocity{0};
    Vec2 halfSize{1, 2.45f};  ///< Metres across and along.
    int queuesOn = -1;        ///< The lane at whose end it has yet to be let through.

    /// Level metres from its outline.
    float distanceTo(Vec3 point) const;
};

class TrafficCar : public Component {
public:
    /// `size` is in metres; the node's origin is on the road under the middle of the car.
    TrafficCar(const Lanes& lanes, RightOfWay& rightOfWay, Vec3 size, std::uint64_t seed);

    /// Shows the car, under way, `along` metres from the start of a road's lane.
    void enter(int lane, float along);
    /// Hides it, and gives up whatever it has claimed.
    void leave();
    /// Chooses the speed for the next `interval` seconds.
    void think(std::span<const RoadUser> others, float interval);

    RoadUser asRoadUser() const;
    int lane() const { return lane_; }
    float speed() const { return speed_; }
    /// Metres from the middle of its lane.
    float strayed() const { return strayed_; }
    /// Seconds since it last moved.
    float standingTime() const { return standingTime_; }
    bool isShaken() const { return shakenFor_ > 0; }

    void onPhysicsStep() override;

private:
    struct Obstacle {
        float gap = std::numeric_limits<float>::infinity();  ///< Metres ahead of the nose.
        float speed = 0;                                     ///< Along the way.
    };

    const Lane& current() const { return lanes_[lane_]; }
    float distanceToEnd() const { return current().path.length() - along_; }
    Route::Point ahead(float metres) const;
    void planOn();
    void followProgress(Vec3 position);

    Obstacle findObstacle(std::span<const RoadUser> others) const;
    bool isFirstInQueue(std::span<const RoadUser> others) const;
    void takeTurn(std::span<const RoadUser> others, const Obstacle& obstacle);
    void giveUpTurn();

    void drive(const Pose& pose);
    void slide();
    void keepOnGround(const Pose& pose);
    void shake(float seconds);
    void showLamps();

    const Lanes& lanes_;
    RightOfWay& rightOfWay_;
    Vec3 size_;
    Random random_;
    Body& body_;
    std::array<Ref<Glow>, 2> lamps_;

    int lane_ = 0, next_ = 0;
    float along_ = 0, strayed_ = 0;
    bool mayCross_ = false;  ///< It has been let through the junction that it is nearing or in.
    float temper_ = 1;       ///< Its share of the speed limit.
    float speed_ = 0, wantedSpeed_ = 0;
    float standingTime_ = 0, shakenFor_ = 0;
};

}  // namespace qv
