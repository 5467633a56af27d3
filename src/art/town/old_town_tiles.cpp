// Brickwork and glazed tiles: portals, niches, minarets and wind towers.
#include "art/town/atlas_tiles.h"
#include "art/town/palette.h"

namespace qv::town {
namespace {

using namespace colors;

// Painted from the outside in, each layer covering the middle of the one before, so the order
// matters.
void paintPortal(Brush tile) {
    tile.masonry(tile.whole(), {8, 4}, brick, 0.88f);
    tile.stars({12, 8, 232, 248}, 12, lapis, turquoise, white);
    tile.fill({34, 30, 188, 226}, gold);
    tile.stars({37, 33, 182, 223}, 26, turquoise, lapis, gold);
    tile.arch({44, 46, 168, 210}, white, stone);
    tile.arch({50, 53, 156, 203}, rgb(0x122a58), rgb(0x2a6a94));
    // Rows of small arches that widen downwards, from two to eight. They are 17 pixels apart and
    // centred on x = 128: the first row starts at 112 and 129, each 15 wide.
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i <= 2 * row + 1; ++i)
            tile.arch({128 - 17 * (row + 1) + 17 * i + 1, 72 + 21 * row, 15, 19}, turquoise, rgb(0x1c4f86));
    tile.stars({50, 162, 156, 12}, 12, lapis, white, gold);
    tile.arch({100, 180, 56, 76}, gold, brick);
    tile.arch({104, 185, 48, 71}, wood, shade(wood, 0.6f));
    tile.fill({127, 188, 2, 68}, iron);
}

void paintNiche(Brush tile) {
    tile.masonry(tile.whole(), {12, 5}, brick, 0.88f);
    tile.stars({0, 6, 256, 20}, 20, lapis, turquoise, white);
    tile.stars({36, 42, 184, 96}, 23, turquoise, lapis, gold);
    tile.arch({34, 50, 188, 206}, stone, brick);
    tile.arch({46, 64, 164, 192}, shade(brick, 0.55f), shade(brick, 0.85f));
    tile.arch({94, 120, 68, 96}, wood, wood);
    tile.stars({100, 158, 56, 52}, 14, rgb(0x2a3a5a), red, gold);
    tile.fill({0, 234, 256, 22}, rgb(0xa8977c));
}

void paintVents(Brush tile) {
    tile.fade(tile.whole(), shade(adobe, 1.06f), shade(adobe, 0.95f));
    // Four slots, 28 pixels apart. The two arches further down are 50 wide, which is two slots and
    // the gap of 6 between them, so their edges line up.
    for (int x = 11; x < 118; x += 28) tile.arch({x, 22, 22, 120}, rgb(0x33221a), rgb(0x6a4a30));
    for (int y : {6, 150}) tile.fill({0, y, 128, 7}, stone);
    for (int x = 11; x < 118; x += 56) tile.arch({x, 172, 50, 66}, shade(adobe, 0.78f), shade(adobe, 0.9f));
}

void paintShaft(Brush tile) {
    tile.chevrons(tile.whole(), 32, 1, brick, turquoise);
    // The first and last bands touch the ends of the tile, 232 + 24 being 256, so pieces of a
    // shaft set on each other meet in a band of stars.
    for (int y : {0, 112, 232}) tile.stars({0, y, 128, 24}, 16, lapis, white, gold);
}

}  // namespace

void paintOldTown(Pixmap& atlas) {
    paintPortal({atlas, tiles::portal});
    paintNiche({atlas, tiles::niche});
    paintVents({atlas, tiles::vents});
    paintShaft({atlas, tiles::shaft});

    Brush glaze(atlas, tiles::glaze);
    // `dome` cuts out 64 by 96 pixels of this and `monument` a strip of 32, both whole multiples
    // of the 32 used here. Another size would cut through the stars.
    glaze.stars(glaze.whole(), 32, lapis, turquoise, white);

    Brush wall(atlas, tiles::brick);
    wall.masonry(wall.whole(), {14, 6}, brick, 0.85f);
    // Translucent, so that the bricks show through the darker field.
    wall.fill({20, 26, 216, 72}, rgb(0x402810, 0.14f));
    wall.stars({0, 4, 256, 12}, 12, lapis, turquoise, white);
    wall.fill({0, 108, 256, 20}, rgb(0xa8977c));
}

}  // namespace qv::town
