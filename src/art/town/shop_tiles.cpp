// Shop fronts: a sign over a window full of goods.
#include "art/town/atlas_tiles.h"
#include "art/town/palette.h"
#include "engine/core/random.h"

namespace qv::town {
namespace {

enum class Goods { Shelves, Round, Hanging, Tables };

struct Shop {
    std::string_view name;
    Color board, letters;
    Goods goods;
    float hue;  ///< Of the goods, 0..1.
};

// Entry i is painted on tile `shop(i)`, so the order here decides which front a tile shows.
constexpr Shop shops[shopCount] = {
    {"نان سنگک", rgb(0x8a4a1e), rgb(0xffe9b0), Goods::Hanging, 0.09f},
    {"داروخانه", rgb(0xf2f2ee), rgb(0x13804c), Goods::Shelves, 0.45f},
    {"چلوکبابی", rgb(0xb5261e), rgb(0xffe27a), Goods::Tables, 0.02f},
    {"فرش دستباف", rgb(0x1d3a78), rgb(0xf4d27a), Goods::Hanging, 0.98f},
    {"میوه تازه", rgb(0x2c8a3a), rgb(0xffffff), Goods::Round, 0.08f},
    {"کتاب‌فروشی", rgb(0x23575e), rgb(0xf6efdc), Goods::Shelves, 0.6f},
    {"بستنی و فالوده", rgb(0xe9679a), rgb(0xffffff), Goods::Tables, 0.9f},
    {"لوازم یدکی", rgb(0xf2bf24), rgb(0x22252a), Goods::Shelves, 0.05f},
    {"چایخانه", rgb(0x1c9aa4), rgb(0xffffff), Goods::Tables, 0.5f},
    {"خواربار", rgb(0xe2621c), rgb(0xffffff), Goods::Shelves, 0.15f},
    {"گل‌فروشی", rgb(0x6a3d8f), rgb(0xffffff), Goods::Round, 0.92f},
    {"پوشاک", rgb(0x24272d), rgb(0xf2c14a), Goods::Hanging, 0.58f},
    {"شیرینی‌سرا", rgb(0xf5e6cf), rgb(0x9c2a3c), Goods::Round, 0.11f},
    {"تعمیر موبایل", rgb(0x1f6fd0), rgb(0xffffff), Goods::Shelves, 0.55f},
    {"آجیل و خشکبار", rgb(0x7b1f2e), rgb(0xffe2a0), Goods::Round, 0.14f},
    {"کافه بهار", rgb(0x3b2a20), rgb(0x9fe0c8), Goods::Tables, 0.1f},
};

// Works in the window's own coordinates and covers the whole of it first, so whatever should lie
// over the goods has to be painted afterwards.
void paintGoods(Brush window, Goods goods, float hue, Random& random) {
    // Each call gives a new colour near the shop's hue. `fract` carries the hue round the end of
    // the wheel: 0.98 + 0.05 becomes 0.03, still a red.
    const auto any = [&] {
        return fromHsv(glm::fract(hue + random.between(-0.09f, 0.09f)), random.between(0.5f, 0.85f),
                       random.between(0.65f, 0.95f));
    };
    const int width = window.whole().width;
    window.fade(window.whole(), rgb(0xe8c78c), rgb(0x5e4632));
    if (goods == Goods::Hanging) {
        for (int x = 5; x < width; x += 27) {
            const Area cloth{x, 8, 22, 40 + random.below(18)};
            window.fill(cloth, any());
            window.stars(cloth.grown(-3), 8, any(), any(), colors::stone);
        }
    } else if (goods == Goods::Tables) {
        for (int x = 12; x < width; x += 52) {
            window.disc(Vec2(x + 15, 13), 5, rgb(0xfff6d0));
            window.fill({x, 44, 30, 7}, any());
            // The outer two uprights begin at 40, above the table top at 44, and the middle one at
            // 51, just under it.
            for (int leg : {-7, 14, 34}) window.fill({x + leg, leg == 14 ? 51 : 40, 3, 30}, rgb(0x38261a));
        }
    } else {
        for (int y = 20; y < 70; y += 20) {
            // A disc of radius 5 centred at y - 5 rests exactly on the shelf. A box ends 0 to 5
            // pixels below the shelf's upper edge, so its top varies in height while its foot
            // stays within the plank.
            for (int x = 3; x < width; x += 9)
                if (goods == Goods::Round)
                    window.disc(Vec2(x + 3, y - 5), 5, any());
                else
                    window.fill({x, y - 9 - random.below(6), 7, 14}, any());
            // Painted after the goods of its row, to cover the uneven feet of the boxes.
            window.fill({0, y, width, 5}, colors::wood);
        }
    }
}

void paintShop(Brush tile, const Shop& shop, bool doorOnLeft, Random& random) {
    tile.masonry(tile.whole(), {32, 16}, rgb(0xcfc4b0), 0.85f);
    tile.fill({8, 44, 240, 84}, colors::iron);
    // Both layouts fill 12 to 244 across: the door takes 42 pixels, the window 186, and the 4
    // between them stay iron as a frame.
    const Area window{doorOnLeft ? 58 : 12, 48, 186, 68}, door{doorOnLeft ? 12 : 202, 48, 42, 78};
    paintGoods(tile.within(window), shop.goods, shop.hue, random);
    // Glass, mostly transparent, so it has to come after the goods that show through it.
    tile.fade(window, rgb(0xb9d6ea, 0.3f), rgb(0x203040, 0.15f));
    tile.fill({window.x + window.width / 2, 48, 3, 68}, colors::iron);
    tile.fill({window.x, 119, window.width, 9}, shade(shop.board, 0.75f));
    tile.fade(door, rgb(0x86a8bd), rgb(0x2b3a46));
    tile.fill({door.x + 5, 84, 3, 16}, colors::white);
    // The sign ends at 43, one pixel above the iron front. Its darker rim is what the smaller fade
    // on top leaves uncovered.
    tile.fill({4, 2, 248, 41}, shade(shop.board, 0.7f));
    tile.fade({6, 4, 244, 37}, shade(shop.board, 1.08f), shade(shop.board, 0.92f));
    tile.text({16, 4, 224, 37}, shop.name, shop.letters);
}

}  // namespace

void paintShops(Pixmap& atlas) {
    // One generator with a fixed seed serves all the fronts in turn, so an additional draw in one
    // shop changes the goods of those painted after it.
    Random random(5);
    // Doors alternate, right for even tiles and left for odd ones, so that neighbouring numbers
    // differ in layout too.
    for (int i = 0; i < shopCount; ++i) paintShop({atlas, tiles::shop(i)}, shops[i], i % 2, random);

    Brush kiosk(atlas, tiles::kiosk);
    paintShop(kiosk, {"فروشگاه", colors::red, colors::white, Goods::Shelves, 0.3f}, true, random);

    Brush bay(atlas, tiles::arcade);
    bay.masonry(bay.whole(), {12, 5}, colors::brick, 0.86f);
    bay.stars({24, 16, 208, 112}, 16, colors::lapis, colors::turquoise, colors::gold);
    // The dark opening lies inside the stone arch and leaves 14 pixels of it on each side and 16
    // at the top. Both reach down to 256.
    bay.arch({22, 28, 212, 228}, colors::stone, colors::brick);
    bay.arch({36, 44, 184, 212}, rgb(0x2e2018), rgb(0x6b4a2e));
    // Cloth fills 140 to 204 and the round goods begin right at 204, so the two displays meet
    // without a gap.
    paintGoods(bay.within({42, 140, 172, 64}), Goods::Hanging, 0.98f, random);
    paintGoods(bay.within({42, 204, 172, 46}), Goods::Round, 0.08f, random);
    bay.fill({127, 50, 2, 44}, colors::iron);
    // The lamp spans 92 to 112 and hides the end of its cord, which stops at 94.
    bay.disc({128, 102}, 10, rgb(0xffdf8a));
}

}  // namespace qv::town
