// The story: the chapters' maps at the right, and the selected level with its races at the left.
#include "garage/hub/car_info_input.h"
#include "scenes/garage/levels/level_screens.h"
#include "scenes/garage/levels/story_map.h"

namespace qv::levelScreens {
namespace {

// The page's right side stacks the tabs, 36, the map with its rims, 310 + 8, and the car strip,
// 36. That is 390 of the sheet's 392 units, so a taller map has no room.
constexpr float mapRim = 4, tabsHeight = 36;
constexpr float mapsWidth = mapSize.x + 2 * mapRim;

void buildMaps(Node& page, MenuLevels_M& levels) {
    Node& window = fromRight(kit::area(page, "maps"), {0, tabsHeight}, mapSize + 2 * mapRim);
    PageSlider& pages = kit::stretch(kit::pageSlider(window, "pages", false), mapRim);
    // `frame` expects its picture a third of the radius inside, so three rims of radius match the
    // pages' inset of one.
    frame(window, 3 * mapRim);

    std::vector<kit::Option> titles;
    // By reference, because the loop also stores a circuit outline in each level. Tabs and pages
    // are added in the same pass, so one index means the same chapter in both. A `ChapterID` of 0
    // names the tab "chapter1" and its page "chapter1Map".
    for (StoryChapters_Input& chapter : levels.ListOFAll_StoryChapters) {
        const std::string name = fmt::format("chapter{}", chapter.ChapterID + 1);
        titles.push_back({name, chapter.ChapterName, {}});
        levels.LevelChapter.push_back(buildChapterMap(pages.addPage(name + "Map"), chapter));
        for (ChapterLevel_Input& level : chapter.ListOf_ChapterLevels)
            level.LevelMap_Icon = circuitOutline(level.circuit);
    }
    // Runs from 2 units above the sheet to 2 units over the map's window.
    kit::Choice& tabs = fromRight(kit::tabs(page, "chapters", std::move(titles)), {0, -2}, {mapsWidth, tabsHeight + 4});
    // The two connections keep tabs and pages in step: a chosen tab scrolls the pages, and a page
    // reached by scrolling selects its tab.
    tabs.chosen.connect([&pages](int chapter) { pages.scrollToPage(chapter); });
    pages.pageChanged.connect([&tabs](int chapter) { tabs.select(chapter); });
    levels.chapterPages = pages;
    levels.ChapterLevelBtn_Prefab = {"level", buildLevelMarker};
}

void buildCarStrip(Node& page, MenuLevels_M& levels) {
    Button& strip = kit::cardButton(page, "changeCar",
                                    [&levels] { levels.ChaptersLevel_CarInfoAndSelect(StoryCarCommand::Change); });
    kit::pin(strip, anchor::bottomRight, Vec2(0), {mapsWidth, 36});
    // The stack fills from the right, so the parts below appear from right to left in the order
    // they are added.
    strip.node().add<Stack>(Side::Right, LayoutStyle{.spacing = 6, .padding = {10, 0}});
    levels.StoryMode_CarIcon = kit::sized(kit::image(strip, "picture"), {64, 36});
    auto& info = strip.node().add<CarInfo_Input>();
    // `buildLevelSelection` sets `MGM_Script` before it builds any page, and this line relies on
    // that.
    info.MenuGameM_Script = levels.MGM_Script;
    info.CarCompany_txt = kit::note(strip, "maker");
    info.CarModel_txt = kit::label(strip, "model").setBold();
    info.CarClass_Icon = kit::sized(kit::image(strip, "class"), {24, 24});
    levels.StoryMode_CarInfoData = info;
    // Takes up the spare width and so pushes the caption and its icon to the left end.
    kit::grow(kit::area(strip, "gap"));
    kit::note(strip, "caption", "تعویض ماشین").setColor(palette.selection);
    kit::icon(strip, "icon", icons::cars, 20).setColor(palette.selection);
}

void buildRaceRiward(LevelRaceItem_Input& item) {
    Node& riward = kit::pin(kit::area(item.node(), "reward"), anchor::left, {6, 0}, {124, 46});
    item.RiwardsItem = riward;
    // Car, coin and box share one centre, 22 units from the left, so they are alternatives for the
    // same spot. The component holds all three, and the value beside them starts at 46.
    const auto picture = [&](const char* name, Vec2 size) -> Image& {
        return kit::place(kit::image(riward, name), anchor::left, {22, 0}, size);
    };
    item.CarRiward = picture("car", {50, 40});
    item.CoinRiward = picture("coin", {40, 40});
    item.BoxRiward = picture("box", {40, 40});
    item.RiwardValue_Txt = kit::stretch(kit::label(riward, "value"), {46, 2, 0, 2});
    item.RiwardValue_Txt->setSize(13).setBold().setColor(palette.gold).setAlignment(anchor::left);
}

void buildRaceItem(Node& node) {
    auto& item = kit::sized(node, {0, 54}).add<LevelRaceItem_Input>();
    item.background = node.add<Image>();
    item.BgItem_Sprites = {plainTile(), goldTile(), doneTile()};

    Image& socket = kit::image(node, "mark", Sprite::ring(2), rgb(0x5a6a85));
    // The done mark is a child of this ring: hiding the ring hides the tick too, while hiding the
    // tick leaves an empty ring.
    item.IsCollected = kit::pin(socket, anchor::right, {-9, 0}, {20, 20}).node();
    item.IsCollected_On = doneMark(socket, "done", 20);
    item.Title_Txt = fromRight(kit::label(node, "title"), {37, 4}, {112, 26}).setSize(14).setBold();
    item.Title_Txt->setAlignment(anchor::right);
    item.LevelAICount_Txt = count(node, "opponents", icons::players);
    // The item keeps the whole pair as well as the number's label, so the icon and its number can
    // be shown or hidden together.
    item.LevelAI = fromRight(kit::frameOf(*item.LevelAICount_Txt), {37, 29}, {36, 20});
    item.LevelLapsCount_Txt = count(node, "laps", icons::refresh);
    item.LevelLaps = fromRight(kit::frameOf(*item.LevelLapsCount_Txt), {77, 29}, {36, 20});

    buildRaceRiward(item);
    Label& done = kit::label(node, "complete", "انجام شد").setSize(13).setColor(palette.good);
    item.IsCompleteText = kit::pin(done, anchor::left, {12, 0}, {70, 24}).node();
    const auto collect = [&item] { item.LevelRaceItem_CollectRiward(); };
    Button& button = kit::button(node, {"collect", icons::gift, "دریافت جایزه", collect});
    kit::paint(button, palette.gold, palette.ink);
    // Covers 8 to 142 units from the right, over the mark, the title and both counters, and is
    // added last to lie on top of them. The reward at the left ends at 130 and stays in view
    // beside it.
    item.CollectBtn = kit::pin(button, anchor::right, {-8, 0}, {134, 38}).node();
}

void buildLevelPanel(Node& page, MenuLevels_M& levels) {
    Node& panel = kit::dock(kit::panel(page, "level"), Side::Left, sheetSize.x - mapsWidth - kit::gap);
    auto& info = panel.add<SLevelInformation_Input>();
    levels.SLevelInfo_Script = info;

    info.Boss_Icon = fromRight(kit::image(panel, "boss"), {12, 10}, {40, 40});
    info.LevelName_Txt = fromRight(kit::title(panel, "name"), {60, 10}, {136, 40}).setSize(19);
    info.LevelName_Txt->setAlignment(anchor::right);
    info.Description_Txt = fromRight(kit::note(panel, "description"), {12, 56}, {182, 52});
    info.Description_Txt->setAlignment(anchor::topRight);
    info.Map_Icon = fromLeft(kit::image(panel, "circuit"), {8, 10}, {94, 94});

    const Opposition next = opposition(panel, 118);
    info.raceClass = next.carClass;
    info.Difficulty_Fill = next.difficulty;
    // Between 154 from the top and 58 from the bottom, the 392-unit sheet leaves 180. Three races
    // of 54 with two gaps of 6 need 174, so they fit without scrolling.
    levels.LevelRaceItemBtns_Parrent = kit::stretch(kit::column(panel, "races", {.spacing = 6}), {10, 154, 10, 58});
    levels.LevelRaceItemBtn_Prefab = {"race", buildRaceItem};

    info.RaceTire_Txt = startButton(panel, [&info] { info.LevelRaceBtnAction(); });
    // The button itself is not returned by `startButton`, so it is found from its cost label.
    info.StartRaceBtn = buttonOf(*info.RaceTire_Txt);
    info.lockedNote = startNote(panel, "locked", icons::lock, "اول در مرحله قبل برنده شو", palette.faintText);
    info.finishedNote =
        startNote(panel, "finished", icons::trophy, "همه مسابقه‌ها را بردی", palette.gold);
}

}  // namespace

void buildStory(Node& page, MenuLevels_M& levels) {
    // Must come first: the maps are built from this list, and assigning it later would drop the
    // circuit outlines that `buildMaps` stores in it.
    levels.ListOFAll_StoryChapters = levelCatalogue().chapters;
    buildMaps(page, levels);
    buildCarStrip(page, levels);
    buildLevelPanel(page, levels);
}

}  // namespace qv::levelScreens
