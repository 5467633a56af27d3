// The left panel of the accessories menu: a stat's eight levels, with each slot beside the level that opens it.
#include "garage/cards/lavazemi_upgrade_manager.h"
#include "scenes/garage/cards/card_faces.h"
#include "scenes/garage/cards/card_screens.h"

namespace qv {
namespace {

constexpr kit::Palette palette = kit::mainPalette;

// Fills one row of the ladder and hands its parts to the UpLine_input on it. The row asks for no
// size of its own and grows, so the rows share the column's height equally however many there are.
void buildLevelLine(Node& node) {
    constexpr Vec2 disc{19};
    auto& line = kit::grow(kit::sized(node, Vec2(0))).add<UpLine_input>();
    node.add<Image>(Sprite::rounded(7), withAlpha(palette.raised, 0.45f));
    // The tick is a child of this tint, so showing or hiding the one node takes both.
    line.IsUpgradeImage = kit::image(node, "bought", Sprite::rounded(7), withAlpha(palette.good, 0.2f)).node();
    kit::pin(kit::icon(*line.IsUpgradeImage, "tick", icons::check, 14), anchor::left, {6, 0}, Vec2(14))
        .setColor(palette.good);
    line.UpgradeID_txt = kit::pin(kit::note(node, "number"), anchor::right, {-4, 0}, disc).setBold();
    // The disc has the place and size of the plain number and is added after it. It therefore
    // covers that number and carries a label of its own, in ink so that it reads on the disc.
    line.CurrentLevel =
        kit::pin(kit::image(node, "current", Sprite::circle(), palette.good), anchor::right, {-4, 0}, disc).node();
    line.UpgradeCurrentLevel_txt = kit::note(*line.CurrentLevel, "number").setBold().setColor(palette.ink);
    line.UpgradeDarsad_txt = kit::stretch(kit::note(node, "percent"), {26, 0}).setBold();
    line.GreenColor = palette.good;
    line.GrayColor = palette.faintText;
}

// The node takes its share of the column while the frame inside stays 50 by 50, so a card keeps
// its shape whatever height the slot gets.
void buildSlot(Node& node) {
    Node& frame = kit::sized(kit::area(kit::grow(kit::sized(node, Vec2(0))), "frame"), Vec2(50));
    LavazemiInstalledCardBtnInput& slot = cardPlace(node, frame);
    kit::icon(*slot.EmptyCard, "icon", icons::plus).setColor(palette.selection);
    Node& lock = kit::area(frame, "lock");
    kit::place(kit::icon(lock, "icon", icons::lock, 18), anchor::center, {0, 9}, Vec2(18)).setColor(palette.faintText);
    Node& need = kit::dock(kit::row(lock, "need", {.spacing = 3, .align = 0.5f}), Side::Bottom, 18, 3);
    kit::note(need, "caption", "سطح").setSize(10);
    slot.Locklevel_text = kit::label(need, "level").setSize(11).setBold();
    // Holds the lock icon and the level caption together, so switching this one node hides or
    // shows both.
    slot.LockCard = lock;
}

void buildSummary(Node& panel, LavazemiUpgrade_Manager& upgrades) {
    Node& summary = kit::sized(kit::area(panel, "summary"), {0, 44});
    // The 66 units at the left keep the title and the values clear of the percentage chip, which
    // is 62 wide there.
    upgrades.statTitle =
        kit::dock(kit::label(summary, "title"), Side::Top, 24, {66, 0, 6, 0}).setBold().setAlignment(anchor::right);
    Node& values = kit::dock(kit::row(summary, "values", {.spacing = 4}), Side::Bottom, 20, {66, 0, 6, 0});
    // The value now, and the value that the next level gives.
    const kit::ValueChange change = kit::valueChange(values, "value", 13);
    upgrades.BeforItemValue_Txt = change.before.setColor(palette.faintText);
    upgrades.AfterItemValue_Txt = change.after;
    Image& chip = kit::image(summary, "total", Sprite::rounded(8), withAlpha(palette.good, 0.16f));
    upgrades.AfterItemDarsad_Txt =
        kit::label(kit::pin(chip, anchor::left, Vec2(0), {62, 32}), "percent").setBold().setColor(palette.good);
}

void buildBuyButton(Node& panel, LavazemiUpgrade_Manager& upgrades) {
    Node& footer = kit::sized(kit::area(panel, "footer"), {0, kit::controlHeight});
    Button& buy = kit::cardButton(footer, "buy", [&upgrades] { upgrades.UpgradeBtnAction(); });
    kit::stretch(buy).node().add<Stack>(Side::Right, LayoutStyle{.spacing = 5, .padding = {5, 0, 10, 0}});
    kit::icon(buy, "icon", icons::upgrade);
    kit::grow(kit::label(buy, "label", "ارتقا")).setBold().setAlignment(anchor::right);
    paintWhole(buy, palette.accent);
    upgrades.UpgradeBtnPrice_Txt = kit::priceTag(buy, "price");
    kit::sized(kit::frameOf(*upgrades.UpgradeBtnPrice_Txt), {94, 30}).get<Image>()->setAlpha(0.88f);
    upgrades.UpgradeBtn = buy.node();
    // Lies in the same footer as the stretched button, so the two overlap unless one of them is
    // hidden.
    upgrades.maxedOut = kit::label(footer, "maxed", "ارتقا کامل شد").setBold().setColor(palette.gold).node();
}

}  // namespace

// Serves two owners: the upgrade manager gets the tabs, the summary, the level rows and the buy
// button, while the slots beside the levels go to the cards menu. Levels and slots are not made
// here; each owner gets a parent and a prefab for them.
void buildUpgradePanel(GarageLayout& garage, Node& menu, MenuLavazemi_M& cards) {
    Node& panel = sidePanel(menu, "upgrades", Side::Left, upgradePanelWidth, 110);
    garage.navigator.Lavazemi_CarUpgrade_Menu = rest(rectOf(panel), garage.navigator.places.carUpgrade);
    auto& upgrades = garage.scene.add<LavazemiUpgrade_Manager>();
    upgrades.MGame_M = garage.hub;
    cards.Upgrade_M = upgrades;

    Slider& tabs = stepSlider(panel, "stats", statSteps());
    tabs.changed.connect([&upgrades] { upgrades.OnUpgradeMenuBtnAction(); });
    upgrades.UpgTabs_Slider = tabs;
    upgrades.UpgradesImage = statIcons;
    upgrades.Upgrade_icon = tabs.handle->node().findBelow<Label>();
    buildSummary(panel, upgrades);

    Node& ladder = kit::grow(kit::sized(kit::area(panel, "ladder"), Vec2(0)));
    // Keeps 68 units free at the left: 62 for the slots column and a gap of 6. Both columns use
    // the same spacing in the same ladder, so their rows line up when they hold equally many.
    upgrades.UpLevelLines_Parrent = kit::stretch(kit::column(ladder, "levels", {.spacing = 3}), {68, 0, 0, 0});
    upgrades.UpLevelLine_Prefab = {"level", buildLevelLine};
    cards.UpgradeInstalledCardBtns_Parrent = kit::dock(kit::column(ladder, "slots", {.spacing = 3}), Side::Left, 62);
    cards.UpgradeInstalledCardBtn_Prefab = {"slot", buildSlot};
    buildBuyButton(panel, upgrades);
}

}  // namespace qv
