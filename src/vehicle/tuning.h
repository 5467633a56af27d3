// The numbers that make each car drive as it does, read from data/cars.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data.h"

namespace qv {

constexpr float kmhPerMetreASecond = 3.6f;

enum class DriveType { FWD, RWD, AWD, BIASED };  ///< BIASED drives all four wheels, but mostly the rear ones.
std::string_view nameOf(DriveType drive);

/// In metres. A car's node stands on the ground, midway between the axles, at normal ride height, with +Z forward.
struct VehicleDimensions {
    float length = 0, width = 0, height = 0;  ///< Of the body; the height is from the ground to the roof.
    float wheelbase = 0;
    float track = 0;  ///< Between the middles of an axle's tyres.
    float wheelRadius = 0, wheelWidth = 0;
    float clearance = 0;      ///< From the ground to the underside.
    float frontOverhang = 0;  ///< From the front axle to the nose.

    float noseZ() const { return wheelbase / 2 + frontOverhang; }
    float tailZ() const { return noseZ() - length; }
    /// The middle of a wheel at rest: 0 front left, 1 front right, 2 rear left, 3 rear right.
    Vec3 hub(int wheel) const {
        return {wheel % 2 ? track / 2 : -track / 2, wheelRadius, wheel < 2 ? wheelbase / 2 : -wheelbase / 2};
    }
};

struct VehicleTuning {
    /// From base.toml, then the car's class there, then the `tuning` table of the car's own file.
    static VehicleTuning load(const std::string& carId);
    static VehicleTuning read(const Data& baseFile, const Data& carTuning);

    int carClass = 0;  ///< 0 for A, the cheapest, to 4 for E.
    VehicleDimensions size;
    float mass = 0;         ///< Kilograms.
    float frontWeight = 0;  ///< Share of the mass on the front axle.

    DriveType drive = DriveType::FWD;
    float torque = 0;       ///< Newton-metres at the peak of the curve.
    float topSpeed = 0;     ///< Kilometres an hour. The gears and the air's drag follow from it.
    float brakeTorque = 0;  ///< Newton-metres.
    int gears = 0;
    float idleRpm = 0, maxRpm = 0;
    float shiftTime = 0;         ///< Seconds without drive.
    float fuelTankCapacity = 0;  ///< Litres.
    float fuelUse = 0;           ///< Litres a second at the highest revs.

    float grip = 0;           ///< Sideways acceleration that the tyres hold on asphalt, in g.
    float looseGrip = 0;      ///< Share of the grip lost on dirt and grass that these tyres win back, 0..1.
    float peakSlipAngle = 0;  ///< Degrees. Grip falls off beyond it; higher feels softer.
    float downforce = 0;      ///< Share of the car's weight at 200 km/h.

    float springRate = 0;      ///< Hertz at which the body bounces, whatever its mass.
    float damping = 0;         ///< Share of critical damping.
    float antiRoll = 0;        ///< Stiffness of the bar across each axle, as a share of a spring's.
    float transferHeight = 0;  ///< Metres below the centre of mass at which the tyres push: more dives and leans more.

    float steerLock = 0;         ///< Degrees.
    float linearSteerHelp = 0;   ///< How firmly the car's travel is bent toward its nose, 0..1.
    float angularSteerHelp = 0;  ///< How firmly its turning is held to what the steering asks, 0..1.
};

/// What a handling preset changes, on every car alike.
struct Handling {
    static Handling read(const Data& preset);

    float rearGrip = 1;     ///< Over the front tyres'. Above 1 the nose runs wide before the tail does.
    float slidingGrip = 1;  ///< Share of peak grip left in a full slide.
    float gripSharing = 0;  ///< How much of a tyre's sideways grip driving and braking can take, 0..1.
    float slideAngle = 0;   ///< Degrees of slide that full steering and throttle hold; 0 for none.
    float slideSpeed = 0;   ///< Kilometres an hour toward which a held slide settles.
};

/// The ids of all cars, in the order of data/cars/list.toml.
std::vector<std::string> loadCarIds();

}  // namespace qv
