// What data/city.toml says, and the measures of the city's roads.
#pragma once

#include "art/town/outline.h"
#include "engine/core/data.h"

namespace qv::city {

using namespace town;

/// A cut across a road. Metres from its middle line.
struct Section {
    float halfWidth;
    float median;
    std::vector<float> lanes;  ///< Of one direction, from the middle outward.
    float speedLimit;          ///< Metres a second.
};

namespace sections {
inline const Section street{6.5f, 0, {2}, 11};
inline const Section avenue{12, 1.6f, {3.7f, 7.3f}, 14};
inline const Section highway{11.5f, 0.5f, {3.2f, 7}, 22};
}  // namespace sections

/// Radii in metres.
namespace roundabout {
constexpr float island = 27, lane = 36, kerb = 46, approach = 54;
}

constexpr float highwayBend = 90;  ///< Metres of radius.
constexpr float cornerRadius = 6;  ///< Metres, of a block's kerb.
constexpr float pavement = 5;      ///< Metres from the kerb to the buildings.

enum class Use { Shops, Homes, Towers, OldTown, Bazaar, Mosque, Park, Mast, Fuel, Square };

struct Block {
    Plot plot;  ///< From kerb to kerb.
    Use use;
    bool atRoundabout;
};

struct CityPlan {
    int seed = 1;
    std::vector<float> streets;  ///< Rising, and the same on either side of the one at 0.
    float highway = 0;
    std::vector<Block> blocks;
    Plot square;
    std::vector<Pose> spawns;

    static CityPlan read(const Data& file);
    /// Of the street that runs at that distance from the middle.
    static const Section& sectionAt(float street) { return street == 0 ? sections::avenue : sections::street; }
};

}  // namespace qv::city
