// The dialog in which a box is opened.
#include "garage/shop/box_opening.h"
#include "scenes/garage/cards/card_faces.h"
#include "scenes/garage/shop/shop_screen.h"
#include "scenes/shared/canvas_order.h"

namespace qv {
namespace {

constexpr kit::Palette palette = kit::mainPalette;
constexpr float cardZoom = 1.7f, countHeight = 34;
// The 18 units of width are the gap between neighbours; the 38 of height (34 for the count and 4
// spare) keep a strip for the number, so the face itself never fills its cell.
constexpr Vec2 cardCell = cardFaceSize * cardZoom + Vec2(18, countHeight + 4);
constexpr Vec2 boxArea{170, 270};
/// Canvas units above the middle of its area at which the box rests.
constexpr float boxHeight = 24;

/// Lays its children out from the right in one centred row or two, as large as they fit.
class Spread : public Widget {
public:
    void arrange() override {
        constexpr int longestSingleRow = 4;
        constexpr float largest = 1.25f;
        auto cards = node().children();
        const int count = int(std::ranges::distance(cards));
        if (count == 0) return;
        // Rounding up keeps the shortfall in the last row: five cards make two rows of three
        // columns, filled with three and two, while four still stand in a single row.
        const int rows = count > longestSingleRow ? 2 : 1, columns = (count + rows - 1) / rows;
        const Vec2 fit = rect().extent() / (cardCell * Vec2(columns, rows));
        // The tighter of the two directions decides, so the cells fit both ways, and the cap stops
        // one or two cards from swelling to the size of the panel.
        const float scale = std::min({fit.x, fit.y, largest});
        for (int i = 0; Node & card : cards) {
            // Declarators run left to right, so the row is read from i before the column's i++
            // moves on to the next card. The last row may be shorter, and inRow lets it be centred
            // by its own length.
            const int row = i / columns, column = i++ % columns, inRow = std::min(columns, count - row * columns);
            // The offset from the middle, in cells, with x to the right and y up. Of five cards
            // the first gets (1, 0.5), the right end of the upper row; the fourth and fifth get
            // (0.5, -0.5) and (-0.5, -0.5).
            const Vec2 cell = Vec2(inRow - 1, rows - 1) / 2.f - Vec2(column, row);
            // The position is scaled by hand, but the card keeps its full cell size and is shrunk
            // by its own scale, so the inner layout made by buildCard holds at whatever scale
            // comes out.
            rectOf(card).place(anchor::center, cell * cardCell * scale, cardCell).setScale(scale);
        }
    }
};

/// Keeps the pill behind a label as wide as the text.
class Invitation : public Widget {
public:
    // It reads the Label of its own node unchecked, so the Label has to be added before this
    // widget first arranges.
    void arrange() override { rect().setSize({node().get<Label>()->measure().x + 20, kit::controlHeight}); }
};

void buildCard(Node& node) {
    auto& card = kit::sized(node, cardCell).add<ShopCardBtnInput>();
    // Raising the holder by 13 units splits the 38 spare units of the cell into 6 above the face
    // and 32 below, where the count goes.
    Node& holder =
        kit::place(kit::area(node, "card"), anchor::center, {0, countHeight / 2 - 4}, cardFaceSize * cardZoom);
    card.glow = kit::image(holder, "glow", Sprite::shadow(16, 16));
    card.back = kit::image(holder, "back", cardBack());
    card.face = cardFace(holder, "face", cardZoom);
    card.Count_Txt = kit::place(kit::title(node, "count"), anchor::bottom, {0, countHeight / 2 - 2}, {80, countHeight});
}

// Centres a picture on the resting box, so the rays, the flash and the sparks share one middle.
// The picture is named by its path below "pictures", without the extension.
Image& light(kit::Element parent, std::string name, std::string_view picture, float size, Color color) {
    Image& image = kit::image(parent, std::move(name), Sprite::svg(fmt::format("pictures/{}.svg", picture)), color);
    return kit::place(image, anchor::center, {0, boxHeight}, Vec2(size));
}

/// A flash and a shower of sparks.
void burst(Node& from) {
    constexpr int sparks = 28;
    // In radians, about 137.5 degrees. Successive sparks turned by this angle spread evenly around
    // the circle without lining up in spokes.
    constexpr float goldenAngle = 2.4f;
    // Faded images are not removed when their tweens end, so the next burst clears them first. The
    // node must therefore hold nothing but effects.
    from.destroyChildren();
    Image& flash = light(from, "flash", "shop/glow", 260, rgb(0xfff3c4));
    tween(flash.rect()).scale(3, 0.5s);
    tween(flash).fade(0, 0.5s);
    for (int i = 0; i < sparks; ++i) {
        // Sizes cycle through 12, 17, 22 and 27. Where i is a multiple of three the spark is
        // white, otherwise gold.
        Image& spark = light(from, "spark", "boxes/spark", float(12 + i % 4 * 5), i % 3 ? palette.gold : Color(1));
        // The reach grows from 110 for the first spark to 245 for the last, which fills a disc
        // rather than a ring.
        const float angle = goldenAngle * float(i), reach = float(110 + 5 * i);
        tween(spark.rect()).move(Vec2(std::cos(angle), std::sin(angle)) * reach + Vec2(0, 60), 0.9s);
        tween(spark.rect()).turn(180, 0.9s);
        // The delay and the fade add up to 0.9 seconds, so a spark vanishes just as its movement
        // and its turn end.
        tween(spark).fade(0, 0.5s).delay(0.4s);
    }
}

void buildBox(Node& stage, BoxOpening& opening) {
    Node& box = kit::sized(kit::area(stage, "box"), boxArea);
    opening.CollectBox_Bg = rectOf(box);
    // Escape counts as a press like the other keys, so it goes through the opening's own steps
    // instead of closing the dialog directly.
    Button& button = box.add<Button>().bindKey(Key::Enter).bindKey(Key::Space).bindKey(Key::Escape);
    button.showsFeedback = button.takesFocus = false;
    button.clicked.connect([&opening] { opening.press(); });

    opening.CollectBoxBG_Icon = light(box, "rays", "shop/rays", 440, {1, 1, 1, 0.8f});
    // A full turn ends where it began, so with a linear ease the restart every 30 seconds shows no
    // jump.
    tween(opening.CollectBoxBG_Icon->rect()).turn(-360, 30s).ease(Ease::Linear).loop(Loop::Restart);

    // The opening puts these two at places of its own; the anchors bring those to the picture's and the title's
    // middles, relative to the box's.
    const auto anchorAt = [](Vec2 middle, Vec2 place) { return anchor::center + (middle - place) / boxArea; };
    // The anchors are fractions of boxArea: a picture whose place were the origin would be
    // anchored 24 / 270, about 0.09 of the height, above the middle.
    constexpr Vec2 pictureMiddle{0, boxHeight}, titleMiddle{0, -106};
    opening.CollectBox_Icon = kit::image(box, "picture", TexturePtr());
    kit::place(*opening.CollectBox_Icon, anchorAt(pictureMiddle, opening.places.picture), Vec2(0), Vec2(136)).fit =
        Fit::Contain;
    Image& pill = kit::image(box, "title", Sprite::circle(), palette.accent);
    // The size stays zero here because Invitation sets it from the text.
    kit::place(pill, anchorAt(titleMiddle, opening.places.title), Vec2(0), Vec2(0)).blocksInput = true;
    opening.CollectBox_TitleTxt = pill.node().add<Label>(Text(), TextStyle{12.5f, Font::Bold, palette.ink});
    pill.node().add<Invitation>();

    // The capture creates the area once, at this point, and later bursts reuse the same node.
    opening.lidOpened.connect([&effects = kit::area(box, "effects")] { burst(effects); });
}

void buildCardList(Node& stage, BoxOpening& opening) {
    Node& panel = kit::place(kit::panel(stage, "cards"), anchor::left, opening.places.cards.hidden, {596, 414});
    opening.CollectCardsList_BG = panel.add<Group>();
    opening.CollectBoxCardsBG_Icon = panel.add<Image>(Sprite::outline(kit::panelRadius, 1.5f), Color(1, 1, 1, 0.7f));
    opening.CollectBoxCards_Parrent = kit::stretch(kit::area(panel, "list"), 12).add<Spread>().node();
    // The opening receives a name and a builder, so no card exists until one is made from them.
    opening.CollectBoxCard_Prefab = {"card", buildCard};
}

}  // namespace

// Links the shop and the opening both ways, then fills the opening's references. The component
// sits on the scene and not on the root, which is hidden at the end and reached through
// BoxRiwards_PopUp.
void buildBoxOpening(GarageLayout& garage, MenuShop_M& shop) {
    auto& opening = garage.scene.add<BoxOpening>();
    opening.shop = shop;
    shop.boxOpening = opening;

    Node& root = kit::canvas(garage.scene, "opening", canvasOrder::boxOpening);
    opening.BoxRiwards_PopUp = root;
    // The backdrop takes no taps before it has begun to fade in.
    kit::image(root, "guard", {}, Color(0)).blocksInput = true;
    opening.BoxRiwards_BgBlack = kit::backdrop(root, "backdrop").node().add<Group>();
    Node& stage = kit::sized(kit::area(root, "stage"), {800, 450});
    rectOf(stage).setScale(0.95f);  // Leaves the pulsing title room at the screen's edge.
    buildBox(stage, opening);
    buildCardList(stage, opening);
    root.hide();
}

}  // namespace qv
