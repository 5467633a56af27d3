// The screen that follows a parking level, with a cup or without.
#include "driving/parking/parking_ui_manager.h"
#include "scenes/driving/driving_parts.h"
#include "scenes/driving/results_frame.h"
#include "scenes/kit/kit.h"

namespace qv {
namespace {

// The form that a template needs, with the node as its one argument; the size of the cups is fixed
// here.
void buildLargeCupRow(Node& node) {
    buildCupRow(node, 1.5f);
    kit::grow(node);
}

// Fills the middle of the screen: the row for the cups, the tiles for time and collisions, and the
// prize. The cup row stays empty here; ParkCupRank_Prefab is the recipe for what goes in it.
void buildPanel(Node& panel, ParkingUI_Manager& results) {
    results.ParkCupRanks_Parrent = kit::sized(kit::row(panel, "cups", {.spacing = 6}), {0, 48});
    results.ParkCupRank_Prefab = {"cup", buildLargeCupRow};

    Node& tiles = kit::grow(kit::row(panel, "tiles", {.spacing = 6}));
    results.ParkTimer_txt = kit::grow(kit::title(resultsTile(tiles, "time", "زمان"), "value").setSize(26));
    results.ParkCollision_txt = kit::grow(kit::title(resultsTile(tiles, "collisions", "برخورد"), "value").setSize(26));

    Node& reward = resultsTile(panel, "prize", "جایزه");
    // The whole tile is handed over besides its text, so the prize can be treated as one piece,
    // coin and caption included.
    results.RiwardItem = reward;
    results.RiwardTitle_txt = kit::grow(kit::title(reward, "value").setSize(28).setColor(kit::paletteOf(panel).gold));
    kit::sized(kit::image(reward, "coin", kit::coinSprite()), Vec2(40));
}

// Hands the animation manager the pieces that it moves or fades. They come from two places: what
// buildResultsFrame() returned, and the icons that it left in `decor`. Those icons are
// dereferenced here, so the frame must have been built before.
void animate(GPlayAnimation_Manager& panels, const ResultsFrame& frame, const ResultsDecor& decor) {
    panels.ParkingFinish_Menu = frame.root;
    panels.ParkingFinishMenu_BlackBG = frame.shade;
    panels.ParkingFinishMenu_BlackBG2 = frame.glow;
    panels.ParkingFinish_RightRobon = frame.rightRibbon;
    panels.ParkingFinish_TitleIcon = decor.TitleState_Icon->rect();
    panels.ParkingFinish_Light1 = decor.Light1_Icon->rect();
    panels.ParkingFinish_Light2 = decor.Light2_Icon->rect();
    panels.ParkingFinish_Light3 = decor.Light3_Icon->rect();
    panels.ParkingFinish_RaceState = rectOf(frame.panel);
    panels.ParkingFinish_LeftRobon = decor.LeftRobon_Icon->rect();
    panels.ParkingFinish_LeftRobonLight = decor.LeftRobonLight_Icon->rect();
    panels.ParkingFinish_LeftRobonCup = frame.cup;
    panels.ParkingFinish_ToGarage_Btn = frame.garage.rect();
    panels.ParkingFinish_RestartLevel_Btn = frame.restart.rect();
    panels.ParkingFinish_NextLevel_Btn = frame.next.rect();
}

}  // namespace

// The order counts: the component first, because the frame fills in its icons and its buttons call
// it; then the frame; then the panel's contents; and the animation last, as it collects parts of
// them all.
void buildParkingResults(DrivingScene& scene) {
    auto& results = scene.hub.node().add<ParkingUI_Manager>();
    results.GPlayLvlM_Script = scene.level;
    // Runs from the worst outcome to the best: lost, bronze, silver, gold. That is the reverse of
    // metals::podium, which begins with gold, so the two can't share an index.
    results.ListOF_ParkingUI = {
        resultsLook("این بار نشد!", "flags", metals::lost), resultsLook("جام برنز!", "cup", metals::bronze),
        resultsLook("جام نقره!", "cup", metals::silver), resultsLook("جام طلا!", "cup", metals::gold)};
    scene.level.ParkingUIM_Script = results;

    // Holds the component by reference, which suits buttons that are pressed long after this
    // function has returned: the component belongs to the hub's node and not to this call.
    const auto command = [&results](ResultsCommand id) { results.ParkingFinalUIBtns_Manager(id); };
    const ResultsFrame frame = buildResultsFrame(scene.canvas, "parkingResults", results, command);
    results.RestartLvl_Btn = frame.restart.node();
    results.NextLvl_Btn = frame.next.node();
    // Written once, while the screen is built, so a later change of restartTires would not show on
    // the button.
    frame.restartTires.setText(std::to_string(results.restartTires));
    // With no place to show below it, the cup has the ribbon to itself.
    frame.cup.place(anchor::topLeft, {204, -212}, Vec2(200));
    buildPanel(frame.panel, results);
    // `results` is passed as the decor as well, since it carries the icons that the frame has set.
    animate(scene.panels, frame, results);
}

}  // namespace qv
