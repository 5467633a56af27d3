// Follows a car. It gives its node the Camera and the Listener, and moves on game time, after everything else.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace qv {

class Camera;
class Vehicle;

class ChaseCamera : public Component {
public:
    enum class View { Chase, Far, Bonnet, Overhead };
    static constexpr float usualDistance = 6.8f;

    ChaseCamera();

    /// Cuts to that car at once. With null the camera stays where it is.
    void setTarget(Vehicle* car);
    Vehicle* target() const { return target_.get(); }
    /// For its far limit.
    Camera& camera() const { return camera_; }

    View view = View::Chase;
    void nextView();
    float distance =
        usualDistance;        ///< Metres behind a car of middling size in the chase view; the far one follows suit.
    bool dynamicMode = true;  ///< It leans in bends, trembles at speed and jolts in a crash.

    /// Swings round the car, to the right and upward. It swings back by itself once the car drives on.
    void lookAround(Vec2 degrees);
    /// Degrees to the right of the car's nose that it looks, for as long as this is set.
    float glance = 0;

    void onLateFrame() override;

private:
    void cutTo(const Vehicle& car);
    void track(const Vehicle& car, float seconds);
    Pose fromBonnet(const Vehicle& car) const;
    Pose fromBehind(const Vehicle& car, float seconds);
    Quat shake(const Vehicle& car) const;

    Camera& camera_;
    Ref<Vehicle> target_;
    std::optional<Vec3> lastPlace_;  ///< Of the car.

    // All of these trail the car. Angles are in degrees.
    float heading_ = 0, slope_ = 0, lean_ = 0;
    float height_ = 0;   ///< Of the car in the world, in metres.
    float pace_ = 0;     ///< 0 at rest to about 1 flat out.
    float surge_ = 0;    ///< Metres that it drops back as the car gains speed.
    float backing_ = 0;  ///< 0..1.
    float room_ = 1;     ///< Share of its distance that walls leave it.
    float jolt_ = 0;
    Vec3 velocity_{0};
    Vec2 swing_{0};
    float glanced_ = 0;
    float swingRest_ = 0;  ///< Seconds until it swings back.
};

}  // namespace qv
