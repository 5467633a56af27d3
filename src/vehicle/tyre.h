// The force between one tyre and the road. Sideways it follows the slip angle; lengthwise the tyre passes on what
// engine and brakes ask, up to its grip. Vectors are in the tyre's own plan: x to its right, y the way it rolls.
#pragma once

#include "vehicle/tuning.h"

namespace qv {

/// A tyre's grip when driving or braking, over its sideways grip.
constexpr float lengthwiseGrip = 1.25f;

struct TyreDemand {
    Vec2 velocity{0};         ///< Over the road, in metres a second.
    Vec2 slopePull{0};        ///< Newtons with which gravity drags this corner along the road.
    float mass = 0;           ///< Kilograms that rest on it.
    float grip = 0;           ///< Newtons that it can hold sideways.
    float peakSlipAngle = 0;  ///< Degrees.
    float drive = 0;          ///< Newtons, negative backward.
    float brake = 0;          ///< Newtons.
    bool antiLock = false;
    bool handbrake = false;
};

struct TyreForce {
    Vec2 force{0};        ///< Newtons.
    float slip = 0;       ///< 0..1, for any reason.
    float wheelspin = 0;  ///< 0..1.
    bool locked = false;
};

TyreForce tyreForce(const TyreDemand& demand, const Handling& handling);

}  // namespace qv
