// The upper storeys of buildings, and ground floors without a shop.
#include "art/town/atlas_tiles.h"
#include "art/town/palette.h"
#include "engine/core/random.h"

namespace qv::town {
namespace {

enum class Window { Square, Wide, Arched, Balcony, Curtain };

struct FacadeLook {
    Color wall, trim, glass;
    IVec2 block;  ///< Pixels of one brick or slab.
    Window window;
};

// Indexed by the value of `Facade`, so the rows must stay in the order of that enum. `wallColor`
// reads the same rows.
constexpr FacadeLook looks[facadeCount] = {
    {rgb(0xdcb878), rgb(0xf1e6cd), rgb(0x41627c), {8, 4}, Window::Square},
    {rgb(0xe8dcc2), rgb(0xb9a27e), rgb(0x3f5f7d), {32, 16}, Window::Wide},
    {rgb(0xb8674a), rgb(0xeadcc4), rgb(0x3d566b), {8, 4}, Window::Square},
    {rgb(0xeeeae2), rgb(0x8d969e), rgb(0x3c6a8c), {32, 16}, Window::Balcony},
    {rgb(0xd7a468), rgb(0x35aab0), rgb(0x3a4f66), {8, 4}, Window::Arched},
    {rgb(0xe2c3a2), rgb(0x9a6544), rgb(0x456079), {16, 8}, Window::Balcony},
    {rgb(0xb4bcc4), rgb(0xdfe4e8), rgb(0x3d78ae), {64, 64}, Window::Curtain},
    {rgb(0xd6cdbb), rgb(0xe8e4da), rgb(0x3a8c8e), {64, 64}, Window::Curtain},
};
// `shadow` is mostly transparent and darkens what is already there, so it has to be painted after
// the thing it falls on.
constexpr Color shadow = rgb(0x201810, 0.28f), skyGlint = rgb(0xb9d6ea);
constexpr Color curtains[] = {rgb(0xf0e6d0), rgb(0xe0c090), rgb(0xc9d8d2), rgb(0xf6d98a)};

// `area` is the glass alone. The frame reaches 2 pixels beyond it, and the sill with its shadow 4
// pixels to each side and 6 below, so callers must leave that much room in the cell.
void paintPanes(Brush& cell, Area area, int panes, const FacadeLook& look, Random& random) {
    cell.fill(area.grown(2), look.trim);
    cell.fade(area, glm::mix(look.glass, skyGlint, random.between(0.2f, 0.55f)), shade(look.glass, 0.8f));
    // Whole pixels: 48 across three panes gives 16 each. A width that does not divide evenly
    // leaves its remainder to the last pane.
    const int pane = area.width / panes;
    if (random.chance(0.4f))
        cell.fill({area.x + pane * random.below(panes), area.y, pane, area.height},
                  withAlpha(random.pick(curtains), 0.75f));
    // The bars come after the curtain, so that they cover its edges.
    for (int i = 1; i < panes; ++i) cell.fill({area.x + i * pane - 1, area.y, 2, area.height}, look.trim);
    cell.fill({area.x, area.y, area.width, 3}, shadow);
    cell.fill({area.x - 4, area.y + area.height + 1, area.width + 8, 3}, look.trim);
    cell.fill({area.x - 4, area.y + area.height + 4, area.width + 8, 2}, shadow);
}

// Painted from back to front: the recess, its window, a plant, then the railing across both, and
// last the slab. The railing has ten bars, 6 pixels apart, from x = 5 to x = 59.
void paintBalcony(Brush& cell, const FacadeLook& look, Random& random) {
    cell.fill({5, 8, 54, 48}, shade(look.wall, 0.66f));
    paintPanes(cell, {14, 15, 36, 36}, 2, look, random);
    if (random.chance(0.35f)) cell.disc({random.between(12, 50), 39}, 6, colors::hedge);
    for (int x = 5; x < 60; x += 6) cell.fill({x, 39, 1, 16}, colors::iron);
    cell.fill({4, 38, 56, 2}, colors::iron);
    cell.fill({2, 54, 60, 5}, look.trim);
    cell.fill({2, 59, 60, 3}, shadow);
}

// The coordinates are for a cell of 64 by 64 pixels. `random` is shared with the other windows, so
// one more or one fewer draw here changes the windows painted afterwards.
void paintWindow(Brush cell, int column, const FacadeLook& look, Random& random) {
    switch (look.window) {
        case Window::Square:
            paintPanes(cell, {16, 14, 32, 32}, 2, look, random);
            if (random.chance(0.15f)) cell.fill({38, 52, 14, 9}, rgb(0x8fb8cf));
            break;
        case Window::Wide:
            paintPanes(cell, {8, 15, 48, 29}, 3, look, random);
            // Runs the full width of the cell, so that the ledges of neighbouring windows join
            // into one band.
            cell.fill({0, 59, 64, 4}, look.trim);
            break;
        case Window::Arched:
            cell.arch({14, 5, 36, 46}, look.trim, look.trim);
            cell.arch({18, 10, 28, 40}, glm::mix(look.glass, skyGlint, 0.45f), look.glass);
            cell.fill({31, 12, 2, 38}, colors::wood);
            cell.fill({18, 27, 28, 2}, colors::wood);
            cell.stars({0, 56, 64, 8}, 8, colors::lapis, look.trim, colors::white);
            break;
        case Window::Balcony:
            // The two columns get balconies and the others a plain window, so balconies line up
            // above one another from row to row.
            if (column == 1 || column == 2) return paintBalcony(cell, look, random);
            paintPanes(cell, {19, 14, 26, 31}, 2, look, random);
            break;
        case Window::Curtain:
            // Two sheets of 30 pixels, at 1 and 33, leave 2 pixels of wall between them. The
            // single pixels left at both edges make the same 2 together with the next cell.
            for (int x : {1, 33})
                cell.fade({x, 4, 30, 46}, glm::mix(look.glass, skyGlint, random.between(0.25f, 0.6f)), look.glass);
            break;
    }
}

// Laid out for a tile of 256 by 128 pixels, with the door and the shutter reaching its lower edge,
// where the building meets the ground.
void paintDoorway(Brush tile) {
    tile.masonry(tile.whole(), {32, 16}, rgb(0xd9cfbc), 0.86f);
    tile.fill({0, 108, 256, 20}, rgb(0x8d8478));
    tile.fill({18, 36, 104, 92}, rgb(0x6e665c));
    tile.masonry({22, 40, 96, 88}, {96, 8}, rgb(0x5f8a94), 0.72f);
    tile.fill({140, 40, 40, 88}, colors::white);
    tile.fade({144, 44, 32, 84}, colors::wood, shade(colors::wood, 0.7f));
    tile.fill({150, 52, 20, 28}, rgb(0x41627c));
    // Has its own generator, so the window beside the door does not depend on how many draws the
    // facades took.
    Random random(3);
    paintPanes(tile, {198, 46, 42, 40}, 2, looks[0], random);
}

void paintLobby(Brush tile) {
    tile.masonry(tile.whole(), {32, 32}, rgb(0x77736f), 0.8f);
    // Four windows of 44 pixels, from x = 10 to x = 246. The 10 pixels left over at either end add
    // up to the 20 between windows, so tiles can stand side by side.
    for (int x = 10; x < 256; x += 64) {
        tile.fade({x, 26, 44, 98}, rgb(0x7ea6c0), rgb(0x27394a));
        tile.fill({x + 21, 26, 2, 98}, colors::concrete);
        tile.fill({x, 48, 44, 2}, colors::concrete);
    }
}

}  // namespace

// The colour that `paintFacades` lays the masonry in, for geometry that has to match it.
Color wallColor(Facade style) {
    return looks[static_cast<int>(style)].wall;
}

void paintFacades(Pixmap& atlas) {
    // One generator with a fixed seed runs through the styles in turn, so the atlas comes out the
    // same each time, but a change to one style also alters the windows of those after it.
    Random random(11);
    for (int style = 0; style < facadeCount; ++style) {
        const FacadeLook& look = looks[style];
        Brush tile(atlas, tiles::facade(static_cast<Facade>(style)));
        tile.masonry(tile.whole(), look.block, look.wall, 0.9f);
        for (int row = 0; row < facadeCells.y; ++row)
            for (int column = 0; column < facadeCells.x; ++column)
                paintWindow(tile.within({64 * column, 64 * row, 64, 64}), column, look, random);
    }
    paintDoorway({atlas, tiles::doorway});
    paintLobby({atlas, tiles::lobby});
}

}  // namespace qv::town
