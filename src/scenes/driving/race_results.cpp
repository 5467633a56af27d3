// The screen that follows a race, won or lost.
#include "driving/race/racing_ui_manager.h"
#include "driving/race/ranking_rows.h"
#include "scenes/driving/driving_parts.h"
#include "scenes/driving/results_frame.h"
#include "scenes/kit/kit.h"
#include "scenes/shared/racer_name.h"

namespace qv {
namespace {

// Builder of the list's prefab: the node it receives becomes the row. Offsets count from the right
// edge: the ending takes 8 to 31, the digit 32 to 50 and the avatar 62 to 94. The name's right
// margin of 104 keeps it clear of them all, so widening one of these means moving the others.
void buildPodiumRow(Node& node) {
    const kit::Palette& palette = kit::paletteOf(node);
    kit::surface(kit::sized(node, {0, 40}), withAlpha(palette.raised, 0.6f), kit::controlRadius);
    auto& row = node.add<RaceRankItem_Input>();
    row.PositionID_Txt = kit::pin(kit::title(node, "place").setSize(26), anchor::right, {-32, -1}, {18, 40});
    row.PositionIDType_Txt =
        kit::pin(kit::label(node, "ending").setBold().setAlignment(anchor::left), anchor::right, {-8, 3}, {23, 24});
    row.avatar = kit::pin(kit::image(node, "avatar"), anchor::right, {-62, 0}, Vec2(32));
    row.PlayerName_Txt = kit::stretch(
        racerName(kit::label(node, "name").setSize(17).setBold().setAlignment(anchor::right)), {12, 0, 104, 0});

    row.ListOF_Colors[row.opponentColor] = palette.text;
    row.ListOF_Colors[row.playerColor] = palette.good;
    for (int place = 0; place < podiumPlaces; ++place) {
        // `numberColors` and `endingColors` are the starts of two runs of podiumPlaces entries
        // each. Place counts from 0, so first place reads its digit's colour at numberColors + 0.
        row.ListOF_Colors[row.numberColors + place] = rgb(metals::podium[place].middle);
        row.ListOF_Colors[row.endingColors + place] = rgb(metals::podium[place].dark);
    }
}

// Fills the empty panel of the frame from top to bottom. The podium list grows into whatever
// height the row of tiles, fixed at 56, leaves over.
void buildPanel(Node& panel, RacingUI_Manager& results) {
    results.PlayerPositionS_Parrent = kit::grow(kit::column(panel, "podium", {.spacing = 4, .align = 0.5f}));
    results.PlayerPosition_Prefab = {"row", buildPodiumRow};

    Node& tiles = kit::sized(kit::row(panel, "tiles", {.spacing = 6}), {0, 56});
    results.RaceTimer_txt = kit::grow(kit::title(resultsTile(tiles, "time", "زمان"), "value"));
    // resultsTile() has already made the tile grow; this call gives it a larger share, since it
    // holds a title and pictures side by side.
    Node& reward = kit::grow(resultsTile(tiles, "reward", "جایزه"), 1.6f);
    results.RiwardItem = reward;
    results.RiwardTitle_txt = kit::grow(kit::title(reward, "value").setSize(19).setColor(kit::paletteOf(panel).gold));
    results.RiwardCoinItem_Icon = kit::sized(kit::image(reward, "coin", kit::coinSprite()), Vec2(36));
    // The box and the car start without a texture, because which one is won is not known while the
    // scene is built. The coin gets its sprite here.
    results.RiwardBoxItem_Icon = kit::sized(kit::image(reward, "box", TexturePtr()), Vec2(48));
    results.RiwardCarItem_Icon = kit::sized(kit::image(reward, "car", TexturePtr()), {80, 52});
}

// Builds the large digit and its ending. In a width of 130 the digit takes 72 from the left and
// the ending 56 from the right, which leaves 2 between them. The returned rect lets the animation
// move both as one.
Rect& buildPlace(Node& stage, RacingUI_Manager& results) {
    Node& place = kit::place(kit::area(stage, "finish"), anchor::topLeft, {182, -292}, {130, 130});
    results.PositionID_Txt =
        kit::dock(kit::title(place, "place").setSize(96).setShadow().setAlignment(anchor::right), Side::Left, 72);
    results.PositionIDType_Txt =
        kit::pin(kit::title(place, "ending").setSize(36).setShadow().setAlignment(anchor::left), anchor::right, {0, 18},
                 {56, 56});
    return rectOf(place);
}

// Adds two plain colours of the same metal to the shared look, so that texts can match its
// pictures.
RacingUI_Input look(Text title, std::string_view emblem, const Metal& metal) {
    return {resultsLook(std::move(title), emblem, metal), rgb(metal.light), rgb(metal.middle)};
}

// Hands the animation manager the rects it moves. Call it after buildResultsFrame(), which sets
// the decor pictures that are dereferenced here.
void animate(GPlayAnimation_Manager& panels, const ResultsFrame& frame, const ResultsDecor& decor) {
    panels.RacingFinish_Menu = frame.root;
    panels.RacingFinishMenu_BlackBG = frame.shade;
    panels.RacingFinishMenu_BlackBG2 = frame.glow;
    panels.RacingFinish_RightRobon = frame.rightRibbon;
    panels.RacingFinish_TitleIcon = decor.TitleState_Icon->rect();
    panels.RacingFinish_Light1 = decor.Light1_Icon->rect();
    panels.RacingFinish_Light2 = decor.Light2_Icon->rect();
    panels.RacingFinish_Light3 = decor.Light3_Icon->rect();
    panels.RacingFinish_RaceState = rectOf(frame.panel);
    panels.RacingFinish_LeftRobon = decor.LeftRobon_Icon->rect();
    panels.RacingFinish_LeftRobonLight = decor.LeftRobonLight_Icon->rect();
    panels.RacingFinish_LeftRobonCup = frame.cup;
    panels.RacingFinish_ToGarage_Btn = frame.garage.rect();
    panels.RacingFinish_RestartLevel_Btn = frame.restart.rect();
    panels.RacingFinish_NextLevel_Btn = frame.next.rect();
}

}  // namespace

// The frame comes first, because the panel, the place and the animation all build on its nodes.
// The manager component sits on the hub's node, not in the hidden screen.
void buildRaceResults(DrivingScene& scene) {
    auto& results = scene.hub.node().add<RacingUI_Manager>();
    results.GPlayLvlM_Script = scene.level;
    // The won look comes first and the lost one second. The entries are told apart by position
    // alone, so keep the order.
    results.ListOF_RacingUI = {look("برنده شدی!", "cup", metals::gold), look("این بار نشد!", "flags", metals::lost)};
    scene.level.RacingUIM_Script = results;
    scene.level.ListOf_RiwardBox = riwardBoxes();

    // `results` is passed twice: as the decor to fill in, and by reference inside the button
    // callback. The component therefore has to live as long as the buttons do.
    const ResultsFrame frame = buildResultsFrame(
        scene.canvas, "results", results, [&results](ResultsCommand id) { results.RacingFinalUIBtns_Manager(id); });
    results.RestartLvl_Btn = frame.restart.node();
    results.restartTires = frame.restartTires;
    results.NextLvl_Btn = frame.next.node();
    buildPanel(frame.panel, results);
    scene.panels.RacingFinish_LeftRobonPosID = buildPlace(frame.stage, results);
    animate(scene.panels, frame, results);
}

}  // namespace qv
