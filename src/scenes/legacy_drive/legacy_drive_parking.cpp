// The older drive's parking levels: their places, the panel at the top of the screen with the hold panel below it,
// and the results screen with its won and lost parts.
#include <fmt/format.h>

#include "engine/ui/image.h"
#include "foundation/levels/hand_off.h"
#include "legacy/driving/park_setup.h"
#include "legacy/menu/level_manager.h"
#include "scenes/driving/medal_art.h"
#include "scenes/driving/parking_places.h"
#include "scenes/driving/results_frame.h"
#include "scenes/driving/state_readouts.h"
#include "scenes/legacy_drive/legacy_drive.h"

namespace qv {
namespace {

/// Lays out lot `number`, counted from 1, and hands its places to the rules.
SceneBuild buildPlace(Park_Setup& layout, int number) {
    // Filled by buildParkingLot as it runs, so its start, bay and route are read only after the
    // loop has finished.
    ParkingLot lot;
    for (SceneBuild build = buildParkingLot(layout.node(), number, lot); build.step();) co_yield build.progress();
    layout.PlayerSpawn_Position = lot.start;
    layout.PlayerPark_Position = lot.bay.position + aboveRoof;
    layout.route = lot.route;
    // Each node of the bay becomes a sensor. The links go both ways: the sensor reports to its
    // layout, and the layout lists its sensors. Building a place twice would list them twice.
    for (const Ref<Node>& node : buildBay(layout.node(), lot)) {
        auto& sensor = node->add<Park_Trigger>();
        sensor.ParkSetup_Script = layout;
        layout.Parking_Triggers.push_back(sensor);
    }
}

// The panel shown while the car is held in the bay, with a percentage and a bar that the level
// manager updates.
void buildHoldPanel(LegacyDrive& drive) {
    Gameplay_LevelManager& level = drive.level;
    const kit::Palette& palette = kit::paletteOf(drive.hudLayer);
    Node& panel = statePane(kit::pin(kit::area(drive.hudLayer, "parkingHold"), anchor::top, {0, -150}, {232, 60}), 14);
    kit::pin(kit::icon(panel, "icon", icons::parking, 34).setColor(palette.selection), anchor::right, {-10, 0},
             Vec2(36));
    // The insets leave the sides free: the percentage ends at 10 + 40 = 50 from the left, and the
    // icon takes 10 + 36 = 46 from the right.
    kit::dock(kit::label(panel, "caption", "همین‌جا بمان!").setBold(), Side::Top, 26, {52, 5, 54, 0});
    level.ParkingTimer_DarsadTxt = kit::pin(kit::label(panel, "percent", "0%").setBold().setColor(palette.selection),
                                            anchor::topLeft, {10, -5}, {40, 26});
    // The bar comes back as its fill, which the rules change; the frame round it is what gets laid
    // out.
    Image& fill = kit::progressBar(panel, "bar");
    kit::dock(kit::frameOf(fill), Side::Bottom, 10, {14, 0, 54, 12});
    level.ParkingTimer_FillAmount = fill;
    level.ParkingTimer_UI = panel;
    panel.hide();
}

// The results stand on an 800 x 450 stage, and each part at its shown place, to which the animation manager brings
// it: the cup above the middle, the time and the collisions below it, the reward under them and the buttons at the
// bottom. The panel behind them holds still.

constexpr Vec2 stageSize{800, 450};
// Shared by the won and the lost part, so that the title stands at the same height in both.
constexpr float titleHeight = 58;

/// A tile with a faint caption at its right and a value; returns the value.
Label& fact(Node& stage, std::string name, Text caption, Color color, const Travel& travel) {
    // The slot carries the name and the position, and the tile lies inside it. The caller finds
    // the slot again by that name to let the animations move it, so names must differ within the
    // stage.
    Node& slot = kit::place(kit::row(stage, std::move(name)), anchor::top, travel.shown, {190, 42});
    Node& tile = resultsTile(slot, "tile", std::move(caption));
    return kit::grow(kit::title(tile, "value").setSize(22).setColor(color));
}

// Returns the rect and not the button, because the animations need only something to move.
Rect& resultsButton(Node& buttons, kit::ButtonSpec spec, const Travel& travel) {
    return kit::place(rectOf(kit::button(buttons, std::move(spec)).node()), anchor::bottom, travel.shown,
                      {170, kit::controlHeight});
}

/// The glow and the picture over it, both where the emblem stands.
std::pair<Rect&, Image&> emblem(Node& part, const Sprite& picture, Color glow, Vec2 place) {
    // Added before the picture and so drawn behind it. At 104 against 92, the glow shows 6 units
    // beyond the picture on each side.
    Rect& back = kit::place(kit::image(part, "glow", Sprite::circle(), glow), anchor::center, place, Vec2(104)).rect();
    // Named "cup" in both parts, even where the picture shows flags.
    Image& front = kit::place(kit::image(part, "cup", picture), anchor::center, place, Vec2(92));
    return {back, front};
}

/// Sends the button to the rules' results command `id`.
kit::Action command(Gameplay_LevelManager& level, int id) {
    // The action is called long after the builder has returned, so it copies the id and refers to
    // the level manager, which lives on in the scene.
    return [&level, id] { level.ParkingUi_BtnManager(id); };
}

// Lays out the emblem, the reward and the buttons of a parked car, and hands each moving part to
// the animations at its shown place.
void buildWonPart(LegacyDrive& drive, Node& stage) {
    Gameplay_LevelManager& level = drive.level;
    GameAnimationManager& panels = drive.panels;
    Node& won = kit::area(stage, "won");
    level.ListOfUI[legacyPanel::parkingWon] = won;
    // The order of the podium becomes the order of the list, so an index into it stands for the
    // same metal as in metals::podium.
    for (const Metal& metal : metals::podium) level.ListOfPark_Medal.push_back(medalArt("cup", metal));

    const LegacyDrivePlaces& places = panels.places;
    const auto [glow, cup] = emblem(won, level.ListOfPark_Medal.front(), withAlpha(rgb(metals::gold.light), 0.18f),
                                    places.parkingEmblem.shown);
    // The first medal is just the picture to begin with; the rules keep the image so that they can
    // put another of the list in it.
    level.EndPark_Medal = cup;
    panels.Park_WinLogoBg = glow;
    panels.Park_WinLogo = cup.rect();
    kit::place(kit::title(won, "title", "آفرین، پارک شد!"), anchor::center, {0, titleHeight}, {300, 30});

    // The whole row is what the animations move, while the rules write only to the value label
    // inside its tile.
    Node& reward =
        kit::place(kit::row(won, "prize", {.spacing = 8}), anchor::center, places.parkingReward.shown, {380, 42});
    Node& tile = resultsTile(reward, "coins", "جایزه");
    level.ParkEndPlayerRiward_Txt =
        kit::grow(kit::title(tile, "value").setSize(22).setColor(kit::paletteOf(tile).gold));
    kit::sized(kit::image(tile, "coin", kit::coinSprite()), Vec2(28));
    panels.Park_WinCollect = rectOf(reward);

    Node& buttons = kit::area(won, "buttons");
    panels.Park_WinNextLvlBtn = resultsButton(
        buttons, {"next", icons::flag, "مرحلهٔ بعد", command(level, Gameplay_LevelManager::parkNext), kit::Primary},
        places.parkingNext);
    panels.Park_WinToGarageBtn =
        resultsButton(buttons, {"garage", icons::garage, "گاراژ", command(level, Gameplay_LevelManager::parkToGarage)},
                      places.parkingWonGarage);
    // Looked up by name because resultsButton gave back only its rect. The name has to stay the
    // same as in the spec above.
    level.ParkNextLevel_Btn = *buttons.find("next");
}

// Has the same frame as the won part, but with a hint where the reward would be. The hint is not
// handed to the animations, so it stands still while the emblem and the buttons move.
void buildLostPart(LegacyDrive& drive, Node& stage) {
    Gameplay_LevelManager& level = drive.level;
    GameAnimationManager& panels = drive.panels;
    Node& lost = kit::area(stage, "lost");
    level.ListOfUI[legacyPanel::parkingLost] = lost;

    const LegacyDrivePlaces& places = panels.places;
    const auto [glow, flags] = emblem(lost, medalArt("flags", metals::lost), withAlpha(rgb(metals::lost.light), 0.16f),
                                      places.parkingEmblem.shown);
    panels.Park_LoseLogoBg = glow;
    panels.Park_LoseLogo = flags.rect();
    kit::place(kit::title(lost, "title", "این بار نشد!"), anchor::center, {0, titleHeight}, {300, 30});
    kit::place(kit::note(lost, "hint", "هر تلاش دوباره یک تایر می‌خواهد."), anchor::center,
               places.parkingReward.shown, {380, 22});

    Node& buttons = kit::area(lost, "buttons");
    panels.Park_LoseRestartBtn = resultsButton(
        buttons,
        {"restart", icons::restart, "تلاش دوباره", command(level, Gameplay_LevelManager::parkRestart), kit::Primary},
        places.parkingLostRestart);
    panels.Park_LoseToGarageBtn =
        resultsButton(buttons, {"garage", icons::garage, "گاراژ", command(level, Gameplay_LevelManager::parkToGarage)},
                      places.parkingLostGarage);
}

}  // namespace

SceneBuild buildLegacyParkingLayouts(LegacyDrive& drive) {
    Gameplay_LevelManager& level = drive.level;
    // Only a recipe: the sensor is built when the rules make an instance of it.
    level.PlayerPark_Prefab = {"parkSensor", [](Node& sensor) { buildCarSensor(sensor, carSensorTag, "Gps_Arroow"); }};
    Node& lots = drive.root.addChild("parking");
    const int count = static_cast<int>(LegacyLevels::load().parking.size());
    for (int n = 0; n < count; ++n) {
        // Lists count from 0 and lots from 1, so entry 0 gets the node "level1" and builds lot 1.
        auto& layout = lots.addChild(fmt::format("level{}", n + 1)).add<Park_Setup>();
        layout.GPLvlManager = level;
        // Hidden for every level, the chosen one too; showing it is left to the rules.
        layout.node().hide();
        // Next runs in the same scene, so a level that is advanced to builds its place then.
        layout.buildPlace = [number = n + 1](Park_Setup& setup) {
            // Runs all the steps in one call, with no progress reported, since nothing waits for a
            // loading screen here.
            for (SceneBuild build = buildPlace(setup, number); build.step();) {
            }
        };
        // Pushed in order for every level, built or not, so that a level's index is also its index
        // in this list.
        level.Park_Levels_Setup.push_back(layout);
    }
    // Outside parking, or with a level that is not in the list, the empty layouts are all there
    // is. With 10 levels, 0 to 9 pass and 10 is turned away.
    const int chosen = LegacyParkingHandOff::readLevel();
    if (handedOverMode() != GameMode::Parking || chosen < 0 || chosen >= count) co_return;

    Park_Setup& layout = *level.Park_Levels_Setup[chosen];
    // This place is built just below, step by step. Were the function kept, a later call would lay
    // out the same lot again.
    layout.buildPlace = {};
    for (SceneBuild build = buildPlace(layout, chosen + 1); build.step();) co_yield build.progress();
}

void buildLegacyParkingHud(LegacyDrive& drive) {
    Gameplay_LevelManager& level = drive.level;
    // Beside the buttons round the minimap, which has the corner.
    Node& panel =
        kit::pin(kit::column(drive.hudLayer, "parkingHud", {.spacing = 2}), anchor::topLeft, {274, -8}, {112, 88});
    panel.hide();
    level.ListOfUI[legacyPanel::parkingHud] = panel;
    level.ParkPlayerTime_Txt = stateReadout(panel, "clock", icons::timer);
    level.ParkPlayerDistance_Txt = stateReadout(panel, "distance", icons::parking);
    level.ParkPlayerColl_Txt = stateReadout(panel, "collisions", icons::warning);
    // The hold panel is a sibling of this column and not its child, so showing the column does not
    // bring it up.
    buildHoldPanel(drive);
}

void buildLegacyParkingResults(LegacyDrive& drive) {
    Gameplay_LevelManager& level = drive.level;
    GameAnimationManager& panels = drive.panels;
    Node& root = kit::area(drive.menuLayer, "parkingResults");
    // Only this root is hidden here. The won and lost parts overlap on the stage, so whoever opens
    // the results has to show one and hide the other.
    root.hide();
    level.ListOfUI[legacyPanel::parkingResults] = root;
    panels.ParkFinish_MenuBg = kit::shade(root, "shade");

    // The fixed size gives the animations' places the same meaning on a screen of any shape.
    Node& stage = kit::place(kit::area(root, "panel"), anchor::center, Vec2(0), stageSize);
    Node& back = kit::place(kit::panel(stage, "back"), anchor::center, {0, -14}, {420, 402});
    // Makes the panel opaque, so that the drive behind it does not show through the results.
    back.get<Image>()->setAlpha(1);
    const kit::Palette& palette = kit::paletteOf(back);
    level.ParkEndPlayerTime_Txt = fact(stage, "time", "زمان", palette.text, panels.places.parkingTime);
    level.ParkEndPlayerColl_Txt = fact(stage, "collisions", "برخورد", palette.text, panels.places.parkingCollisions);
    // fact returned the value label; the rect that moves is its slot, found by the name given
    // above.
    panels.Park_PlayerTime = rectOf(*stage.find("time"));
    panels.Park_PlayerCollision = rectOf(*stage.find("collisions"));

    buildWonPart(drive, stage);
    buildLostPart(drive, stage);
}

}  // namespace qv
