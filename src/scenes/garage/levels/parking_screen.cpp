// The parking levels: their grid at the right, and the selected one's cups at the left.
#include "garage/levels/parking_items.h"
#include "scenes/garage/levels/level_screens.h"

namespace qv::levelScreens {
namespace {

// The grid shows five columns and three rows. Across, 5 * 88 + 4 * 11 and a padding of 5 at either
// side make 494 of the list's 496 units; down, 3 * 118 + 2 * 11 and twice 8 make 392, the whole
// sheet. Changing a card's size, the gap or the padding can cost a column or cut a row.
constexpr Vec2 cardSize{88, 118};
constexpr float listWidth = 496;

// Bronze, silver, gold: the cards index this order, and the cup rows receive the same array.
std::array<Sprite, 3> cupPictures() {
    return {Sprite::svg("pictures/cups/bronze.svg"), Sprite::svg("pictures/cups/silver.svg"),
            Sprite::svg("pictures/cups/gold.svg")};
}

Sprite bronzeTile() {
    return tile(rgb(0x6e4226), rgb(0x3d2619), rgb(0xd9803f));
}

Sprite silverTile() {
    return tile(rgb(0x5d6b82), rgb(0x343e50), rgb(0xc3cddb));
}

void buildLevelCard(Node& node) {
    auto& button = node.add<ParkingLevelBtn_Input>();
    button.Bg_Image = node.add<Image>();
    button.Default_Bg = tile(rgb(0x2c62b8), rgb(0x1c3a70), rgb(0x5d93e8));
    button.Lock_Bg = tile(rgb(0x1d2737), rgb(0x171f2c), rgb(0x2b384d));
    button.Bronze_Bg = bronzeTile();
    button.Silver_Bg = silverTile();
    button.Gold_Bg = goldTile();
    button.DeActiveColor = {0, 0, 0, 0.4f};
    onTap(button, &ParkingLevelBtn_Input::LevelBtnClickAction);
    button.Select_Flow = kit::selectionFrame(node);

    button.LevelID_Txt = kit::dock(kit::title(node, "number"), Side::Top, 56, {4, 12}).setSize(34).setShadow();
    // Lies in the same strip as the cups, right over the silver one. Both are built visible, and
    // the component holds each of them to choose what shows.
    button.lock = kit::place(kit::icon(node, "locked", icons::lock), anchor::bottom, {0, 28}, {24, 24})
                      .setColor(rgb(0x5a6a85))
                      .node();
    // The offsets run from right to left: index 0 gives 26, 1 gives 0 and 2 gives -26, so bronze
    // is the rightmost cup and gold the leftmost.
    const auto cup = [&node, pictures = cupPictures()](const char* name, int index) -> Image& {
        return kit::place(kit::image(node, name, pictures[index]), anchor::bottom, {26 - 26 * index, 27}, {26, 26});
    };
    button.BronzeCup_Icon = cup("bronzeCup", 0);
    button.SilverCup_Icon = cup("silverCup", 1);
    button.GoldCup_Icon = cup("goldCup", 2);
}

void buildCupRow(Node& node) {
    auto& row = kit::sized(node, {0, 56}).add<ParkingRiwardItem_Input>();
    row.BgImage = node.add<Image>();
    row.BronzeBg = bronzeTile();
    row.SilverBg = silverTile();
    row.GoldBg = goldTile();
    row.cupPictures = cupPictures();
    row.cup = kit::pin(kit::image(node, "cup"), anchor::right, {-8, 0}, {42, 42});
    row.TimerTxt = count(node, "time", icons::timer).setSize(14).setBold();
    // Ends 56 units from the right edge, clear of the cup, which covers 8 to 50.
    kit::pin(kit::frameOf(*row.TimerTxt), anchor::right, {-56, 0}, {92, 26});
    row.RiwardTxt = kit::priceTag(node, "prize");
    row.RirwardItem = kit::pin(kit::frameOf(*row.RiwardTxt), anchor::left, {8, 0}, {90, 30});
    // Overlaps the prize tag, which covers 8 to 98 from the left, while this covers 16 to 42. The
    // component has a reference to each, so it can show one in the other's place.
    row.IsComplete = kit::pin(doneMark(node, "complete", 26), anchor::left, {16, 0}, {26, 26});
}

void buildLevelPanel(Node& page, MenuLevels_M& levels) {
    // Takes the width that the list leaves over, less one gap.
    Node& panel = kit::dock(kit::panel(page, "level"), Side::Left, sheetSize.x - listWidth - kit::gap);
    Node& window = fromLeft(kit::area(panel, "window"), {10, 10}, {126, 130});
    kit::stretch(kit::image(window, "picture", Sprite::svg("pictures/modes/parking.svg")), 3).fit = Fit::Cover;
    frame(window, kit::controlRadius);

    fromRight(kit::note(panel, "numberCaption", "مرحله"), {10, 12}, {118, 20});
    levels.parkingNumber = fromRight(kit::title(panel, "number"), {10, 28}, {118, 56}).setSize(38);
    fromRight(kit::note(panel, "collisionsCaption", "برخورد مجاز"), {10, 90}, {118, 20});
    levels.parkingCollisions =
        fromRight(kit::title(panel, "collisions"), {10, 108}, {118, 32}).setColor(palette.accent);

    // Starts 10 units below the picture, which ends at 140, and stops 58 above the bottom: the
    // start button's 42 and its margin of 10, with 6 to spare.
    levels.ParkingRiwardItems_Parrent = kit::stretch(kit::column(panel, "cups", {.spacing = 6}), {10, 150, 10, 58});
    levels.ParkingRiwardItem_Prefab = {"cup", buildCupRow};

    Label& cost = startButton(panel, [&levels] { levels.ParkingLevel_StartBtn(); });
    // Written once, while the panel is built, so `ParkingLevelTireUse` must have its value by now.
    // A cost of 2 reads "-2".
    cost.setText(fmt::format("-{}", levels.ParkingLevelTireUse));
    levels.ParkingLevelStartBtn = buttonOf(cost);
    levels.parkingLockedNote = startNote(panel, "locked", icons::lock, "اول در مرحله قبل جام بگیر", palette.faintText);
    levels.parkingFinishedNote = startNote(panel, "finished", icons::trophy, "جام طلا را گرفتی", palette.gold);
}

}  // namespace

// The catalogue's values go in first because the panel reads the tyre cost as it is built. Cards
// are not made here; the list's content node and the recipe for a card are handed to `levels`.
void buildParking(Node& page, MenuLevels_M& levels) {
    levels.ListOFAll_ParkingLevels = levelCatalogue().parkingLevels;
    levels.ParkingLevelTireUse = levelCatalogue().parkingTireUse;

    // The padding leaves room for the selected card to grow.
    ScrollView& list = kit::dock(kit::scrollGrid(page, "list", cardSize, 11), Side::Right, listWidth);
    list.content().get<Grid>()->style.padding = {5, 8};
    levels.ParkingLevelBtns_Parrent = list.content();
    levels.ParkingLevelBtn_Prefab = {"level", buildLevelCard};
    buildLevelPanel(page, levels);
}

}  // namespace qv::levelScreens
