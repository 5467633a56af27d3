// The buildings and sights that give a circuit its character. Those that take a `span` stand astride a road that runs
// along Z and is that many metres wide.
#pragma once

#include "art/scenery/prop.h"

namespace qv::sights {

// Of towns

/// A tiled gate between four slender towers.
Prop cityGate(float span);
/// One bay, 6 m long, of the arcade along an old bridge, with its pier below.
Prop bridgeBay();
/// 46 m tall.
Prop bigWheel();

// Of the desert

/// A walled inn 60 m square, with a tall portal and round towers.
Prop caravanserai();
/// A mud-brick fortress 70 m across, in three tiers.
Prop citadel();
/// A stepped cone of mud brick, 15 m tall.
Prop iceHouse();
Prop camel();
Prop rockArch(float span, Color color);

// Of the mountains

/// A house with a pitched roof and a veranda.
Prop lodge(int seed);
/// A nomad's tent of black wool.
Prop tent();
Prop sheep();
/// 50 m tall.
Prop windTurbine();
/// 8 m of the roof that keeps falling rock and snow off a road.
Prop gallery(float span);
/// Two masts, with cabins hanging between them.
Prop cableCar(float span);

}  // namespace qv::sights
