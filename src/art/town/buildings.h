// Blocks of flats and offices. Like all the town's props, they are solid and share the town's one material.
#pragma once

#include "art/scenery/prop.h"
#include "art/town/atlas.h"

namespace qv::town {

enum class GroundFloor { Shops, CornerShops, Homes, Lobby };

struct BuildingPlan {
    Vec2 size{14, 14};  ///< Metres along the street and back from it. The origin is in the middle.
    int storeys = 3;    ///< Above the ground floor.
    Facade facade = Facade::YellowBrick;
    GroundFloor groundFloor = GroundFloor::Shops;
    int seed = 1;           ///< Picks the shops, awnings and what stands on the roof.
    bool terraced = false;  ///< Stands between others, so all but its front can be simpler.
};

/// About 30 triangles from afar and 80 from nearby.
Prop building(const BuildingPlan& plan);
/// A brick or stone block with shops below, chosen by `seed`.
Prop shopBlock(int seed, Vec2 size = {14, 14});
/// A tower of 8 to 17 storeys, chosen by `seed`.
Prop towerBlock(int seed, Vec2 size = {22, 22});

}  // namespace qv::town
