// A car that drives. It gives its node a Body, and needs the Physics and Fleet services. It draws and sounds nothing:
// other components do that from its state and its signals.
//
//     Vehicle& car = node.add<Vehicle>(VehicleTuning::load("Homa"));
//     car.engine.start();
//     car.input.throttle = 1;
#pragma once

#include <array>

#include "engine/physics/body.h"
#include "vehicle/damage.h"
#include "vehicle/engine.h"
#include "vehicle/features.h"
#include "vehicle/gearbox.h"
#include "vehicle/input.h"
#include "vehicle/lights.h"
#include "vehicle/steering.h"
#include "vehicle/tuning.h"
#include "vehicle/wheel.h"

namespace qv {

struct TyreDemand;

class Vehicle : public Listed<Vehicle> {
public:
    explicit Vehicle(const VehicleTuning& tuning);

    /// As it left the factory, before any upgrade.
    const VehicleTuning& tuning() const { return tuning_; }
    Body& body() const { return body_; }

    // Who drives

    VehicleInput input;
    /// When false the car ignores `input` and rolls to a stop. Use this, not setEnabled, which takes its springs away.
    bool canControl = true;
    /// The car mirrors one on another machine: it obeys `input` whatever `canControl` says, and never shifts itself.
    bool externalController = false;
    /// A component that drives in the player's place, while it is live. Gears are automatic for it.
    Ref<Component> driver;
    /// Whether the player's controls may write to `input`.
    bool takesPlayerInput() const { return canControl && !externalController && !hasDriver(); }

    // Its parts

    VehicleFeatures features;
    CarEngine engine;
    Gearbox gearbox;
    Steering steering;
    Lights lights;
    Damage damage;
    std::array<Wheel, 4> wheels;  ///< By WheelIndex.

    // Upgrades change these two, `engine.engineTorque` and the body's mass.

    float brakeTorque;  ///< Newton-metres.
    /// Kilometres an hour.
    float maxspeed() const { return maxspeed_; }
    /// Stretches the last gear to match.
    void setMaxspeed(float kmh);

    // How it moves

    /// Kilometres an hour, in any direction.
    float speed() const { return glm::length(body_.velocity()) * kmhPerMetreASecond; }
    /// Metres a second, negative when rolling backward.
    float forwardSpeed() const;
    int wheelsOnGround() const;
    Lamps lamps() const;
    /// Metres a second squared that it can hold sideways on level asphalt, at `speed` metres a second.
    float corneringGrip(float speed) const;
    /// Metres a second squared that it can brake at on level asphalt.
    float brakingPower() const;

    /// Stands the car at rest at that place on the ground.
    void placeAt(const Pose& pose);
    /// Turns it upright where it is. A car that lies tipped over does this by itself after a while.
    void putOnWheels();

    /// A knock hard enough to hear, whether or not it does damage.
    Signal<const Contact&> impact;

    void onPhysicsStep() override;
    void onFrame() override;

private:
    bool hasDriver() const { return driver && driver->isLive(); }
    const Handling& handling() const;
    float gripOn(const Surface& surface) const;
    float downforce(float speed) const;
    float brakeForce() const;

    VehicleInput workControls();
    float driveForce(const VehicleInput& pedals);
    float driveShare(const Wheel& wheel) const;
    Vec3 rollWheels(VehicleInput pedals, float drive);
    TyreDemand demandOn(const Wheel& wheel, const VehicleInput& pedals, float drive) const;
    void meetAir();
    void stayUpright();
    void takeKnock(const Contact& contact);

    VehicleTuning tuning_;
    Body& body_;
    float maxspeed_;
    float wheelspin_ = 0;   ///< Of the driven wheels, 0..1.
    float tippedTime_ = 0;  ///< Seconds.
    bool braking_ = false;
};

}  // namespace qv
