// What the top of the screen tells during a race, a parking level and a test drive.
#include "driving/parking/park_cup_time_input.h"
#include "driving/race/ranking_rows.h"
#include "engine/ui/follower.h"
#include "scenes/driving/driving_parts.h"
#include "scenes/driving/medal_art.h"
#include "scenes/driving/state_readouts.h"
#include "scenes/kit/kit.h"
#include "scenes/shared/racer_name.h"

namespace qv {
namespace {

constexpr float rowHeight = 18, panelHeight = 160;

struct StatePanel {
    Node &root, &list, &readouts;
};

// A list at the left and readouts at the right. The gap is what the two docked columns leave free:
// a list of 124 makes 124 + 4 + 96 = 224 in all. The root starts hidden.
StatePanel statePanel(Node& canvas, std::string name, float listWidth) {
    constexpr float readoutWidth = 96, gap = 4;
    const Vec2 size{listWidth + gap + readoutWidth, panelHeight};
    Node& root = kit::place(kit::area(canvas, std::move(name)), anchor::topLeft, Vec2(0), size);
    root.hide();
    return {root, kit::dock(kit::column(root, "list", {.spacing = 2}), Side::Left, listWidth),
            kit::dock(kit::column(root, "readouts", {.spacing = 2}), Side::Right, readoutWidth)};
}

// Builds one line of the running order from the node that the list's prefab hands in. statePane()
// returns that same node, so the component lands on the row itself.
void buildRankingRow(Node& node) {
    const Color ink = kit::paletteOf(node).ink;
    auto& row = statePane(kit::sized(node, {0, rowHeight}), 5).add<RacerPositionBtn_Input>();
    // The plate's 25 units are used up exactly: margin 2 and digit 10 from the left, ending 12 and
    // margin 1 from the right. A larger digit needs a wider plate.
    row.Bg_Image = kit::dock(kit::image(node, "plate", Sprite::rounded(5)), Side::Left, 25);
    row.RacerID_txt =
        kit::dock(kit::label(*row.Bg_Image, "place").setSize(12).setBold().setColor(ink), Side::Left, 10, {2, 0, 0, 0});
    row.RacerIDType_txt =
        kit::dock(kit::label(*row.Bg_Image, "ending").setSize(9).setColor(ink), Side::Right, 12, {0, 0, 1, 0});
    // The margins follow the neighbours: the plate's 25 plus 4 at the left, the cup's 14 plus its
    // offset of 2 at the right.
    row.RacerName_txt =
        kit::stretch(racerName(kit::label(node, "name").setSize(11).setAlignment(anchor::left)), {29, 0, 16, 0});
    row.PositionBg_Image = kit::pin(kit::image(node, "cup"), anchor::right, {-2, 0}, Vec2(14));
    // Index 0 holds the cup for first place, so the list is read with the place less one.
    for (int place = 0; place < podiumPlaces; ++place)
        row.PositionBgList[place] = medalArt("cup", metals::podium[place]);
    row.GoldColor = rgb(metals::gold.middle);
    row.SilverColor = rgb(metals::silver.middle);
    row.BronzeColor = rgb(metals::bronze.middle);
}

// Builds the notice with a progress bar for the wait on a parking spot, and leaves it hidden for
// the level to show.
void buildParkingWait(DrivingScene& scene) {
    const kit::Palette& palette = kit::paletteOf(scene.canvas);
    Node& panel = statePane(kit::pin(kit::area(scene.canvas, "parkingWait"), anchor::top, {0, -108}, {212, 56}), 14);
    kit::pin(kit::icon(panel, "icon", icons::parking, 34).setColor(palette.selection), anchor::right, {-10, 0},
             Vec2(36));
    // The right margin of 54 clears the icon, which takes 10 + 36 = 46 units there, and leaves 8
    // between them. The bar below uses the same margin.
    kit::dock(kit::label(panel, "caption", "همین‌جا بمان!").setBold(), Side::Top, 26, {14, 5, 54, 0});
    Image& fill = kit::progressBar(panel, "bar");
    // progressBar() returns the moving fill. The frame around it is what gets docked, while the
    // level receives the fill to change its amount.
    kit::dock(kit::frameOf(fill), Side::Bottom, 10, {14, 0, 54, 11});
    scene.level.ParkDelay_FillAmount = fill;
    scene.level.ParkDelayScreen = panel;
    panel.hide();
}

}  // namespace

// Returns the node it was given, so the call can be wrapped around sizing and followed by add().
// Call it once for each node, as every call adds another background image and marker.
Node& statePane(Node& node, float radius) {
    node.add<Image>(Sprite::rounded(radius), withAlpha(kit::paletteOf(node).panel, 0.72f));
    node.add<KeptClearOfFollowers>();
    return node;
}

// The icon ends at 6 + 17 = 23, and the value starts at 28. Without `text` the value stays empty
// until someone writes to the returned label.
Label& stateReadout(Node& column, std::string name, Icon icon, Text text) {
    Node& plate = statePane(kit::sized(kit::area(column, std::move(name)), {0, 28}), 8);
    kit::pin(kit::icon(plate, "icon", icon, 17).setColor(kit::paletteOf(plate).accent), anchor::left, {6, 0}, Vec2(17));
    return kit::stretch(kit::label(plate, "value", std::move(text)).setBold().setAlignment(anchor::left),
                        {28, 0, 2, 0});
}

// `scale` enlarges the row's height, cup and text together. At 1 the cup ends at 6 + 20 = 26,
// where the time begins; at 1.5 the row is 42 high and the time begins at 39. The corner radius
// and the margin of 2 stay fixed.
void buildCupRow(Node& node, float scale) {
    auto& row = statePane(kit::sized(node, {0, 28 * scale}), 8).add<ParkCupTime_Input>();
    // This outline is a second image on the node, above the translucent background from
    // statePane(). Tinting it changes the border and leaves the background alone.
    row.CupBg_Image = node.add<Image>(Sprite::outline(8, 1.2f * scale));
    row.CupIcon = kit::pin(kit::image(node, "cup"), anchor::left, {6 * scale, 0}, Vec2(20 * scale));
    row.CupTimer_Txt = kit::stretch(kit::label(node, "time").setSize(13 * scale), {26 * scale, 0, 2, 0});
    // Every row carries the colours and pictures of all three medals, so one prefab serves each of
    // them and the row picks its own.
    row.GoldColor = rgb(metals::gold.middle);
    row.SilverColor = rgb(metals::silver.middle);
    row.BronzeColor = rgb(metals::bronze.middle);
    row.GoldIcon = medalArt("cup", metals::gold);
    row.SilverIcon = medalArt("cup", metals::silver);
    row.BronzeIcon = medalArt("cup", metals::bronze);
}

// The animation manager gets the root to move in and out, while the level gets the list, its row
// prefab and the labels to write to.
void buildRaceState(DrivingScene& scene) {
    const StatePanel panel = statePanel(scene.canvas, "raceState", 124);
    scene.panels.RacingState_Menu = rectOf(panel.root);
    scene.level.PlayerPositionS_Parrent = panel.list;
    scene.level.PlayerPosition_Prefab = {"rank", buildRankingRow};
    scene.level.RaceTimer_Txt = stateReadout(panel.readouts, "clock", icons::timer);
    scene.level.RaceLaps_Txt = stateReadout(panel.readouts, "laps", icons::flag);
}

void buildParkingState(DrivingScene& scene) {
    const StatePanel panel = statePanel(scene.canvas, "parkingState", 92);
    scene.panels.ParkingState_Menu = rectOf(panel.root);
    scene.level.ParkCupTimes_Parrent = panel.list;
    // A prefab builder takes just the node, so the lambda fixes the scale at 1.
    scene.level.ParkCupTime_Prefab = {"cup", [](Node& row) { buildCupRow(row, 1); }};
    scene.level.ParkTimer_Txt = stateReadout(panel.readouts, "clock", icons::timer);
    scene.level.ParkDistance_Txt = stateReadout(panel.readouts, "distance", icons::parking);
    scene.level.ParkCollision_Txt = stateReadout(panel.readouts, "collisions", icons::warning);
    buildParkingWait(scene);
}

// Heights add up to the panel's 50: heading 20, spacing 2, clock 28. The level shows and hides
// this panel itself; it is not handed to the animation manager.
void buildTestDriveClock(DrivingScene& scene) {
    Node& panel = kit::pin(kit::column(scene.canvas, "testDrive", {.spacing = 2}), anchor::top, {0, -8}, {104, 50});
    Node& heading = statePane(kit::sized(kit::area(panel, "heading"), {0, 20}), 8);
    kit::label(heading, "caption", "رانندگی آزمایشی").setSize(kit::smallSize);
    scene.level.FreeDriveTimer_Txt = stateReadout(panel, "clock", icons::timer);
    scene.level.FreeDriveMode_Menu = panel;
    panel.hide();
}

}  // namespace qv
