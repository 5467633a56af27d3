// The level selection's modes, the story's chapters and the racing classes. The tyre store and its shop are built
// with it, since every start asks them for a tyre.
#include "foundation/boot/scene_loading.h"
#include "scenes/garage/car_widgets.h"
#include "scenes/legacy/legacy_car_panels.h"
#include "scenes/legacy/legacy_level_menus.h"

namespace qv {
namespace {

constexpr Vec2 modeSize{150, 116}, chapterSize{150, 214}, classSize{180, 236};

/// A tile with a picture above its caption; one still to come is dimmed and says so.
Button& modeTile(Node& grid, std::string name, const char* picture, Text caption, kit::Action action,
                 bool isComing = false) {
    const kit::Palette& palette = kit::paletteOf(grid);
    Button& tile = kit::cardButton(grid, std::move(name), std::move(action));
    kit::paint(tile, palette.raised, palette.text);
    Image& art = kit::dock(kit::image(tile, "picture", Sprite::svg(fmt::format("pictures/modes/{}.svg", picture))),
                           Side::Top, 80, {6, 6, 6, 0});
    art.fit = Fit::Cover;
    kit::dock(kit::label(tile, "caption", std::move(caption)), Side::Bottom, 30, {6, 0, 6, 2}).setBold();
    // Only the look changes. The tile keeps its action, so a press on a dimmed mode still calls
    // its command on `Level_Manager`.
    if (isComing) {
        art.setAlpha(0.45f);
        Label& coming = kit::badge(tile, "coming", "به‌زودی");
        // Within the tile's width: the tile to its left is drawn later and would cover what stood out.
        rectOf(coming.node()).place(anchor::topLeft, {30, -4}, Vec2(0));
    }
    return tile;
}

// Fills the mode dialog with two kinds of tile: those made with `mode` only call a command on
// `Level_Manager`, while those made with `starting` also load the drive.
void buildModes(LegacyGarageLayout& garage, Level_Manager& levels, Node& selection) {
    MenuAnimationManager& menus = garage.menus;
    const FadingMenu dialog = fadingMenu(selection, "modesDialog");
    menus.SelectLevel_MenuDialog = dialog.root;
    menus.SelectLevel_MenuBg = dialog.shade;

    Node& panel = kit::grid(dialog.root, "modes", modeSize, {.spacing = 10});
    // Sized for eight tiles in four columns and two rows: 4 * 150 and three gaps of 10 make 630
    // across, 2 * 116 and one gap make 242 down. A ninth tile needs a new sum here.
    menus.SelectLevel_Panel = hang(panel, anchor::bottomRight, {4 * modeSize.x + 30, 2 * modeSize.y + 10});
    menus.SelectLevel_Panel->setPosition(menus.places.modes.hidden);
    const auto mode = [&levels](void (Level_Manager::*command)()) {
        return [&levels, command] { (levels.*command)(); };
    };
    // A copy, because the tiles' actions live longer than `garage`.
    const kit::Action start = garage.startDrive;
    const auto starting = [&levels, start](void (Level_Manager::*command)()) {
        // The comma runs the command first, so whatever it stores is in place before `start`
        // leaves for the driving scene. `command` and `start` are captured by value since both are
        // gone when the tile is pressed.
        return [&levels, command, start] { (levels.*command)(), start(); };
    };
    modeTile(panel, "story", "story", "داستان", mode(&Level_Manager::StoryMode_Btn));
    modeTile(panel, "freeRide", "free_drive", "گشت آزاد", starting(&Level_Manager::FreeRideMode_Btn));
    // Local-network play needs no level keys, and goes straight to the older drive's lobby.
    modeTile(panel, "multiplayer", "multiplayer", "چندنفره", starting(&Level_Manager::MultiplayerMode_Btn));
    modeTile(panel, "racing", "racing", "مسابقه", mode(&Level_Manager::RacingMode_Btn));
    modeTile(panel, "parking", "parking", "پارک", mode(&Level_Manager::ParkingMode_Btn));
    modeTile(panel, "drift", "drift", "دریفت", mode(&Level_Manager::DriftMode_Btn), true);
    modeTile(panel, "offRoad", "off_road", "آفرود", mode(&Level_Manager::OffRoadMode_Btn), true);
    modeTile(panel, "missions", "missions", "مأموریت‌ها", mode(&Level_Manager::MissionMode_Btn), true);

    Button& back = backButton(dialog.root, [&levels] { levels.Level_MenuManager(LevelPanelCommand::Close); });
    menus.SelectLevel_BackBtn = hang(back, anchor::topLeft, Vec2(36));
    menus.SelectLevel_BackBtn->setPosition(menus.places.modesBack.hidden);
}

// Makes four cards whatever the data holds. With two chapters loaded, the first two cards show
// them and the other two are locked.
void buildChapters(LegacyGarageLayout& garage, Level_Manager& levels, Node& selection) {
    MenuAnimationManager& menus = garage.menus;
    const kit::Palette& palette = kit::paletteOf(selection);
    const FadingMenu dialog = fadingMenu(selection, "chapters");
    menus.StoryMode_MenuDialog = dialog.root;
    menus.StoryMode_MenuBg = dialog.shade;
    Button& back = backButton(dialog.root, [&levels] { levels.StoryModeManager(LevelModeCommand::Close); });
    menus.StoryMode_BackBtn = hang(back, anchor::topLeft, Vec2(36));
    menus.StoryMode_BackBtn->setPosition(menus.places.storyBack.hidden);

    for (int c0 = 0; c0 < 4; ++c0) {
        // Points into the manager's own list, so the list must be filled before this runs and must
        // not change size during the loop.
        StoryChpter* chapter =
            c0 < static_cast<int>(levels.ChapterPosition.size()) ? &levels.ChapterPosition[c0] : nullptr;
        // Names and captions count from one but the command counts from zero: the card "chapter1"
        // calls `StoryChapterMode(0)`. Locked cards get the action too, so it is up to that method
        // what an index without a chapter does.
        Button& card = kit::cardButton(dialog.root, fmt::format("chapter{}", c0 + 1),
                                       [&levels, c0] { levels.StoryChapterMode(c0); });
        kit::paint(card, palette.panel, palette.text);
        menus.SelectLevel_StoryBtn[c0] = hang(card, anchor::center, chapterSize);
        menus.SelectLevel_StoryBtn[c0]->setPosition(menus.places.storyChapters[c0].hidden);
        Image& cover =
            kit::dock(kit::image(card, "cover", chapter ? chapter->map : Sprite()), Side::Top, 120, {8, 8, 8, 0});
        cover.fit = Fit::Cover;
        // The last margin lifts each line off the bottom edge: the name takes 22 to 52 and the
        // number 52 to 74. The strip below them is left for the finished note, so a change of one
        // height moves the others.
        kit::dock(kit::note(card, "number", fmt::format("فصل {}", c0 + 1)), Side::Bottom, 22, {8, 0, 8, 52});
        kit::dock(kit::label(card, "name", chapter ? Text(chapter->Name) : Text("به‌زودی")), Side::Bottom, 30,
                  {8, 0, 8, 22})
            .setBold();
        if (!chapter) {
            // A missing chapter has no map, so the cover was made with an empty sprite; a plain
            // sunken plate with a lock stands in its place.
            cover.setSprite(Sprite::rounded(kit::controlRadius));
            cover.setColor(palette.sunken);
            kit::place(kit::icon(cover, "lock", icons::lock, 34), anchor::center, Vec2(0), Vec2(40))
                .setColor(palette.faintText);
            // Everything below needs a chapter to write to, and here the pointer is null.
            continue;
        }
        Node& done = kit::pin(kit::area(card, "done"), anchor::bottom, {0, 4}, {120, 20});
        kit::stretch(kit::note(done, "text", "تمام شد")).setColor(palette.good);
        done.hide();
        // Stored in the manager's element, which is how code outside this builder reaches the
        // note. Assigning `ChapterPosition` again after this would lose the link.
        chapter->Complete_Lvl = done;
    }
}

void buildRacing(LegacyGarageLayout& garage, Level_Manager& levels, Node& selection) {
    MenuAnimationManager& menus = garage.menus;
    const kit::Palette& palette = kit::paletteOf(selection);
    // A plain area without the fading shade that the modes and the chapters have, so there is no
    // alpha to set up, only the hidden state.
    Node& dialog = kit::area(selection, "racing");
    dialog.hide();
    menus.RacingMode_MenuDialog = dialog;
    Button& back = backButton(dialog, [&levels] { levels.RacingModeManager(LevelModeCommand::Close); });
    menus.RacingMode_BackBtn = hang(back, anchor::topLeft, Vec2(36));
    menus.RacingMode_BackBtn->setPosition(menus.places.racingBack.hidden);

    // The cards come in along a strip as wide as the narrowest screen, in the middle of a wider one.
    Node& classes = kit::place(kit::area(dialog, "classes"), anchor::center, Vec2(0), {800, 450});
    const kit::Action start = garage.startDrive;
    const char* letters[] = {"A", "B", "C", "D"};
    for (int a = 0; a < 4; ++a) {
        // Only the first three classes can be raced. The fourth card is always still to come, even
        // if the data had four classes, and with two classes loaded the third card joins it.
        const LegacyRace* race =
            a < 3 && a < static_cast<int>(levels.RacingModeClass.size()) ? &levels.RacingModeClass[a] : nullptr;
        Node& card = kit::panel(classes, fmt::format("class{}", a + 1));
        menus.SelectLevel_RacingBtn[a] = hang(card, anchor::topLeft, classSize);
        menus.SelectLevel_RacingBtn[a]->setPosition(menus.places.racingClasses[a].hidden);
        Node& column = kit::stretch(kit::column(card, "content", {.spacing = 6, .padding = {12, 12}}));
        // Relies on `loadCars` having filled `CarsClass` in the same order as the letters, so that
        // card A gets the first badge. A card past the end of that list gets an empty picture.
        const Sprite icon =
            a < static_cast<int>(garage.hub.CarsClass.size()) ? garage.hub.CarsClass[a]._CassIcon : Sprite();
        kit::sized(kit::image(column, "icon", icon), {0, 56});
        kit::sized(kit::title(column, "name", fmt::format("کلاس {}", letters[a])), {0, 30});
        if (!race) {
            kit::sized(kit::note(column, "coming", "به‌زودی"), {0, 24});
            kit::grow(kit::area(column, "space"));
            // Reports the press to the manager but ignores the answer and holds no `start`, so
            // this card can never load the drive.
            kit::sized(kit::button(column, {"start", icons::lock, "به‌زودی",
                                            [&levels, a] { levels.RacingMode_ClassSelect(a); }}),
                       {0, kit::controlHeight});
            continue;
        }
        Label& coins = kit::priceTag(column, "coins");
        kit::sized(kit::frameOf(coins), {0, 24});
        // The cards with a race come first and without gaps, and the others add no label, so the
        // labels are pushed in class order: the second one belongs to class B. Skipping a class in
        // the middle would break that match.
        levels.RacingMode_txt.push_back(coins);
        // Zero seconds means a race without a time limit, and the caption then leaves out its last
        // part. Three laps with four cars gives "3 دور، 4 ماشین", with the timed note added only
        // for a nonzero limit.
        const std::string detail = race->seconds ? fmt::format("{} دور، {} ماشین، با زمان", race->laps, race->cars)
                                                 : fmt::format("{} دور، {} ماشین", race->laps, race->cars);
        kit::sized(kit::note(column, "detail", detail), {0, 22}).setColor(palette.faintText);
        // Takes up the spare height, which keeps the button at the foot of the card however much
        // text stands above it.
        kit::grow(kit::area(column, "space"));
        kit::sized(kit::button(column, {"start", icons::flag, "شروع",
                                        [&levels, a, start] {
                                            // The drive loads only if the manager accepts the
                                            // class; on a refusal the player stays in this menu.
                                            if (levels.RacingMode_ClassSelect(a)) start();
                                        },
                                        kit::Primary}),
                   {0, kit::controlHeight});
    }
}

}  // namespace

// The hidden root and the clear shade are two separate states: showing the root leaves the shade
// invisible until its alpha is raised. Callers hand both to the animation manager for that reason.
FadingMenu fadingMenu(Node& parent, std::string name) {
    Node& root = kit::area(parent, std::move(name));
    Group& shade = kit::shade(root, "shade");
    shade.setAlpha(0);
    root.hide();
    return {root, shade};
}

// Sets up the manager completely before any screen is built, then builds the screens under one
// hidden container and connects the start button.
void buildLegacyLevels(LegacyGarageLayout& garage) {
    Menu_GameManager& hub = garage.hub;
    MenuAnimationManager& menus = garage.menus;
    const LegacyLevels& data = LegacyLevels::load();
    auto& levels = garage.scene.add<Level_Manager>();
    hub.LevelM_Script = levels;
    levels.MGameManager = hub;
    // These lists come before the builders below, which choose between real and locked cards by
    // their lengths. They are copies, so the notes and links written into them leave the loaded
    // data as it was.
    levels.ChapterPosition = data.chapters;
    levels.RacingModeClass = data.classes;
    levels.Parking_LevelSetup = data.parking;
    const kit::Palette& palette = kit::paletteOf(garage.menuLayer);
    levels.Level_LockColor = palette.faintText;
    levels.Level_CompleteColor = palette.good;
    levels.Level_OpenColor = palette.accent;

    // All the parts hang from this one container, and a part built later is drawn over the earlier
    // ones. The modes therefore come first and the menus opened from them after.
    Node& selection = garage.addMenu("levels");
    menus.SelectLevel = selection;
    buildModes(garage, levels, selection);
    buildChapters(garage, levels, selection);
    buildLegacyChapterMenu(garage, levels, selection);
    buildRacing(garage, levels, selection);
    buildLegacyParkingMenu(garage, levels, selection);
    // The entrance is played only if the manager agrees to open. Both captures refer to components
    // of the scene and not to the layout, so they stay valid after the build. Having a handler
    // also keeps this button out of the coming-soon pass.
    garage.entries.start->clicked.connect([&levels, &menus] {
        if (levels.Level_MenuManager(LevelPanelCommand::Open)) menus.SelectLevelMenuEnter();
    });
    buildLegacyTireShop(garage);
}

}  // namespace qv
