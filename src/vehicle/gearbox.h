// The gears, changed by the car itself or by the driver. There is no stalling and no wrong way to shift.
#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "vehicle/input.h"
#include "vehicle/tuning.h"

namespace qv {

/// Both in kilometres an hour.
struct Gear {
    float maxSpeed = 0;  ///< At the engine's highest revs.
    float targetSpeedForNextGear = 0;
};

class Gearbox {
public:
    explicit Gearbox(const VehicleTuning& tuning);

    std::vector<Gear> gears;
    /// When false the driver chooses gear and direction, and only the clutch works by itself.
    bool automaticGear = true;
    int gear = 0;        ///< From 0 for first.
    int direction = 1;   ///< 1 forward, -1 in reverse.
    bool NGear = false;  ///< In neutral.
    bool changingGear = false;
    bool canGoReverseNow = true;  ///< The car is slow enough.

    /// Up from reverse is first gear; down from first is reverse, once the car is slow enough.
    void shiftUp();
    void shiftDown();
    /// The gear lever: 1 drive, 0 neutral, -1 reverse.
    void selectDirection(int lever);
    /// Kilometres an hour at the highest revs in the present gear, whatever has been written to `gear`.
    float maxSpeed() const;
    bool isEngaged() const { return !NGear && !changingGear; }

    /// One physics step, at `speed` kilometres an hour, negative when rolling backward.
    void step(float speed);
    /// Picks gear and direction as an automatic does.
    void choose(float speed, const VehicleInput& input);

    Signal<> shifted;

private:
    void shiftTo(int next);
    void chooseDirection(float speed, const VehicleInput& input);

    float shiftTime_;
    float shiftLeft_ = 0;
    float brakeHeld_ = 0;  ///< Seconds, at a standstill.
};

}  // namespace qv
