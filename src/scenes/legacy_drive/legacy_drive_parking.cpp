// The older drive's parking levels: their places, the panel at the top of the screen with the hold panel below it,
// and the results screen with its won and lost parts.
#include "engine/ui/image.h"
#include "foundation/keys.h"
#include "legacy/driving/park_setup.h"
#include "legacy/menu/legacy_keys.h"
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
    ParkingLot lot;
    for (SceneBuild build = buildParkingLot(layout.node(), number, lot); build.step();) co_yield build.progress();
    layout.PlayerSpawn_Position = lot.start;
    layout.PlayerPark_Position = lot.bay.position + aboveRoof;
    layout.route = lot.route;
    for (const Ref<Node>& node : buildBay(layout.node(), lot)) {
        auto& sensor = node->add<Park_Trigger>();
        sensor.ParkSetup_Script = layout;
        layout.Parking_Triggers.push_back(sensor);
    }
}

void buildHoldPanel(LegacyDrive& drive) {
    Gameplay_LevelManager& level = drive.level;
    const kit::Palette& palette = kit::paletteOf(drive.hudLayer);
    Node& panel = statePane(kit::pin(kit::area(drive.hudLayer, "parkingHold"), anchor::top, {0, -150}, {232, 60}), 14);
    kit::pin(kit::icon(panel, "icon", icons::parking, 34).setColor(palette.selection), anchor::right, {-10, 0},
             Vec2(36));
    kit::dock(kit::label(panel, "caption", "همین‌جا بمان!").setBold(), Side::Top, 26, {52, 5, 54, 0});
    level.ParkingTimer_DarsadTxt = kit::pin(kit::label(panel, "percent", "0%").setBold().setColor(palette.selection),
                                            anchor::topLeft, {10, -5}, {40, 26});
    Image& fill = kit::progressBar(panel, "bar");
    kit::dock(kit::frameOf(fill), Side::Bottom, 10, {14, 0, 54, 12});
    level.ParkingTimer_FillAmount = fill;
    level.ParkingTimer_UI = panel;
    panel.hide();
}

/// A tile with a faint caption at its right and a value; returns the value.
Label& fact(Node& row, std::string name, Text caption, Color color) {
    Node& tile = resultsTile(row, std::move(name), std::move(caption));
    return kit::grow(kit::title(tile, "value").setSize(22).setColor(color));
}

/// Sends the button to the rules' results command `id`.
kit::Action command(Gameplay_LevelManager& level, int id) {
    return [&level, id] { level.ParkingUi_BtnManager(id); };
}

/// The middle of the cup or the flags, from the middle of the panel.
constexpr Vec2 emblemPlace{0, 127};

void buildWonPart(LegacyDrive& drive, Node& box) {
    Gameplay_LevelManager& level = drive.level;
    GameAnimationManager& panels = drive.panels;
    Node& won = kit::stretch(kit::area(box, "won"));
    level.ListOfUI[legacyPanel::parkingWon] = won;
    for (const Metal& metal : metals::podium) level.ListOfPark_Medal.push_back(medalArt("cup", metal));

    // The animations bring the emblem and the reward to places counted from the middle of the panel.
    panels.Park_WinLogoBg =
        kit::place(kit::image(won, "glow", Sprite::circle(), withAlpha(rgb(metals::gold.light), 0.18f)), anchor::center,
                   emblemPlace, Vec2(104))
            .rect();
    Image& cup =
        kit::place(kit::image(won, "cup", level.ListOfPark_Medal.front()), anchor::center, emblemPlace, Vec2(92));
    level.EndPark_Medal = cup;
    panels.Park_WinLogo = cup.rect();
    kit::pin(kit::title(won, "title", "آفرین، پارک شد!"), anchor::top, {0, -112}, {300, 30});

    Node& reward = kit::place(kit::row(won, "prize", {.spacing = 8}), anchor::center, {0, -100}, {380, 40});
    Node& tile = resultsTile(reward, "coins", "جایزه");
    level.ParkEndPlayerRiward_Txt =
        kit::grow(kit::title(tile, "value").setSize(22).setColor(kit::paletteOf(tile).gold));
    kit::sized(kit::image(tile, "coin", kit::coinSprite()), Vec2(28));
    panels.Park_WinCollect = rectOf(reward);

    Node& buttons = kit::pin(
        kit::buttonRow(
            won, {{"next", icons::flag, "مرحلهٔ بعد", command(level, Gameplay_LevelManager::parkNext), kit::Primary},
                  {"garage", icons::garage, "گاراژ", command(level, Gameplay_LevelManager::parkToGarage)}}),
        anchor::bottom, {0, 16}, {380, kit::controlHeight});
    level.ParkNextLevel_Btn = *buttons.find("next");
    panels.Park_WinNextLvlBtn = rectOf(*buttons.find("next"));
    panels.Park_WinToGarageBtn = rectOf(*buttons.find("garage"));
}

void buildLostPart(LegacyDrive& drive, Node& box) {
    Gameplay_LevelManager& level = drive.level;
    GameAnimationManager& panels = drive.panels;
    Node& lost = kit::stretch(kit::area(box, "lost"));
    level.ListOfUI[legacyPanel::parkingLost] = lost;

    panels.Park_LoseLogoBg =
        kit::place(kit::image(lost, "glow", Sprite::circle(), withAlpha(rgb(metals::lost.light), 0.16f)),
                   anchor::center, emblemPlace, Vec2(104))
            .rect();
    panels.Park_LoseLogo =
        kit::place(kit::image(lost, "flags", medalArt("flags", metals::lost)), anchor::center, emblemPlace, Vec2(92))
            .rect();
    kit::pin(kit::title(lost, "title", "این بار نشد!"), anchor::top, {0, -112}, {300, 30});
    kit::pin(kit::note(lost, "hint", "هر تلاش دوباره یک تایر می‌خواهد."), anchor::bottom,
             {0, 80}, {380, 22});

    Node& buttons = kit::pin(
        kit::buttonRow(lost, {{"restart", icons::restart, "تلاش دوباره",
                               command(level, Gameplay_LevelManager::parkRestart), kit::Primary},
                              {"garage", icons::garage, "گاراژ", command(level, Gameplay_LevelManager::parkToGarage)}}),
        anchor::bottom, {0, 16}, {380, kit::controlHeight});
    panels.Park_LoseRestartBtn = rectOf(*buttons.find("restart"));
    panels.Park_LoseToGarageBtn = rectOf(*buttons.find("garage"));
}

}  // namespace

SceneBuild buildLegacyParkingLayouts(LegacyDrive& drive) {
    Gameplay_LevelManager& level = drive.level;
    level.PlayerPark_Prefab = {"parkSensor", [](Node& sensor) { buildCarSensor(sensor, parkSensorTag, "Gps_Arroow"); }};
    Node& lots = drive.root.addChild("parking");
    const int count = static_cast<int>(LegacyLevels::load().parking.size());
    for (int n = 0; n < count; ++n) {
        auto& layout = lots.addChild(fmt::format("level{}", n + 1)).add<Park_Setup>();
        layout.GPLvlManager = level;
        layout.node().hide();
        // Next runs in the same scene, so a level that is advanced to builds its place then.
        layout.buildPlace = [number = n + 1](Park_Setup& setup) {
            for (SceneBuild build = buildPlace(setup, number); build.step();) {
            }
        };
        level.Park_Levels_Setup.push_back(layout);
    }
    const int chosen = prefs().get(keys::legacy::currentParkingLevel);
    if (prefs().get(keys::gameMode) != GameMode::Parking || chosen < 0 || chosen >= count) co_return;

    Park_Setup& layout = *level.Park_Levels_Setup[chosen];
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
    buildHoldPanel(drive);
}

void buildLegacyParkingResults(LegacyDrive& drive) {
    Gameplay_LevelManager& level = drive.level;
    GameAnimationManager& panels = drive.panels;
    Node& root = kit::area(drive.menuLayer, "parkingResults");
    root.hide();
    level.ListOfUI[legacyPanel::parkingResults] = root;
    panels.ParkFinish_MenuBg = kit::shade(root, "shade");

    // Tall enough for the emblem and the reward where the animations bring them.
    Node& box = kit::place(kit::panel(root, "panel"), anchor::center, Vec2(0), {420, 360});
    box.get<Image>()->setAlpha(1);
    const kit::Palette& palette = kit::paletteOf(box);
    Node& facts = kit::pin(kit::row(box, "facts", {.spacing = 8}), anchor::top, {0, -180}, {380, 42});
    level.ParkEndPlayerTime_Txt = fact(facts, "time", "زمان", palette.text);
    level.ParkEndPlayerColl_Txt = fact(facts, "collisions", "برخورد", palette.text);
    panels.Park_PlayerTime = rectOf(*facts.find("time"));
    panels.Park_PlayerCollision = rectOf(*facts.find("collisions"));

    buildWonPart(drive, box);
    buildLostPart(drive, box);
}

}  // namespace qv
