// What both drives' parking levels build the same way: the sensor and guide arrow that the car carries, and the bay's
// sensors and markings.
#pragma once

#include <string>
#include <vector>

#include "art/parking/parking_lot.h"
#include "engine/core/node.h"

namespace qv {

/// Metres above a car's middle, or the bay's, where the guide arrow floats and points.
inline constexpr Vec3 aboveRoof{0, 2.2f, 0};

/// The box, tagged `sensorTag`, that the bay's sensors notice, with the guide arrow `arrowName` above the roof.
void buildCarSensor(Node& sensor, std::string sensorTag, std::string arrowName);

/// The lot's four sensors, each a node with a Trigger below `layout`, and the markings of its bay.
std::vector<Ref<Node>> buildBay(Node& layout, const ParkingLot& lot);

}  // namespace qv
