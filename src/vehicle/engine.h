// The engine: revs, torque, fuel, turbo, nitro and backfire.
#pragma once

#include "engine/core/signal.h"
#include "vehicle/features.h"
#include "vehicle/tuning.h"

namespace qv {

class CarEngine {
public:
    /// What the rest of the car asks of it in one step.
    struct Demand {
        float throttle = 0;
        bool boost = false;
        float coupling = 0;  ///< 1 with the clutch in, 0 when the engine spins freely.
        bool shifting = false;
        float wheelRevs = 0;  ///< At which the road would turn it, as a share of the highest.
        float wheelspin = 0;  ///< 0..1.
    };

    explicit CarEngine(const VehicleTuning& tuning);

    float engineTorque;  ///< Newton-metres at the peak of the curve.
    bool engineRunning = false;
    bool useFuel = true;
    float fuelTankCapacity;  ///< Litres.
    float fuelTank;          ///< Litres. The engine stops when it is empty.

    /// Does nothing while it runs, or without fuel.
    void start();
    void stop() { engineRunning = false; }
    void toggle() { engineRunning ? stop() : start(); }

    float rpm() const { return revs_ * maxRpm_; }
    /// Share of the highest revs.
    float revs() const { return revs_; }
    /// How hard it works, 0..1: the throttle, less what shifts and the rev limiter cut.
    float load() const { return load_; }
    /// The turbo's pressure, 0..1.
    float turbo() const { return turbo_; }
    /// What is left in the bottle, 0..1. It refills by itself.
    float nitro() const { return nitro_; }
    bool isBoosting() const { return boosting_; }

    /// One physics step. Gives the newton-metres at the clutch, negative when the engine holds the car back.
    float step(const Demand& demand, const VehicleFeatures& features);

    Signal<> started;
    Signal<> backfired;  ///< Only with `useExhaustFlame`.

private:
    bool hasFuel() const;
    void burnFuel();
    void turn(const Demand& demand);
    void feedNitro(bool wanted);

    float idleRevs_, maxRpm_, fuelUse_;
    float revs_ = 0, load_ = 0, turbo_ = 0, nitro_ = 1;
    bool boosting_ = false;
    bool underLoad_ = false;
};

}  // namespace qv
