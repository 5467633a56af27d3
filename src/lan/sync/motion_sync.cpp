/*
 * Turns the owner's car into samples, and samples back into movement of its copies. On the owner's
 * machine `sendSamples` reads the car through the `...Of` functions and passes the results to four
 * commands, whose handlers insert them into the list of their kind. On the others `followSamples`
 * takes entries from those lists and hands them to the `follow` overloads. The `isValid` methods
 * bound what a sample may hold.
 */
#include "lan/sync/motion_sync.h"

#include <algorithm>

#include "engine/core/world.h"
#include "vehicle/vehicle.h"

namespace qv {
namespace {

constexpr Seconds sampleGap = 0.02s;
constexpr float snapDistance = 15;  ///< Metres. A copy that is farther from its sample jumps there.
constexpr float easingRate = 5;     ///< Times its distance from the sample that a nearer one covers in a second.

// No car gets beyond these, and the physics is safe within them.
constexpr float worldRadius = 1e4;  ///< Metres.
constexpr float fastest = 500;      ///< Metres a second.
constexpr float fastestSpin = 100;  ///< Radians a second.
constexpr int mostGears = 16;
constexpr std::size_t mostWheels = 16;

bool isPaused() {
    return world().timeScale == 0;
}

VehicleInputSample inputsOf(const Vehicle& car) {
    const Gearbox& gearbox = car.gearbox;
    // A pause sends untouched pedals, whatever the player holds. In automatic reverse the swap
    // below makes a brake of 0.8 travel as a throttle of 0.8, since `gasInput` has to be the pedal
    // that drives.
    VehicleInput pedals = isPaused() ? VehicleInput{} : car.input;
    // The copies know neither whether the gears are automatic nor whether they are in neutral.
    if (gearbox.automaticGear && gearbox.direction < 0) std::swap(pedals.throttle, pedals.brake);
    if (gearbox.NGear) pedals.clutch = 1;
    return {.gasInput = pedals.throttle,
            .brakeInput = pedals.brake,
            .steerInput = pedals.steer,
            .handbrakeInput = pedals.handbrake,
            .boostInput = pedals.boost,
            .clutchInput = pedals.clutch,
            .gear = gearbox.gear,
            .direction = gearbox.direction,
            .changingGear = gearbox.changingGear,
            .fuelInput = car.engine.engineRunning ? 1.f : 0.f,
            .engineRunning = car.engine.engineRunning,
            .canGoReverseNow = gearbox.canGoReverseNow};
}

VehicleTransform transformOf(const Vehicle& car) {
    const Body& body = car.body();
    VehicleTransform sample{body.pose().position, body.pose().rotation};
    // Without these the velocities stay zero, so a copy comes to rest where the paused car stands.
    if (!isPaused()) {
        sample.rigidLinearVelocity = body.velocity();
        sample.rigidAngularVelocity = body.angularVelocity();
    }
    for (const Wheel& wheel : car.wheels) {
        sample.suspensionDistances.push_back(wheel.suspensionDistance);
        sample.setSteer.push_back(wheel.canSteer);
    }
    return sample;
}

VehicleLights lightsOf(const Vehicle& car) {
    const Lights& lights = car.lights;
    // Filled by position, so this order must be that of the fields in `VehicleLights`; two of the
    // first three swapped would still compile.
    return {lights.Small_LightsOn, lights.lowBeamHeadLightsOn, lights.highBeamHeadLightsOn, lights.indicatorsOn,
            lights.fogLightsOn};
}

VehicleConfigurations configurationsOf(const Vehicle& car) {
    return {.ABS = car.features.ABS, .useNOS = car.features.useNOS, .useTurbo = car.features.useTurbo};
}

void follow(Vehicle& car, const VehicleInputSample& sample) {
    car.input = {sample.gasInput,       sample.brakeInput, sample.steerInput,
                 sample.handbrakeInput, sample.boostInput, sample.clutchInput};
    car.gearbox.gear = sample.gear;
    car.gearbox.direction = sample.direction;
    car.gearbox.changingGear = sample.changingGear;
    car.gearbox.canGoReverseNow = sample.canGoReverseNow;
    sample.engineRunning ? car.engine.start() : car.engine.stop();
}

void follow(Lights& lights, const VehicleLights& sample) {
    lights.Small_LightsOn = sample.Small_LightsOn;
    lights.lowBeamHeadLightsOn = sample.lowBeamHeadLightsOn;
    lights.highBeamHeadLightsOn = sample.highBeamHeadLightsOn;
    lights.indicatorsOn = sample.indicatorsOn;
    lights.fogLightsOn = sample.fogLightsOn;
}

/// By the shorter way round.
Quat turnedToward(Quat from, Quat to, float share) {
    // A rotation and its negative are the same turn. A negative dot product means that `to` is the
    // farther of the two, so its share is subtracted. With `to` equal to `-from` and a share of
    // 0.5 the result is `from`; a plain sum would be zero, which cannot be normalised.
    return glm::normalize(from * (1 - share) + to * std::copysign(share, glm::dot(from, to)));
}

void follow(Body& body, const VehicleTransform& sample) {
    const Pose now = body.pose();
    const bool isFar = glm::distance(now.position, sample.position) > snapDistance;
    // A near body covers a fixed share of the gap in each step, so it slows as it closes in. With
    // a step of 0.02 s the share would be 0.1, and a gap of 2 m would shrink by about 0.2 m. A
    // share of 1 takes the sample's velocities whole.
    const float share = isFar ? 1 : World::physicsStep * easingRate;
    // Aims one step past the sample, so that the copy of a moving car does not head for a place
    // already left.
    const Vec3 ahead = sample.position + sample.rigidLinearVelocity * World::physicsStep;
    if (isFar)
        body.teleport({sample.position, glm::normalize(sample.rotation)});
    else
        body.moveTo({glm::mix(now.position, ahead, share), turnedToward(now.rotation, sample.rotation, share)});
    body.setVelocity(glm::mix(body.velocity(), sample.rigidLinearVelocity, share));
    body.setAngularVelocity(glm::mix(body.angularVelocity(), sample.rigidAngularVelocity, share));
}

void follow(std::span<Wheel> wheels, const VehicleTransform& sample) {
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        // The two lists may differ in length from each other and from the wheels; the checks keep
        // every index in range.
        if (i < sample.suspensionDistances.size()) wheels[i].suspensionDistance = sample.suspensionDistances[i];
        if (i < sample.setSteer.size()) wheels[i].canSteer = sample.setSteer[i];
    }
}

void follow(VehicleFeatures& features, const VehicleConfigurations& sample) {
    features.ABS = sample.ABS;
    features.useNOS = sample.useNOS;
    features.useTurbo = sample.useTurbo;
}

template <class Sample>
std::function<void(Sample)> insertInto(ReplicatedList<Sample>& list) {
    return [&list](Sample sample) { list.insert(std::move(sample)); };
}

}  // namespace

bool VehicleInputSample::isValid() const {
    return gear >= 0 && gear < mostGears && direction >= -1 && direction <= 1;
}

bool VehicleTransform::isValid() const {
    // Each bound is a comparison that must hold, and none holds for NaN, so a sample with NaN in
    // it is refused too. Suspension distances must lie from 0 to 1.
    return glm::length(position) < worldRadius && std::abs(glm::length(rotation) - 1) < 0.01f &&
           glm::length(rigidLinearVelocity) < fastest && glm::length(rigidAngularVelocity) < fastestSpin &&
           suspensionDistances.size() <= mostWheels && setSteer.size() <= mostWheels &&
           std::ranges::all_of(suspensionDistances, [](float metres) { return metres == clamp01(metres); });
}

bool VehicleConfigurations::isValid() const {
    return !cambers || cambers->size() <= mostWheels;
}

MotionSync::MotionSync(NetObject& object, Vehicle& car)
    : m_Transform(object),
      m_Inputs(object),
      m_Configurations(object),
      m_Lights(object),
      CmdVehicleInputs(object, "CmdVehicleInputs", 0xfdfd, insertInto(m_Inputs)),
      CmdVehicleTransform(object, "CmdVehicleTransform", 0x81b0, insertInto(m_Transform)),
      CmdVehicleLights(object, "CmdVehicleLights", 0xd5de, insertInto(m_Lights)),
      CmdVehicleConfigurations(object, "CmdVehicleConfigurations", 0x642a, insertInto(m_Configurations)),
      carController(car) {}

Routine MotionSync::sendSamples() {
    // The waits run on unscaled time: on the game's own clock they would not end during a pause,
    // and the zero velocities and untouched pedals that make the copies stand would not be sent.
    for (;;) {
        CmdVehicleInputs(inputsOf(carController));
        co_await waitUnscaled(sampleGap);
        CmdVehicleTransform(transformOf(carController));
        co_await waitUnscaled(sampleGap);
        CmdVehicleLights(lightsOf(carController));
        co_await waitUnscaled(sampleGap);
        CmdVehicleConfigurations(configurationsOf(carController));
        co_await nextFrame();
    }
}

void MotionSync::followSamples() {
    // Each kind arrives by its own command, so any of the lists may still be empty.
    if (!m_Inputs.empty()) follow(carController, m_Inputs.newest());
    if (!m_Lights.empty()) follow(carController.lights, m_Lights.newest());
    if (!m_Transform.empty()) {
        follow(carController.body(), m_Transform.newest());
        follow(carController.wheels, m_Transform.newest());
    }
    // Accessories are fitted in the garage, so the first sample holds for the whole match.
    if (!m_Configurations.empty()) follow(carController.features, m_Configurations.oldest());
}

}  // namespace qv
