#include "scenes/garage/car_widgets.h"
#include "scenes/legacy/legacy_car_panels.h"

namespace qv {
namespace {

/// Coins for each next level, by the level reached; every stat climbs the same way.
constexpr std::array<int, legacyUpgradeLevels> levelPrices = {400, 600, 900, 1300, 1800, 2400, 3100, 3900, 4800, 5800};
constexpr Vec2 cardSize{140, 132};
/// How long the main screen takes to come back after My Cars, to its last delayed tile.
constexpr Seconds mainScreenReturn = 0.45s;

struct StatCard {
    LegacyUpgradeStat stat;
    std::string name;
    Icon icon;
    Text title;
    float percent;                           ///< Of the car's default, for each level.
    Ref<Rect> MenuAnimationManager::*moved;  ///< The card, which slides in from below.
    std::size_t slot;                        ///< Its place in the row, from the left.
};

void buildCard(LegacyGarageLayout& garage, Node& menu, const StatCard& spec) {
    Menu_GameManager& hub = garage.hub;
    UpgradeStat_Input& stat = hub.upgrades.UpgradeStats[static_cast<std::size_t>(spec.stat)];
    stat._currentUpDarsad = spec.percent;
    stat.UpgradePrice = levelPrices;

    Node& card = kit::panel(menu, spec.name);
    card.add<Stack>(Side::Top, LayoutStyle{.spacing = 7, .padding = {10, 10}});
    const kit::Palette& palette = kit::paletteOf(menu);
    Node& heading = kit::sized(kit::row(card, "heading", {.spacing = 5}), {0, 22});
    kit::icon(heading, "icon", spec.icon, 18).setColor(palette.selection);
    kit::grow(kit::label(heading, "title", spec.title)).setBold().setAlignment(anchor::right);
    Image& steps = kit::progressBar(card, "steps");
    kit::sized(kit::frameOf(steps), {0, 8});
    stat.Upgrade_Step = steps;
    stat.StageText = kit::sized(kit::note(card, "stage"), {0, 18});
    Button& buy = kit::button(
        card, {"buy", icons::upgrade, {}, [&hub, id = spec.stat] { hub.Upgrade_Car_Btn(id); }, kit::Primary});
    stat.UpgradeBtn = buy.node();
    stat.UpgradePriceTxt = kit::labelOf(buy);

    garage.menus.*spec.moved = hang(card, anchor::left, cardSize);
    (garage.menus.*spec.moved)->setPosition(garage.menus.places.upgradeCards[spec.slot].hidden);
}

Routine openWhenMyCarsHasGone(Menu_GameManager& hub) {
    co_await waitUntil([&hub] { return !hub.MyCars_UI->isShown(); });
    co_await waitUnscaled(mainScreenReturn);
    hub.Cars_Upgrade_Manager(LegacyUpgradeCommand::Open);
}

}  // namespace

void buildLegacyUpgrades(LegacyGarageLayout& garage) {
    Menu_GameManager& hub = garage.hub;
    MenuAnimationManager& menus = garage.menus;
    const auto open = [&hub] { hub.Cars_Upgrade_Manager(LegacyUpgradeCommand::Open); };
    garage.entries.upgrades->clicked.connect(open);
    // From My Cars, the upgrades open once it has gone and the main screen that it brings back has settled.
    garage.entries.myCarsUpgrade->clicked.connect([&hub] {
        hub.MyCarsManager(LegacyMyCarsCommand::Close);
        hub.run(openWhenMyCarsHasGone(hub));
    });

    Node& menu = garage.addMenu("upgrades");
    menus.CarsUpgrade_MenuDialog = menu;
    Group& shade = kit::group(menu, "shade");
    // It darkens the floor under the cards, clear at its top.
    kit::dock(kit::image(shade, "fill", {}, Color(0, 0, 0, 0.55f)), Side::Bottom, 200).gradient = {Color(1, 1, 1, 0),
                                                                                                   Color(1)};
    shade.setAlpha(0);
    menus.CarsUpgrade_MenuBg = shade;

    Button& back = backButton(menu, [&hub] { hub.Cars_Upgrade_Manager(LegacyUpgradeCommand::Close); });
    menus.CarsUpgrade_BackBtn = hang(back, anchor::topLeft, Vec2(36));
    menus.CarsUpgrade_BackBtn->setPosition(menus.places.upgradeBack.hidden);

    Node& name = carNamePanel(menu, "name", hub.upgrades.UpgradeCarHeader);
    menus.CarsUpgrade_CarsName_Panel = hang(name, anchor::topLeft, {170, 52});
    menus.CarsUpgrade_CarsName_Panel->setPosition(menus.places.upgradeName.hidden);

    Node& info = carStatsPanel(menu, {170, 164}, hub.upgrades.UpgradeCarStats);
    menus.CarsUpgrade_CarsInfoPanel = hang(info, anchor::right, {170, 164});
    menus.CarsUpgrade_CarsInfoPanel->setPosition(menus.places.upgradeInfo.hidden);

    using M = MenuAnimationManager;
    const StatCard cards[] = {
        {LegacyUpgradeStat::Engine, "engine", icons::engine, "موتور", 4, &M::CarsUpgrade_EngineUpBtn, 3},
        {LegacyUpgradeStat::Speed, "speed", icons::speed, "سرعت", 2, &M::CarsUpgrade_SpeedUpBtn, 2},
        {LegacyUpgradeStat::Brake, "brake", icons::brake, "ترمز", 5, &M::CarsUpgrade_BrakeUpBtn, 1},
        {LegacyUpgradeStat::Steer, "steer", icons::steering, "فرمان", 4, &M::CarsUpgrade_SteerUpBtn, 0},
    };
    for (const StatCard& card : cards) buildCard(garage, menu, card);
}

}  // namespace qv
