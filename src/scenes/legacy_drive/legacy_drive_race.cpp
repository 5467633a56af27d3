// The older drive's race screens: the panel with the clock, the lap and the ranking, the countdown, and the results
// with their won and lost panels.
#include <cmath>
#include <numbers>

#include "legacy/driving/gameplay_level_manager.h"
#include "scenes/legacy_drive/legacy_drive.h"

namespace qv {
namespace {

constexpr float rowHeight = 20;

Node& pane(Node& node, float radius, float alpha = 0.72f) {
    node.add<Image>(Sprite::rounded(radius), withAlpha(kit::paletteOf(node).panel, alpha));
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
    Image& disc = kit::dock(kit::image(node, "disc", Sprite::circle(), withAlpha(palette.text, 0.9f)), Side::Right,
                            rowHeight - 4, {0, 2, 2, 2});
    row.PlayerPosTxt = kit::stretch(kit::label(disc, "place").setSize(11).setBold().setColor(palette.ink));
    row.PlayerNameTxt = kit::stretch(kit::label(node, "name").setSize(11).setAlignment(anchor::right), {6, 0, 22, 0});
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
                             anchor::center, {0, 128}, Vec2(230));
    rays.node().hide();
    level.RaceBgEffect = rays.node();
    std::array<Ref<Rect>, 3> numbers;
    level.RaceStartAnimation = buildCountdownNumbers(drive.hudLayer, numbers);
    level.RaceNumOne = numbers[0];
    level.RaceNumTwo = numbers[1];
    level.RaceNumThree = numbers[2];
}

// The results

struct Ending {
    Node &root, &logo, &logoBg;
};

/// A panel of the results, over the screen that they share: a ribboned emblem above it, and its buttons below.
Ending ending(LegacyDrive& drive, std::string name, Icon emblem, Text heading, Color color) {
    Node& root = kit::area(drive.menuLayer, std::move(name));
    root.hide();
    Node& logoBg = kit::place(kit::area(root, "emblem"), anchor::center, {0, 160}, Vec2(76));
    logoBg.add<Image>(Sprite::circle(), withAlpha(color, 0.22f));
    logoBg.add<Image>(Sprite::ring(3), color);
    kit::place(kit::icon(logoBg, "icon", emblem, 40).setColor(color), anchor::center, Vec2(0), Vec2(44));
    Label& logo = kit::place(kit::title(root, "title", std::move(heading)).setSize(26).setShadow().setColor(color),
                             anchor::center, {0, 102}, {300, 34});
    return {root, logo.node(), logoBg};
}

Node& buttons(Node& root, std::vector<kit::ButtonSpec> specs) {
    Node& line = kit::place(kit::row(root, "buttons", {.spacing = kit::gap}), anchor::center, {0, -178},
                            {static_cast<float>(specs.size()) * 156 - kit::gap, kit::controlHeight});
    for (kit::ButtonSpec& spec : specs) kit::grow(kit::button(line, std::move(spec)));
    return line;
}

/// One figure of the results: a caption at the right and its value.
Label& figure(Node& card, std::string name, Icon icon, Text caption, Color tint) {
    const kit::Palette& palette = kit::paletteOf(card);
    Node& line = kit::sized(kit::row(card, std::move(name), {.spacing = 6}), {0, 28});
    kit::icon(line, "icon", icon, 18).setColor(tint);
    kit::grow(kit::label(line, "caption", std::move(caption)).setAlignment(anchor::right)).setColor(palette.faintText);
    return kit::sized(kit::title(line, "value").setSize(20).setAlignment(anchor::left), {150, 28});
}

void buildSummary(LegacyDrive& drive) {
    Gameplay_LevelManager& level = drive.level;
    GameAnimationManager& panels = drive.panels;
    Node& root = kit::area(drive.menuLayer, "raceResults");
    root.hide();
    panels.RaceFinish_MenuBg = kit::shade(root, "shade");
    Node& card = kit::place(kit::card(root, "summary"), anchor::center, {0, 22}, {340, 112});
    card.get<Image>()->setColor(withAlpha(kit::paletteOf(card).panel, 0.95f));
    Node& column = kit::stretch(kit::column(card, "figures", {.spacing = 4, .padding = {16, 10, 16, 10}}));
    const kit::Palette& palette = kit::paletteOf(card);
    level.Final_PlayerTimeTxt = figure(column, "time", icons::timer, "زمان شما", palette.selection);
    level.Final_PlayerPositionTxt = figure(column, "position", icons::podium, "رتبه", palette.selection);
    level.Final_PlayerRiwardTxt = figure(column, "reward", icons::coins, "جایزه", palette.gold);
    level.Final_PlayerRiwardTxt->setColor(palette.gold);
    panels.Race_PlayerTime = rectOf(*column.find("time"));
    panels.Race_PlayerPosition = rectOf(*column.find("position"));
    panels.Race_WinCollect = rectOf(*column.find("reward"));
    level.ListOfUI[legacyPanel::raceResults] = root;
}

/// The boss's car, which the won panel shows after the chapter's last race.
Node& buildBossReward(Node& root) {
    const kit::Palette& palette = kit::paletteOf(root);
    Node& prize = kit::place(kit::card(root, "bossCar"), anchor::center, {0, -88}, {340, 66});
    prize.get<Image>()->setColor(withAlpha(palette.gold, 0.18f));
    kit::pin(kit::image(prize, "car"), anchor::left, {10, 0}, {100, 56});
    kit::pin(kit::note(prize, "caption", "ماشین رئیس مال شماست!").setColor(palette.gold), anchor::topRight, {-14, -8},
             {200, 20})
        .setAlignment(anchor::right);
    kit::pin(kit::label(prize, "name").setBold(), anchor::bottomRight, {-14, 8}, {200, 26}).setAlignment(anchor::right);
    prize.hide();
    return prize;
}

}  // namespace

void buildLegacyRaceHud(LegacyDrive& drive) {
    Gameplay_LevelManager& level = drive.level;
    constexpr float listWidth = 136, readoutWidth = 96, gap = 4;
    Node& panel = kit::pin(kit::area(drive.hudLayer, "race"), anchor::topLeft, {8, -8},
                           {listWidth + gap + readoutWidth, 8 * (rowHeight + 2)});
    panel.hide();
    level.PlayerPositionS_Parrent = kit::dock(kit::column(panel, "ranking", {.spacing = 2}), Side::Left, listWidth);
    level.PlayerPosition_Prefab = {"rank", buildRankingRow};
    Node& readouts = kit::dock(kit::column(panel, "readouts", {.spacing = 2}), Side::Right, readoutWidth);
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
    Node& wonButtons =
        buttons(won.root, {{"garage", icons::garage, "گاراژ", [&hub] { hub.leaveToGarage(); }, kit::Primary}});
    panels.Race_WinLogo = rectOf(won.logo);
    panels.Race_WinLogoBg = rectOf(won.logoBg);
    panels.Race_WinToGarageBtn = rectOf(*wonButtons.find("garage"));
    level.ListOfUI[legacyPanel::raceWon] = won.root;

    const Ending lost = ending(drive, "raceLost", icons::flag, "این بار نشد!", palette.bad);
    Node& lostButtons =
        buttons(lost.root, {{"restart", icons::restart, "دوباره", [&level] { level.RestartStoryRace(); }, kit::Primary},
                            {"garage", icons::garage, "گاراژ", [&hub] { hub.leaveToGarage(); }}});
    panels.Race_LoseLogo = rectOf(lost.logo);
    panels.Race_LoseLogoBg = rectOf(lost.logoBg);
    panels.Race_LoseRestartBtn = rectOf(*lostButtons.find("restart"));
    panels.Race_LoseToGarageBtn = rectOf(*lostButtons.find("garage"));
    level.ListOfUI[legacyPanel::raceLost] = lost.root;
}

}  // namespace qv
