// Road signs, billboards and the markings of street furniture.
#include "art/town/atlas_tiles.h"
#include "art/town/palette.h"

namespace qv::town {
namespace {

using namespace colors;

// The border is what the inner fill leaves of the white: 4 pixels all round. The words keep
// another 3 away from it.
void paintBoard(Brush tile, Color board, std::string_view words) {
    tile.fill(tile.whole(), white);
    tile.fill(tile.whole().grown(-4), board);
    tile.text(tile.whole().grown(-7), words, white);
}

void paintDirections(Brush tile, Color board, std::string_view first, std::string_view second) {
    paintBoard(tile, board, "");
    tile.text({60, 10, 184, 52}, first, white);
    tile.text({60, 64, 184, 52}, second, white);
    tile.fill({29, 50, 12, 54}, white);
    // An arrowhead made of one-pixel rows about x = 35, the middle of the stem. Row 0 has no width
    // and row 27 runs from 15 to 55, which keeps it clear of the words at 60. Its last rows
    // overlap the top of the stem at 50.
    for (int row = 0; row < 28; ++row) tile.fill({35 - row * 3 / 4, 24 + row, row * 3 / 2, 1}, white);
}

void paintBillboard(Brush tile, Color sky, Color sun, std::string_view headline, std::string_view line) {
    tile.fill(tile.whole(), white);
    // From here on positions count from the poster's corner, 4 pixels inside the white frame.
    Brush poster = tile.within(tile.whole().grown(-4));
    poster.fade(poster.whole(), sky, shade(sky, 0.65f));
    poster.disc({44, 52}, 30, sun);
    poster.disc({20, 150}, 70, shade(sky, 0.45f));
    // The nearer hill is darker and painted last, so it overlaps the other one.
    poster.disc({100, 176}, 76, shade(sky, 0.35f));
    poster.text({84, 8, 156, 58}, headline, white);
    poster.text({96, 66, 140, 34}, line, sun);
}

void paintPump(Brush tile) {
    tile.fill(tile.whole(), white);
    tile.fill({0, 0, 64, 16}, red);
    tile.fill({9, 24, 46, 30}, iron);
    for (int y : {29, 41}) tile.fill({14, y, 36, 7}, rgb(0x9be58a));
    tile.fill({0, 72, 64, 56}, red);
    // The two uprights start at 60 on the white and run down over the red that begins at 72, so
    // they follow both fills.
    for (int x : {14, 42}) tile.fill({x, 60, 8, 44}, iron);
}

void paintFuelBadge(Brush tile) {
    paintBoard(tile, green, "");
    tile.fill({32, 26, 46, 72}, white);
    tile.fill({39, 34, 32, 22}, green);
    tile.fill({25, 96, 60, 8}, white);
    // Starts at the pump's right edge, 32 + 46 = 78, then goes down, across and up to the nozzle.
    // The pieces overlap at the corners. Only the first needs its type written out, since the loop
    // deduces the others from it.
    for (Area hose : {Area{78, 62, 12, 5}, {86, 62, 5, 28}, {86, 86, 16, 5}, {98, 42, 5, 48}, {91, 36, 10, 14}})
        tile.fill(hose, white);
}

void paintGutter(Brush tile) {
    tile.masonry(tile.whole(), {32, 64}, concrete, 0.8f);
    tile.fade({0, 14, 256, 36}, rgb(0x2f4a50), rgb(0x5f97a0));
    // Nine bars cover the first 35 pixels and reach 4 beyond the water on both sides. The gutter
    // prop repeats the tile for each of its pieces, so each piece gets one grating.
    for (int x = 0; x < 36; x += 4) tile.fill({x, 10, 3, 44}, steel);
}

}  // namespace

void paintSigns(Pixmap& atlas) {
    paintBoard({atlas, tiles::fuelSign}, red, "جایگاه سوخت");
    paintBoard({atlas, tiles::bazaarSign}, lapis, "بازار بزرگ");
    paintBoard({atlas, tiles::parkingSign}, rgb(0x1f62c4), "پارکینگ");
    paintDirections({atlas, tiles::toCentre}, rgb(0x1f56a8), "میدان خورشید", "بازار بزرگ");
    paintDirections({atlas, tiles::toRingRoad}, green, "بزرگراه کمربندی", "مرکز شهر");
    paintBillboard({atlas, tiles::billboard(0)}, rgb(0xd8482c), rgb(0xffd66a), "چای کوهسار", "عطر هر روز");
    paintBillboard({atlas, tiles::billboard(1)}, rgb(0x1f9fb4), rgb(0xfff0b0), "سفر به کویر",
                   "شب‌های پرستاره");
    paintBillboard({atlas, tiles::billboard(2)}, rgb(0x6a48b0), rgb(0xffb648), "جام قهرمانان", "جمعه در پیست");
    paintPump({atlas, tiles::pump});
    paintFuelBadge({atlas, tiles::fuelBadge});
    paintGutter({atlas, tiles::gutter});

    Brush stripes(atlas, tiles::stripes), bends(atlas, tiles::chevrons);
    // The barrier's long sides use the stripes, and the board at a bend uses the chevrons.
    stripes.chevrons(stripes.whole(), 64, 0, red, white);
    bends.chevrons(bends.whole(), 64, 0.8f, gold, iron);
}

}  // namespace qv::town
