// Steering, and the aids that let on-and-off keys drive well: the lock narrows with speed, the front wheels catch a
// slide by themselves, and an unseen hand turns the body at the rate that the driver asks for.
#pragma once

#include "vehicle/input.h"
#include "vehicle/tuning.h"

namespace qv {

class Steering {
public:
    /// How the car moves at the start of a step.
    struct Motion {
        Vec3 velocity{0};   ///< Of the middle of the rear axle, in the car's space.
        float yawRate = 0;  ///< Radians a second, positive to the right.
        float grip = 0;     ///< Metres a second squared that the tyres can hold sideways.
        bool crabbing = false;
    };
    /// Accelerations that the aids add.
    struct Help {
        Vec3 linear{0};  ///< In the car's space.
        float yaw = 0;   ///< Radians a second squared.
    };

    explicit Steering(const VehicleTuning& tuning);

    bool steeringHelper = true;
    float linearSteerHelp, angularSteerHelp;  ///< As in VehicleTuning.

    /// The steering wheel, -1..1.
    float position() const { return position_; }
    /// Of the steered wheels, in degrees.
    float angle() const { return glm::degrees(angle_); }
    /// Degrees by which the nose points to the right of the way that the car travels.
    float slideAngle() const { return glm::degrees(slide_); }
    /// One over the radius, in metres, that full steering asks for.
    float tightestTurn(float speed, float grip) const;

    void step(const VehicleInput& input, const Motion& motion, const Handling& handling);
    /// `tyrePull` is the acceleration that the tyres gave in this step, in the car's space.
    Help help(const VehicleInput& input, const Motion& motion, const Handling& handling, Vec3 tyrePull) const;

private:
    float wantedYawRate(const Motion& motion, Vec3 pull) const;
    float slidePush(const Motion& motion, const Handling& handling, float tyrePush) const;

    float wheelbase_, lock_, peakSlip_;
    float position_ = 0, angle_ = 0, slide_ = 0;
    float wantedSlide_ = 0;  ///< Radians.
    float sliding_ = 0;      ///< How far the aids hold a slide in place of preventing one, 0..1.
};

}  // namespace qv
