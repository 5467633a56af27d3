// One corner of a car: what the game may set on it, and what the last physics step found there.
#pragma once

#include "engine/core/math.h"
#include "engine/physics/collider.h"

namespace qv {

/// Places in `Vehicle::wheels`.
enum WheelIndex { FrontLeft, FrontRight, RearLeft, RearRight };

struct Wheel {
    static constexpr float normalTarget = 0.25f, normalDistance = 0.2f;

    // Set by the game. Both suspension values raise this corner as they grow.

    float targetPosition = normalTarget;        ///< The spring's, 0..1.
    float suspensionDistance = normalDistance;  ///< Metres, about 0.04..0.79.
    float camber = 0;                           ///< Degrees; negative leans the top inward. It only shows.
    bool canSteer = false;                      ///< Rear wheels steer the same way as the front ones.

    // Set by the car.

    Vec3 hub{0};            ///< Where its middle is at rest, in the car's space.
    float lift = 0;         ///< Metres by which this corner is held above normal ride height.
    float compression = 0;  ///< Metres that the spring is shorter than at rest.
    float steerAngle = 0;   ///< Degrees, positive to the right.
    float spinAngle = 0;    ///< Degrees, growing as it rolls forward.

    bool grounded = false;
    Vec3 contactPoint{0}, contactNormal{axis::up};  ///< In the world, while grounded.
    Surface surface;
    float load = 0;  ///< Newtons.
    float slip = 0;  ///< 0 while the tyre grips, to 1 in a full slide, spin or lock: for squeal, marks and smoke.

    bool isFront() const { return hub.z > 0; }
    /// In the car's space, for a model whose axle lies along X. The hub's pose leaves out the spin: for a brake
    /// caliper.
    Pose hubPose() const;
    Pose localPose() const;
    void roll(float metres);
};

}  // namespace qv
