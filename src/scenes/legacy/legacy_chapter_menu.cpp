// A chapter of the story: its levels on its map, the boss beside it, and the dialog that starts a race.
#include "scenes/garage/car_widgets.h"
#include "scenes/legacy/legacy_car_panels.h"
#include "scenes/legacy/legacy_level_menus.h"

namespace qv {
namespace {

constexpr Vec2 mapSize{460, 310}, infoSize{160, 330};
constexpr float stageSize = 40, bossSize = 56;

/// A disc with a ring that takes the state's colour, and the stage's name below it.
Template levelButton() {
    // One template serves both the ordinary stages and the boss: the two discs are built into each
    // level and neither is hidden here, so Story_Level_Type has to show the one that fits.
    return {
        "level", [](Node& node) {
            const kit::Palette& palette = kit::paletteOf(node);
            auto& level = node.add<Story_Level_Type>();
            Button& button = kit::cardButton(node, "button", [&level] { level.LevelBtnClick(); });
            kit::stretch(button);
            button.node().get<Image>()->setColor(Color(0));
            // Builds a disc whose top touches the button's top edge, so its middle lies half its
            // size below: 20 units for a stage, 28 for the boss. The ring goes out through the
            // reference because the component keeps it.
            const auto disc = [&](std::string name, float size, Ref<Image>& ring) -> Node& {
                Node& face = kit::place(kit::area(button, std::move(name)), anchor::top, {0, -size / 2}, Vec2(size));
                face.add<Image>(Sprite::shadow(size / 2, 6), Color(0, 0, 0, 0.5f));
                face.add<Image>(Sprite::circle(), palette.raised);
                ring = kit::stretch(kit::image(face, "ring", Sprite::ring(3), palette.faintText));
                return face;
            };
            Node& normal = disc("normal", stageSize, level.NormalLvl_ColorBorder);
            level.Normal_ModeLevel = normal;
            Node& final = disc("final", bossSize, level.Final_ModeLevelImage);
            level.Final_ModeLevel = final;
            Node& reward = kit::stretch(kit::area(final, "reward"), 6);
            level.RiwardIcon = kit::stretch(kit::image(reward, "car"));
            level.Reward = reward;
            // The 18 unit plate starts 20 above the disc's top, which leaves a gap of 2 between
            // them.
            Node& prize = kit::pin(kit::area(final, "prize"), anchor::top, {0, 20}, {92, 18});
            prize.add<Image>(Sprite::rounded(9), withAlpha(palette.panel, 0.85f));
            level.Riward_Title = kit::stretch(kit::note(prize, "name"));
            level.Riward_Title->setSize(10).setColor(palette.gold);

            // At 64 units the glow reaches 12 beyond the 40 unit disc on each side. It is created
            // before the marks, which therefore lie over it.
            level.BgGlow = kit::place(kit::image(normal, "glow", Sprite::shadow(26, 12), withAlpha(palette.good, 0.5f)),
                                      anchor::center, Vec2(0), Vec2(64))
                               .node();
            // The marks share one 22 unit spot in the middle of the normal disc, so they are
            // readable only if one of them shows at a time.
            const auto mark = [&](Node& face, std::string name, Icon icon, Color color) -> Node& {
                return kit::place(kit::icon(face, std::move(name), icon, 18), anchor::center, Vec2(0), Vec2(22))
                    .setColor(color)
                    .node();
            };
            level.Lock_Icon = mark(normal, "locked", icons::lock, palette.faintText);
            level.Complete_Icon = mark(normal, "done", icons::check, palette.good);
            level.OpenLevel_Icon = mark(normal, "open", icons::play, palette.accent);
            // A plate keeps the title readable over the map.
            Node& plate = kit::pin(kit::area(button, "plate"), anchor::bottom, {0, 0}, {74, 18});
            plate.add<Image>(Sprite::rounded(9), withAlpha(palette.panel, 0.85f));
            level.Title = kit::stretch(kit::label(plate, "title"));
            level.Title->setSize(11).setBold();
        }};
}

// Needs ChapterPosition already filled with the maps and the stage points. It writes back a node
// for each chapter and an empty rect for each point; the level buttons can be made from the
// template later.
void buildMap(Level_Manager& levels, Node& dialog) {
    Node& map = kit::pin(kit::area(dialog, "map"), anchor::left, {56, -8}, mapSize);
    map.add<Image>(Sprite::shadow(kit::panelRadius, 10), Color(0, 0, 0, 0.5f));
    levels.Story_Level_Prefab = levelButton();
    for (size_t c0 = 0; c0 < levels.ChapterPosition.size(); ++c0) {
        StoryChpter& chapter = levels.ChapterPosition[c0];
        // Each chapter's levels lie on its own map.
        Node& stages = kit::stretch(kit::area(map, fmt::format("chapter{}", c0 + 1)));
        // The chapters' nodes cover the same area, so they start hidden and one is to be shown at
        // a time.
        stages.hide();
        chapter.AllLevels = stages;
        kit::stretch(kit::image(stages, "picture", chapter.map));
        kit::stretch(kit::image(stages, "edge", Sprite::outline(kit::panelRadius, 2), kit::paletteOf(dialog).edge));
        for (size_t k = 0; k < chapter.mapPositions.size(); ++k) {
            const Vec2 at = chapter.mapPositions[k];
            // The last point of a chapter is the boss's: of five points, k = 4 gets 56 and the
            // others 40. The box is 22 taller than the disc, which hangs at its top, so the disc's
            // middle lies 11 above the box's; the 11 subtracted below cancels that for either
            // size. The points count down from the map's top, hence the minus sign on y.
            const float size = k + 1 == chapter.mapPositions.size() ? bossSize : stageSize;
            // The disc's middle on the point, its title below.
            Node& stage = kit::place(kit::area(stages, fmt::format("stage{}", k + 1)), anchor::topLeft,
                                     {at.x, -at.y - 11}, {96, size + 22});
            stage.hide();
            // Appended in the order of mapPositions, so both lists share an index as long as
            // Lvl_Position starts empty.
            chapter.Lvl_Position.push_back(rectOf(stage));
        }
    }
}

void buildInfo(LegacyGarageLayout& garage, Level_Manager& levels, Node& dialog) {
    const kit::Palette& palette = kit::paletteOf(dialog);
    Node& panel = kit::panel(dialog, "info");
    garage.menus.StoryChapter_RaceInfoPanel = hang(panel, anchor::right, infoSize);
    garage.menus.StoryChapter_RaceInfoPanel->setPosition(garage.menus.places.chapterRaceInfo.hidden);
    Node& column = kit::stretch(kit::column(panel, "content", {.spacing = 6, .padding = {10, 12}}));
    levels.StoryLvl_Cover = kit::sized(kit::image(column, "boss"), {0, 120});
    levels.StoryLvl_NameTxt = kit::sized(kit::title(column, "name"), {0, 30});
    levels.StoryLvl_NameTxt->setSize(16);
    kit::sized(kit::note(column, "hint", "رئیس این فصل را ببر\nتا ماشینش مال تو شود."), {0, 40})
        .setColor(palette.faintText);
    // Takes the free height and so pushes the last note to the bottom. Of 330 units the padding
    // takes 24, the four sized rows 212 and the gaps 24, which leaves 70.
    kit::grow(kit::area(column, "space"));
    kit::sized(kit::note(column, "choose", "یک مرحله باز را انتخاب کن"), {0, 22}).setColor(palette.selection);
}

/// A line of the race dialog: an icon, what it is, and its value at the left.
Label& fact(Node& column, std::string name, Icon icon, Text caption, Color tint) {
    // The row keeps the given name, by which it can be found later. What returns is the value's
    // label alone, for the caller to store.
    Node& line = kit::sized(kit::row(column, std::move(name), {.spacing = 6}), {0, 24});
    kit::icon(line, "icon", icon, 16).setColor(tint);
    kit::grow(kit::label(line, "caption", std::move(caption))).setSize(13).setAlignment(anchor::right);
    return kit::sized(kit::label(line, "value"), {110, 24}).setBold().setAlignment(anchor::left);
}

void buildRaceDialog(LegacyGarageLayout& garage, Level_Manager& levels) {
    const kit::Palette& palette = kit::paletteOf(garage.popupLayer);
    // The reference names the dialog stored in the animation manager and not a copy, so the
    // UIElement list set at the end reaches it.
    LegacyDialog& dialog = garage.menus.StoryChapter1_StartRace = garage.addDialog("storyRace", "", 340);
    dialog.Panel->setLocalPosition(garage.menus.places.startRaceHidden);
    levels.Race_StartMenu = dialog.Dialog;
    Node& panel = dialog.Panel->node();
    levels.RaceDialog_Title = kit::partsOfDialog(panel).title;

    Node& car = kit::sized(kit::card(panel, "car"), {0, 48});
    car.get<Image>()->setColor(palette.raised);
    // The offsets follow from the sizes: the logo takes 10 to 40 from the right and the name
    // starts at 48; the class icon takes 10 to 36 from the left and its text starts at 40.
    levels.RDia_CarLogo_Img = kit::pin(kit::image(car, "logo"), anchor::right, {-10, 0}, Vec2(30));
    levels.RDia_CarName_txt = kit::pin(kit::label(car, "name"), anchor::right, {-48, 0}, {150, 24});
    levels.RDia_CarName_txt->setBold().setAlignment(anchor::right);
    levels.RDia_CarClass_Img = kit::pin(kit::image(car, "classIcon"), anchor::left, {10, 0}, Vec2(26));
    levels.RDia_CarsClass_txt = kit::pin(kit::note(car, "class"), anchor::left, {40, 0}, {70, 20});

    Node& facts = kit::column(panel, "facts", {.spacing = 2, .hugs = true});
    levels.RRDia_RaceLaps_txt = fact(facts, "laps", icons::repeat, "دور", palette.selection);
    levels.RRDia_RaceAI_txt = fact(facts, "cars", icons::cars, "ماشین‌ها", palette.selection);
    levels.RRDia_RaceTime_txt = fact(facts, "time", icons::timer, "زمان مجاز", palette.selection);
    // Finds the row by the name passed to fact() above, so the two must stay the same. With the
    // whole row, icon, caption and value can be hidden together.
    levels.Race_PlayerTime = facts.find("time");
    levels.RRDia_Collect_txt = fact(facts, "coins", icons::coins, "جایزه", palette.gold);
    levels.RRDia_Collect_txt->setColor(palette.gold);

    Node& prize = kit::sized(kit::card(panel, "prize"), {0, 64});
    prize.get<Image>()->setColor(withAlpha(palette.gold, 0.16f));
    levels.Race_CarRiwradImage = kit::pin(kit::image(prize, "car"), anchor::left, {8, 0}, {96, 56});
    kit::pin(kit::note(prize, "caption", "جایزه رئیس"), anchor::topRight, {-12, -8}, {150, 18})
        .setAlignment(anchor::right);
    levels.Race_CarRiwradName = kit::pin(kit::label(prize, "name"), anchor::bottomRight, {-12, 8}, {150, 24});
    levels.Race_CarRiwradName->setBold().setAlignment(anchor::right);
    levels.Race_CarRiwrad = prize;

    const kit::Action start = garage.startDrive;
    Node& buttons =
        kit::buttonRow(panel, {{"start", icons::flag, "شروع مسابقه",
                                [&levels, start] {
                                    // Driving starts only when StoryChapter_StartRace returns
                                    // true; on false the click ends here.
                                    if (levels.StoryChapter_StartRace()) start();
                                },
                                kit::Primary},
                               {"close", icons::close, "بستن", [&levels] { levels.StoryChapterClose_RaceDialog(); }}});
    // Found by the name given in the list above. Escape then does the same as a click on the
    // button.
    buttons.find("close")->get<Button>()->bindKey(Key::Escape);
    dialog.UIElement = {rectOf(car), rectOf(prize)};
}

}  // namespace

// The map and the info panel are created before the title and the back button, which therefore lie
// over them. The race dialog is made by addDialog and does not belong to this menu's root.
void buildLegacyChapterMenu(LegacyGarageLayout& garage, Level_Manager& levels, Node& selection) {
    MenuAnimationManager& menus = garage.menus;
    const FadingMenu dialog = fadingMenu(selection, "chapter");
    menus.StoryChapter_MenuDialog = dialog.root;
    menus.StoryChapter_MenuBg = dialog.shade;
    buildMap(levels, dialog.root);
    buildInfo(garage, levels, dialog.root);
    levels.StoryMenu_Title = kit::pin(kit::title(dialog.root, "title"), anchor::top, {0, -14}, {360, 30});
    levels.StoryMenu_Title->setSize(18);
    Button& back = backButton(dialog.root, [&levels] { levels.StoryChapterModeBackBtn(); });
    // Placed by its left edge, which the animation brings close to the screen's.
    menus.StoryChapter_BackBtn = hang(back, anchor::topLeft, Vec2(36), Vec2{0, 18});
    menus.StoryChapter_BackBtn->setPosition(menus.places.chapterBack.hidden);
    buildRaceDialog(garage, levels);
}

}  // namespace qv
