// The free-drive city: its scenery, and the places in it that the game's rules need.
#pragma once

#include <optional>

#include "engine/core/node.h"
#include "engine/core/scene_build.h"
#include "vehicle/traffic/lanes.h"

namespace qv {

/// A box along the axes.
struct CityVolume {
    Vec3 centre{0}, size{0};
};

struct FuelStop {
    CityVolume forecourt;
    Ref<Node> sign;  ///< Floats over the canopy and reads the same from both sides, for turning toward the car.
};

struct ResetZone {
    CityVolume volume;
    std::optional<Pose> resetPoint;
    bool automatic = false;  ///< A car in it has left the world, and must be put back at once.
};

/// Poses are on the road's surface.
struct City {
    std::vector<Pose> spawnPoints;
    std::vector<Pose> networkStarts;  ///< Eight, side by side on the open square.
    Ref<Node> networkBlocks;          ///< The pits and ramps for local-network play; hidden at first.
    std::vector<FuelStop> fuelStops;
    std::vector<ResetZone> resetZones;  ///< One lies round every spawn point.
    Lanes lanes;                        ///< For a Traffic, with `town::streetCars()` as its models.
    std::vector<Route> roads;           ///< The middle line and width of everything that a map should show as road.
};

/// Builds the city of data/city.toml, with its light and sky, below `parent`, which stands at the world's origin.
/// `city` must last as long as the build. Throws FatalError for bad data.
SceneBuild buildCity(Node& parent, City& city);

}  // namespace qv
