// The older drive's race screens: the panel with the clock, the lap and the ranking, the countdown, and the results
// with their won and lost panels.
#include <cmath>
#include <numbers>

#include "engine/ui/follower.h"
#include "legacy/driving/gameplay_level_manager.h"
#include "scenes/legacy_drive/legacy_drive.h"
#include "scenes/shared/racer_name.h"

namespace qv {
namespace {

constexpr float rowHeight = 20;
constexpr float countdownHeight = 28;  ///< Of the numbers' middle over the screen's: below four rows of the ranking.

Node& pane(Node& node, float radius, float alpha = 0.72f) {
    node.add<Image>(Sprite::rounded(radius), withAlpha(kit::paletteOf(node).panel, alpha));
    node.add<KeptClearOfFollowers>();
    return node;
}

/// The digits start at the left, so that a running clock does not tremble.
Label& readout(Node& column, std::string name, Icon icon) {
    Node& plate = pane(kit::sized(kit::area(column, std::move(name)), {0, 28}), 8);
    kit::pin(kit::icon(plate, "icon", icon, 17).setColor(kit::paletteOf(plate).accent), anchor::left, {6, 0}, Vec2(17));
    return kit::stretch(kit::label(plate, "value").setBold().setAlignment(anchor::left), {28, 0, 2, 0});
}

/// The place stands at the right, where a Persian list begins.
void buildRankingRow(Node& node) {
    const kit::Palette& palette = kit::paletteOf(node);
    kit::sized(node, {0, rowHeight});
    auto& row = node.add<PlayerPosition_input>();
    row.Bg_Image = node.add<Image>(Sprite::rounded(6), withAlpha(palette.panel, 0.72f));
    node.add<KeptClearOfFollowers>();
    Image& disc = kit::dock(kit::image(node, "disc", Sprite::circle(), withAlpha(palette.text, 0.9f)), Side::Right,
                            rowHeight - 4, {0, 2, 2, 2});
    row.PlayerPosTxt = kit::stretch(kit::label(disc, "place").setSize(11).setBold().setColor(palette.ink));
    row.PlayerNameTxt =
        kit::stretch(racerName(kit::label(node, "name").setSize(11).setAlignment(anchor::right)), {6, 0, 22, 0});
}

/// Rays that turn slowly behind the countdown.
Sprite raysPicture() {
    std::string rays;
    constexpr int count = 14;
    for (int i = 0; i < count; ++i) {
        const double from = 2 * std::numbers::pi * i / count, to = from + std::numbers::pi / count;
        rays += fmt::format("M0 0 L{:.1f} {:.1f} L{:.1f} {:.1f} Z ", 100 * std::cos(from), 100 * std::sin(from),
                            100 * std::cos(to), 100 * std::sin(to));
    }
    return Sprite::fromSvg(fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-100 -100 200 200" width="256" height="256">)svg"
        R"svg(<defs><radialGradient id="fade"><stop offset="0.2" stop-color="#fff" stop-opacity="0.9"/>)svg"
        R"svg(<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient></defs>)svg"
        R"svg(<path d="{}" fill="url(#fade)"/></svg>)svg",
        rays));
}

void buildCountdown(LegacyDrive& drive) {
    Gameplay_LevelManager& level = drive.level;
    // Behind the numbers, so built before them.
    Image& rays = kit::place(kit::image(drive.hudLayer, "countdownRays", raysPicture(),
                                        withAlpha(kit::paletteOf(drive.hudLayer).gold, 0.55f)),
                             anchor::center, {0, countdownHeight}, Vec2(230));
    rays.node().hide();
    level.RaceBgEffect = rays.node();
    std::array<Ref<Rect>, 3> numbers;
    // Lower than in the newer drive, clear of the ranking.
    level.RaceStartAnimation = kit::place(buildCountdownNumbers(drive.hudLayer, numbers), anchor::center,
                                          {0, countdownHeight - 128}, {800, 450});
    level.RaceNumOne = numbers[0];
    level.RaceNumTwo = numbers[1];
    level.RaceNumThree = numbers[2];
}

// The results. Each part stands at its shown place, to which the animation manager brings it: the emblem above the
// middle, the time and the place below it, the reward under them and the buttons at the bottom. The places are on an
// 800 x 450 stage in the middle of the screen, so that a taller screen keeps them apart.

constexpr Vec2 stageSize{800, 450};

Node& stage(LegacyDrive& drive, std::string name) {
    Node& root = kit::place(kit::area(drive.menuLayer, std::move(name)), anchor::center, Vec2(0), stageSize);
    root.hide();
    return root;
}

struct Ending {
    Node& root;
    Rect &logo, &logoBg;
};

Ending ending(LegacyDrive& drive, std::string name, Icon emblem, Text heading, Color color) {
    Node& root = stage(drive, std::move(name));
    const Vec2 place = drive.panels.places.raceEmblem.shown;
    Node& logoBg = kit::place(kit::area(root, "emblem"), anchor::center, place, Vec2(76));
    logoBg.add<Image>(Sprite::circle(), withAlpha(color, 0.22f));
    logoBg.add<Image>(Sprite::ring(3), color);
    Label& logo = kit::place(kit::icon(root, "icon", emblem, 40).setColor(color), anchor::center, place, Vec2(44));
    kit::place(kit::title(root, "title", std::move(heading)).setSize(26).setShadow().setColor(color), anchor::center,
               {0, 62}, {300, 34});
    return {root, logo.rect(), rectOf(logoBg)};
}

Rect& button(Node& root, kit::ButtonSpec spec, const Travel& travel) {
    return kit::place(rectOf(kit::button(root, std::move(spec)).node()), anchor::bottom, travel.shown,
                      {170, kit::controlHeight});
}

/// A figure of the results: its caption over its value.
Label& tile(Node& root, std::string name, Icon icon, Text caption, const Travel& travel) {
    const kit::Palette& palette = kit::paletteOf(root);
    Node& card = kit::place(kit::card(root, std::move(name)), anchor::top, travel.shown, {130, 58});
    card.get<Image>()->setColor(withAlpha(palette.panel, 0.95f));
    Node& heading = kit::pin(kit::row(card, "heading", {.spacing = 4, .align = 0.5f}), anchor::top, {0, -4}, {0, 20});
    kit::icon(heading, "icon", icon, 15).setColor(palette.selection);
    kit::sized(kit::note(heading, "caption", std::move(caption)), {80, 20});
    return kit::pin(kit::title(card, "value").setSize(21), anchor::bottom, {0, 4}, {122, 30});
}

void buildSummary(LegacyDrive& drive) {
    Gameplay_LevelManager& level = drive.level;
    GameAnimationManager& panels = drive.panels;
    Node& root = stage(drive, "raceResults");
    // Over the whole screen, whatever its shape.
    panels.RaceFinish_MenuBg = kit::shade(root, "shade");
    kit::stretch(panels.RaceFinish_MenuBg->node(), Insets(-stageSize.x));
    // A restart refused for want of tyres leaves the race running under the results: its names stay behind them.
    panels.RaceFinish_MenuBg->node().add<KeptClearOfFollowers>();
    level.Final_PlayerPositionTxt = tile(root, "position", icons::podium, "رتبه", panels.places.racePosition);
    level.Final_PlayerTimeTxt = tile(root, "time", icons::timer, "زمان", panels.places.raceTime);
    panels.Race_PlayerPosition = rectOf(*root.find("position"));
    panels.Race_PlayerTime = rectOf(*root.find("time"));

    const kit::Palette& palette = kit::paletteOf(root);
    Node& reward = kit::place(kit::card(root, "reward"), anchor::center, panels.places.raceReward.shown, {270, 40});
    reward.get<Image>()->setColor(withAlpha(palette.gold, 0.16f));
    Node& line = kit::stretch(kit::row(reward, "line", {.spacing = 8, .padding = {14, 0}, .align = 0.5f}));
    kit::sized(kit::label(line, "caption", "جایزه"), {60, 30}).setAlignment(anchor::right);
    kit::sized(kit::image(line, "coin", kit::coinSprite()), Vec2(24));
    level.Final_PlayerRiwardTxt = kit::sized(kit::title(line, "value").setColor(palette.gold), {110, 30});
    level.Final_PlayerRiwardTxt->setAlignment(anchor::left);
    panels.Race_WinCollect = rectOf(reward);
    level.ListOfUI[legacyPanel::raceResults] = root;
}

/// The boss's car, which the won panel shows after the chapter's last race.
Node& buildBossReward(Node& root) {
    const kit::Palette& palette = kit::paletteOf(root);
    Node& prize = kit::place(kit::card(root, "bossCar"), anchor::center, {0, -143}, {300, 38});
    prize.get<Image>()->setColor(withAlpha(palette.gold, 0.18f));
    kit::pin(kit::image(prize, "car"), anchor::left, {8, 0}, {60, 34});
    kit::pin(kit::note(prize, "caption", "جایزه رئیس").setColor(palette.gold), anchor::right, {-12, 0}, {78, 30})
        .setAlignment(anchor::right);
    kit::pin(kit::label(prize, "name").setBold(), anchor::left, {76, 0}, {126, 30}).setAlignment(anchor::right);
    prize.hide();
    return prize;
}

}  // namespace

/// At the top in the middle, between the controls of the two corners and below the top row of the car's features: the
/// ranking two abreast, and the clock and the lap beside it.
void buildLegacyRaceHud(LegacyDrive& drive) {
    Gameplay_LevelManager& level = drive.level;
    constexpr float rowWidth = 136, readoutWidth = 96, gap = 4;
    constexpr int mostRows = 4;
    const Vec2 size{2 * rowWidth + 2 * gap + readoutWidth, mostRows * (rowHeight + 2)};
    Node& panel = kit::pin(kit::area(drive.hudLayer, "race"), anchor::top, {-4, -52}, size);
    panel.hide();
    Node& ranking =
        kit::dock(kit::grid(panel, "ranking", {rowWidth, rowHeight}, {.spacing = 2}), Side::Right, 2 * rowWidth + gap);
    level.PlayerPositionS_Parrent = ranking;
    level.PlayerPosition_Prefab = {"rank", buildRankingRow};
    Node& readouts = kit::dock(kit::column(panel, "readouts", {.spacing = 2}), Side::Left, readoutWidth);
    level.RaceTimer_Text = readout(readouts, "clock", icons::timer);
    level.RaceLaps_Text = readout(readouts, "laps", icons::flag);
    level.PlayerCarColor = withAlpha(rgb(0x2c74c9), 0.92f);
    level.AICarColor = withAlpha(kit::paletteOf(panel).panel, 0.72f);
    level.ListOfUI[legacyPanel::raceHud] = panel;
    buildCountdown(drive);
}

void buildLegacyRaceResults(LegacyDrive& drive) {
    Gameplay_LevelManager& level = drive.level;
    GameAnimationManager& panels = drive.panels;
    GameplayManager& hub = drive.hub;
    const kit::Palette& palette = kit::paletteOf(drive.menuLayer);
    buildSummary(drive);

    const Ending won = ending(drive, "raceWon", icons::trophy, "برنده شدی!", palette.gold);
    level.Final_RiwardCar = buildBossReward(won.root);
    panels.Race_WinLogo = won.logo;
    panels.Race_WinLogoBg = won.logoBg;
    panels.Race_WinToGarageBtn =
        button(won.root, {"garage", icons::garage, "گاراژ", [&hub] { hub.leaveToGarage(); }, kit::Primary},
               panels.places.raceWonGarage);
    level.ListOfUI[legacyPanel::raceWon] = won.root;

    const Ending lost = ending(drive, "raceLost", icons::flag, "این بار نشد!", palette.bad);
    panels.Race_LoseLogo = lost.logo;
    panels.Race_LoseLogoBg = lost.logoBg;
    panels.Race_LoseRestartBtn =
        button(lost.root, {"restart", icons::restart, "دوباره", [&level] { level.RestartStoryRace(); }, kit::Primary},
               panels.places.raceLostRestart);
    panels.Race_LoseToGarageBtn = button(lost.root, {"garage", icons::garage, "گاراژ", [&hub] { hub.leaveToGarage(); }},
                                         panels.places.raceLostGarage);
    level.ListOfUI[legacyPanel::raceLost] = lost.root;
}

}  // namespace qv
