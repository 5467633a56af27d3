// Trees, bushes and rocks. Each has a near and a far form and no collider; `seed` picks one of endless variations.
#pragma once

#include "art/scenery/prop.h"

namespace qv::props {

/// About 11 m tall, with a pale trunk and a broad crown.
Prop planeTree(int seed = 1, Color leaves = rgb(0x6a9a3c));
/// About 10 m tall and slender. In a lighter colour it is a poplar.
Prop cypress(int seed = 1, Color leaves = rgb(0x35623a));
/// A date palm of about 9 m.
Prop palm(int seed = 1);
/// About 12 m tall; `tips` is the colour of the top of each tier, white under snow.
Prop pine(int seed = 1, Color tips = rgb(0x4c8a4a));
/// About 2 m across.
Prop bush(int seed = 1, Color leaves = rgb(0x5c8a3a));
/// A patch of flowers, 5 m across.
Prop flowers(int seed = 1, Color petals = rgb(0xe02a22));
/// About 3 m across, and partly below the ground.
Prop rock(int seed = 1, Color color = rgb(0x9a9088));
/// A jagged peak of rock, about 30 m across and 25 m tall.
Prop crag(int seed = 1, Color color = rgb(0x8c8c88));
/// A tower of layered rock, about 30 m across and 26 m tall.
Prop butte(int seed = 1, Color color = rgb(0xc98a56));

}  // namespace qv::props
