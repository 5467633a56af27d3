// Every wall, window, shop front and sign of the town is a tile of one picture, so that a whole street takes one
// material and one draw call.
#pragma once

#include "art/town/brush.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"

namespace qv::town {

enum class Facade { YellowBrick, Travertine, RedBrick, WhiteStone, Ochre, Balconies, BlueGlass, GreenGlass };
constexpr int facadeCount = 8, shopCount = 16, billboardCount = 3;
/// A facade's tile shows this many windows across and storeys up.
constexpr IVec2 facadeCells{4, 6};

namespace tiles {

constexpr Area facade(Facade style) {
    return {256 * static_cast<int>(style), 0, 256, 384};
}
constexpr Area shop(int index) {
    return {256 * (index % 8), 384 + 128 * (index / 8 % 2), 256, 128};
}
constexpr Area billboard(int index) {
    return {256 * (index % billboardCount), 896, 256, 128};
}
constexpr Area portal{0, 640, 256, 256}, arcade{256, 640, 256, 256}, niche{512, 640, 256, 256};
constexpr Area vents{768, 640, 128, 256}, shaft{896, 640, 128, 256}, glaze{1024, 640, 256, 128};
constexpr Area brick{1024, 768, 256, 128}, doorway{1280, 640, 256, 128}, lobby{1280, 768, 256, 128};
constexpr Area fuelSign{1536, 640, 256, 64}, bazaarSign{1536, 704, 256, 64}, stripes{1536, 768, 256, 64};
constexpr Area parkingSign{1536, 832, 256, 64}, pump{1792, 640, 64, 128}, fuelBadge{1856, 640, 128, 128};
constexpr Area kiosk{1792, 768, 256, 128}, toCentre{768, 896, 256, 128}, toRingRoad{1024, 896, 256, 128};
constexpr Area chevrons{1280, 896, 256, 64}, gutter{1280, 960, 256, 64}, blank{1920, 896, 128, 128};

}  // namespace tiles

/// Painted when first asked for.
const MaterialPtr& material();
Color wallColor(Facade style);

/// The faces that follow have this flat colour.
MeshBuilder& plain(MeshBuilder& mesh, Color color);
/// The faces that follow each show this tile.
MeshBuilder& tiled(MeshBuilder& mesh, Area tile, Color tint = Color(1));

}  // namespace qv::town
