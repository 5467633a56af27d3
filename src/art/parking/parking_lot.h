// The parking layouts: their scenery, and the places in them that the game's rules need.
#pragma once

#include <array>

#include "engine/core/node.h"
#include "engine/core/scene_build.h"
#include "vehicle/parking_driver.h"

namespace qv {

constexpr int parkingLayoutCount = 15;

/// Metres. The box that every car carries for the bay's sensors to notice, standing on the road under its middle.
constexpr Vec3 carSensorSize{1.6f, 1, 3.8f};

struct BaySensor {
    Pose pose;  ///< Of its middle.
    Vec3 size{0};
};

/// Poses are on the road's surface. All that can be hit is in the obstacle layer; kerbs are ground.
struct ParkingLot {
    Pose start, bay;
    Vec2 baySize{0};  ///< Metres across and along.
    /// One in each corner. A car's sensor touches all four only when the car is in the middle of the bay, and straight.
    std::array<BaySensor, 4> sensors;
    std::vector<ParkingLeg> route;  ///< One way from the start into the bay, for the largest car.
};

/// Builds layout `number`, from 1, with its light and sky, below `parent`, which stands at the world's origin. `lot`
/// must last as long as the build. Throws FatalError for bad data.
SceneBuild buildParkingLot(Node& parent, int number, ParkingLot& lot);

}  // namespace qv
