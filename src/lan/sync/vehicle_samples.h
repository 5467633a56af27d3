// The four kinds of sample that a car's owner sends, as they travel. One that is not valid is refused as it is read.
#pragma once

#include "engine/net/wire.h"
#include "vehicle/lights.h"
#include "vehicle/tuning.h"

namespace qv {

// Only the type of the argument counts: it picks the overload that names the enum's last value for
// the wire. An enumerator added after `All` has to take its place here.
constexpr Indicators lastOnWire(Indicators) {
    return Indicators::All;
}
constexpr FogLights lastOnWire(FogLights) {
    return FogLights::Front_Rear;
}

constexpr DriveType lastOnWire(DriveType) {
    return DriveType::BIASED;
}

struct VehicleInputSample {
    float gasInput = 0;  ///< The pedal that drives, in reverse too.
    // `clutchInput` is 1 whenever the owner's car is in neutral, whatever the pedal does.
    float brakeInput = 0, steerInput = 0, handbrakeInput = 0, boostInput = 0, clutchInput = 0;
    float idleInput = 0;  ///< Unused.
    // Valid gears run from 0 to 15. A direction is -1, 0 or 1, and below zero is reverse.
    int gear = 0, direction = 1;
    bool changingGear = false;
    float fuelInput = 0;  ///< 1 while the engine is fed. It says no more than `engineRunning`.
    bool engineRunning = false, canGoReverseNow = false;

    // The order here is the order on the wire, so both ends must agree on it. `idleInput` keeps
    // its place though unused; without it, every later field would be read from the wrong place.
    static auto wireFields(auto& self) {
        return std::tie(self.gasInput, self.brakeInput, self.steerInput, self.handbrakeInput, self.boostInput,
                        self.clutchInput, self.idleInput, self.gear, self.direction, self.changingGear, self.fuelInput,
                        self.engineRunning, self.canGoReverseNow);
    }
    bool isValid() const;
};

struct VehicleTransform {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    // Both are zero while the owner's game is paused, even if the car was moving.
    Vec3 rigidLinearVelocity{0}, rigidAngularVelocity{0};
    /// Both by WheelIndex. Wheels beyond their ends stay as they are.
    std::vector<float> suspensionDistances;
    // Whether each wheel can steer, and not its angle.
    std::vector<bool> setSteer;

    static auto wireFields(auto& self) {
        return std::tie(self.position, self.rotation, self.rigidLinearVelocity, self.rigidAngularVelocity,
                        self.suspensionDistances, self.setSteer);
    }
    bool isValid() const;
};

// It needs no `isValid`: the three switches have no wrong values, and `lastOnWire` names the end
// of each enum.
struct VehicleLights {
    bool Small_LightsOn = false, lowBeamHeadLightsOn = false, highBeamHeadLightsOn = false;
    Indicators indicatorsOn = Indicators::Off;
    FogLights fogLightsOn = FogLights::Off;

    static auto wireFields(auto& self) {
        return std::tie(self.Small_LightsOn, self.lowBeamHeadLightsOn, self.highBeamHeadLightsOn, self.indicatorsOn,
                        self.fogLightsOn);
    }
};

struct VehicleConfigurations {
    // The three that count. A copy takes them from the oldest sample in the list, so a later
    // change does not reach it.
    bool ABS = false, useNOS = false, useTurbo = false;

    // The rest have their places on the wire, and are neither filled nor read.
    int gear = 0, direction = 0, totalGears = 0;
    // Absent is valid and differs from an empty list; when present, it may hold up to 16 entries.
    std::optional<std::vector<float>> cambers;
    DriveType wheelTypeChoise = DriveType::FWD;
    float fuelInput = 0, biasedWheelTorque = 0, engineTorque = 0, brakeTorque = 0, minEngineRPM = 0, maxEngineRPM = 0,
          engineInertia = 0, highspeedsteerAngle = 0, highspeedsteerAngleAtspeed = 0, antiRollFrontHorizontal = 0,
          antiRollRearHorizontal = 0, antiRollVertical = 0, maxspeed = 0, engineHeat = 0, engineHeatMultiplier = 0,
          gearShiftingDelay = 0, gearShiftingThreshold = 0, clutchInertia = 0, launched = 0;
    bool changingGear = false, semiAutomaticGear = false, engineRunning = false,
         applyEngineTorqueToExtraRearWheelColliders = false, canGoReverseNow = false, useRevLimiter = false,
         useExhaustFlame = false, useClutchMarginAtFirstGear = false, NGear = false, TCS = false, ESP = false,
         steeringHelper = false, tractionHelper = false, applyCounterSteering = false;

    // The order on the wire is not that of the declarations: `ABS` is declared first but travels
    // 34th, and `useNOS` and `useTurbo` come last, 40th and 41st. Dropping one of the unused
    // fields would shift all that follow it.
    static auto wireFields(auto& self) {
        return std::tie(self.gear, self.direction, self.changingGear, self.semiAutomaticGear, self.fuelInput,
                        self.engineRunning, self.cambers, self.applyEngineTorqueToExtraRearWheelColliders,
                        self.wheelTypeChoise, self.biasedWheelTorque, self.canGoReverseNow, self.engineTorque,
                        self.brakeTorque, self.minEngineRPM, self.maxEngineRPM, self.engineInertia, self.useRevLimiter,
                        self.useExhaustFlame, self.useClutchMarginAtFirstGear, self.highspeedsteerAngle,
                        self.highspeedsteerAngleAtspeed, self.antiRollFrontHorizontal, self.antiRollRearHorizontal,
                        self.antiRollVertical, self.maxspeed, self.engineHeat, self.engineHeatMultiplier,
                        self.totalGears, self.gearShiftingDelay, self.gearShiftingThreshold, self.clutchInertia,
                        self.NGear, self.launched, self.ABS, self.TCS, self.ESP, self.steeringHelper,
                        self.tractionHelper, self.applyCounterSteering, self.useNOS, self.useTurbo);
    }
    bool isValid() const;
};

}  // namespace qv
