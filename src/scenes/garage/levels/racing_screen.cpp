// The racing levels: their list at the right, the selected one at the left, and the ladder of rewards below.
#include "garage/levels/racing_items.h"
#include "scenes/garage/levels/level_screens.h"

namespace qv::levelScreens {
namespace {

constexpr Vec2 cardSize{118, 128}, riwardSize{88, 88};
// Room for exactly four cards across and two down, with the gaps between them. The level panel
// gets the width that remains and the ladder the height, so a change here resizes both.
constexpr Vec2 listSize{4 * cardSize.x + 3 * kit::gap, 2 * cardSize.y + kit::gap};

void buildLevelCard(Node& node) {
    auto& button = node.add<RacingLvlBtn_Input>();
    kit::surface(node, palette.raised, kit::controlRadius);
    onTap(button, &RacingLvlBtn_Input::OnRacingLvlBtn_Click);
    button.BgSelectFlowImage = kit::selectionFrame(node);
    button.title = kit::dock(kit::label(node, "title"), Side::Top, 26, {6, 3}).setSize(14).setBold();
    // Leaves 28 units free above for the title and 28 below for the facts, which take 22 and a
    // margin of 6.
    button.MapIcon = kit::stretch(kit::image(node, "circuit"), {8, 28, 8, 28});

    Node& facts = kit::dock(kit::row(node, "facts", {.spacing = 2}), Side::Bottom, 22, {7, 6});
    button.AICount_Txt = count(facts, "opponents", icons::players);
    button.LapsCount_Txt = count(facts, "laps", icons::refresh);
    // The two counters share the spare width, while the class badge keeps its 22 units.
    for (const auto& number : {button.AICount_Txt, button.LapsCount_Txt}) kit::grow(kit::frameOf(*number));
    button.raceClass = kit::sized(kit::image(facts, "class"), {22, 22});
}

// Fills `CollectStep_Icons` with one image for each step, in order, so entry 0 is the first step.
// The last entry differs: it is a child of a slot painted in `DefaultColor`, so the slot still
// shows when the entry itself is hidden. With five steps, entries 0 to 3 sit in the row directly
// and entry 4 inside the slot. `DefaultColor` has to be set before the slot is made.
void buildSteps(RaceRiwardItemBtn_Input& button) {
    Node& node = button.node();
    button.DefaultColor = palette.sunken;
    button.CollectedColor = palette.selection;
    Node& steps = kit::dock(kit::row(node, "steps", {.spacing = 2}), Side::Bottom, 5, {9, 7});
    for (int step = 1; step < RaceRiwards_Input::steps; ++step)
        button.CollectStep_Icons.push_back(kit::grow(kit::image(steps, fmt::format("step{}", step), Sprite::circle())));
    Image& lastSlot = kit::grow(kit::image(steps, "last", Sprite::circle(), button.DefaultColor));
    button.CollectStep_Icons.push_back(kit::image(lastSlot, "reached", Sprite::circle()));
}

void buildLadderRiward(Node& node) {
    auto& button = kit::sized(node, riwardSize).add<RaceRiwardItemBtn_Input>();
    button.CollectItem_Btn = node.add<Image>();
    button.DefaultBg = plainTile();
    button.ReadyCollectBg = goldTile();
    button.CollectedBg = doneTile();
    onTap(button, &RaceRiwardItemBtn_Input::RiwardItemCollect_Action);

    // Added before the picture so that the rays lie behind it; both are centred 32 units below the
    // card's top. At 74 units they reach 5 above the card.
    Image& rays = kit::image(node, "rays", Sprite::svg("pictures/rays.svg"), palette.gold);
    button.RiwardBgEffect_Icon = kit::place(rays, anchor::top, {0, -32}, {74, 74}).rect();
    button.RiwardItem_Icon = kit::place(kit::image(node, "picture"), anchor::top, {0, -32}, {70, 44});
    button.ID_Txt = fromRight(kit::note(node, "number"), {4, 2}, {14, 18}).setBold();
    button.RiwardValue_Txt = kit::dock(kit::label(node, "value"), Side::Bottom, 21, {4, 13});
    button.RiwardValue_Txt->setSize(13).setBold().setColor(palette.gold);
    button.collectedMark = fromLeft(doneMark(node, "collected", 16), {5, 5}, {16, 16});
    buildSteps(button);
}

void buildLadder(Node& page, RLevelInformation_Input& info) {
    // As high as what the list and one gap leave of the sheet.
    Node& panel = kit::dock(kit::panel(page, "ladder"), Side::Bottom, sheetSize.y - listSize.y - kit::gap);
    Node& heading = kit::dock(kit::row(panel, "heading"), Side::Top, 24, {12, 2});
    kit::label(heading, "title", "نردبان جایزه").setSize(13).setBold();
    kit::note(heading, "rule", "هر برد یک پله است و هر پنج پله یک جایزه");
    ScrollView& list = kit::scrollList(panel, "rewards", Side::Right, 7);
    info.LevelRiwardBtns_Parrent = kit::dock(list, Side::Bottom, riwardSize.y, {11, 6}).content();
    // The list is exactly as high as a reward, 88 units, so any padding would leave too little
    // room for it.
    list.content().get<Stack>()->style.padding = 0;
    info.LevelRiwardBtn_Prefab = {"reward", buildLadderRiward};
}

// Returns the component because the ladder stores its list and its recipe there too.
RLevelInformation_Input& buildLevelPanel(Node& page) {
    Node& panel = fromLeft(kit::panel(page, "level"), Vec2(0), {sheetSize.x - listSize.x - kit::gap, listSize.y});
    auto& info = panel.add<RLevelInformation_Input>();
    info.Title_Txt = kit::dock(kit::title(panel, "name"), Side::Top, 36, {12, 6});
    info.MapIcon = fromLeft(kit::image(panel, "circuit"), {10, 42}, {128, 128});
    fromRight(kit::note(panel, "prizeCaption", "جایزه برد"), {12, 74}, {112, 22});
    info.RiwardValue_Txt = kit::priceTag(panel, "prize");
    fromRight(kit::frameOf(*info.RiwardValue_Txt), {12, 98}, {112, 34});

    // The circuit ends at 42 + 128 = 170, so this line starts 8 units below it.
    const Opposition rivals = opposition(panel, 178);
    info.raceClass = rivals.carClass;
    info.difficulty = rivals.difficulty;
    info.UseTireCount_Txt = startButton(panel, [&info] { info.LevelStartRaceBtnAction(); });
    return info;
}

}  // namespace

void buildRacing(Node& page, MenuLevels_M& levels) {
    levels.ListOFAll_RacingLevels = levelCatalogue().racingLevels;
    levels.ListOFAll_RaceRiwards = levelCatalogue().ladder;
    // Goes through the list by reference, so the outlines are stored in the levels themselves. It
    // must follow the assignment above, which would replace them.
    for (CustomRace_Input& level : levels.ListOFAll_RacingLevels) level.RaceMap_Icon = circuitOutline(level.circuit);

    levels.RacingItemBtns_Parrent = fromRight(kit::scrollGrid(page, "list", cardSize), Vec2(0), listSize).content();
    // `listSize` has no units to spare: with padding, a fourth card would no longer fit across.
    levels.RacingItemBtns_Parrent->get<Grid>()->style.padding = 0;
    levels.RacingItemBtn_Prefab = {"level", buildLevelCard};
    levels.RLevelInfo_Script = buildLevelPanel(page);
    // Needs `RLevelInfo_Script`, which the line before has just set.
    buildLadder(page, *levels.RLevelInfo_Script);
}

}  // namespace qv::levelScreens
