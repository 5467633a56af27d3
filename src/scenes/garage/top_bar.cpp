/*
 * Lays out the bar along the top of the garage and hands its parts to the hub, the navigator and
 * the entries. buildTopBar makes the row first and the helpers then append to it, so the order of
 * their calls is the order in the row. The counters share one recipe: a card is turned into a dark
 * chip, and its content is added afterwards. The back button stands apart, in a strip of its own
 * on the same layer.
 */
#include "foundation/texts.h"
#include "foundation/timers/multi_unlimited_timer_manager.h"
#include "foundation/timers/tire_timer_manager.h"
#include "garage/shop/menu_shop_m.h"
#include "scenes/garage/hub_screens.h"

namespace qv {
namespace {

constexpr kit::Palette palette = kit::mainPalette;
constexpr float barHeight = 36;

void buildBackButton(GarageLayout& garage) {
    Node& frame = kit::stretch(kit::area(garage.barLayer, "frame"), {12, 9});
    Node& strip = kit::place(kit::area(frame, "strip"), anchor::topLeft, Vec2(0), {800, barHeight});
    Button& back = kit::cardButton(strip, "back", [&menus = garage.navigator] { menus.ListOfBeckMenuAction(); });
    kit::pin(back, anchor::left, Vec2(0), {0, barHeight}).bindKey(Key::Escape);
    kit::paint(back, palette.panel, palette.text);
    back.node().add<Stack>(Side::Right, LayoutStyle{.spacing = 10, .padding = {8, 0, 16, 0}, .hugs = true});
    kit::label(back, "caption").setBold();
    kit::icon(back, "icon", icons::back).setColor(palette.accent);
    // The navigator gets the rectangle of the whole strip, not of the button, so it is the strip
    // that starts hidden.
    garage.navigator.BackMenuBtn = rest(rectOf(strip), garage.navigator.places.backButton);
    strip.hide();
}

/// A dark row that is as wide as what it holds.
Node& chip(Node& node) {
    // The node must have an Image already; a card has one from surface(). The width of 0 is only a
    // start, since the stack hugs what is put in later.
    kit::sized(node, {0, barHeight}).get<Image>()->setColor(palette.panel);
    return node.add<Stack>(Side::Right, LayoutStyle{.spacing = 5, .padding = {7, 0}, .hugs = true}).node();
}

Button& counter(Node& bar, std::string name) {
    Button& button = kit::cardButton(bar, std::move(name));
    chip(button.node());
    return button;
}

void addPlus(Button& counter) {
    Image& disc = kit::sized(kit::image(counter, "plus", Sprite::circle(), palette.accent), Vec2(18));
    kit::icon(disc, "icon", icons::plus, 14).setColor(palette.ink);
}

void buildCoins(GarageLayout& garage, Node& bar) {
    Button& wallet = counter(bar, "wallet");
    kit::sized(kit::image(wallet, "coin", kit::coinSprite()), Vec2(23));
    garage.hub.EncVal_Txt = kit::sized(kit::label(wallet, "coins"), {58, 24}).setBold().setColor(palette.gold);
    addPlus(wallet);
    garage.entries.addCoins = wallet;
}

void buildTires(GarageLayout& garage, Node& bar) {
    Button& energy = counter(bar, "energy");
    kit::icon(energy, "icon", icons::rim).setColor(palette.selection);
    // This area has a fixed width and no stack, so the label in it does not hug its text, and the
    // chip stays equally wide as the text changes.
    Node& lines = kit::sized(kit::area(energy, "lines"), {54, barHeight});
    auto& tires = garage.scene.add<TireTimer_Manager>();
    tires.tireUIText = kit::stretch(kit::label(lines, "tires"), 1).setSize(13).setBold();
    addPlus(energy);
    garage.hub.TireTimerM_Script = tires;
    garage.entries.addTires = energy;
}

/// Shows the state of the pack that lasts longest, of those of one kind that are running.
class PackStatus : public Component {
public:
    std::vector<Ref<Label>> labels;  ///< The shortest pack first.

    // The last label that differs from the inactive text wins. With a short and a long pack both
    // running, the long one shows; with only the short one running, the short one; with neither,
    // the first label stays with its inactive text. The list must not be empty, and an idle pack
    // must carry exactly texts::inactive, since the text is all that is compared.
    void onLateFrame() override {
        Ref<Label> shown = labels.front();
        for (const Ref<Label>& label : labels)
            if (label->text() != texts::inactive.str()) shown = label;
        for (const Ref<Label>& label : labels) label->node().setShown(label == shown);
    }
};

void buildPackStatus(GarageLayout& garage, Node& bar, std::string name, Icon icon,
                     std::initializer_list<const char*> packs) {
    Button& button = counter(bar, std::move(name));
    // The shop is looked up at the tap, so the hub may get it after this bar is built.
    button.clicked.connect([&hub = garage.hub] { hub.ShopM_Script->goTo(ShopTab::Specials); });
    Node& node = button.node();
    kit::icon(node, "icon", icon, 18).setColor(palette.faintText);
    auto& status = node.add<PackStatus>();
    // Callers pass the shortest pack first, because PackStatus takes the later label for the
    // longer pack.
    for (const char* pack : packs) {
        Label& state = kit::note(node, pack, texts::inactive);
        status.labels.push_back(kit::sized(state, {46, barHeight - 2}).setSize(11));
        garage.packStatus[pack] = state;
    }
}

}  // namespace

void buildTopBar(GarageLayout& garage) {
    Node& bar = kit::dock(kit::row(garage.barLayer, "bar", {.spacing = 5}), Side::Top, barHeight, {12, 8});
    garage.topBar = bar;
    // The hub wires them when it starts.
    const auto shortcut = [&](std::string name, Icon icon) -> Button& {
        Button& button = kit::sized(kit::iconButton(bar, std::move(name), icon), Vec2(barHeight));
        kit::paint(button, palette.panel, palette.text);
        return button;
    };
    garage.entries.settings = garage.hub.SettingBtn = shortcut("settings", icons::settings);
    garage.entries.giftCode = garage.hub.GiftBtn = shortcut("gift", icons::gift);
    buildCoins(garage, bar);
    buildTires(garage, bar);
    buildPackStatus(garage, bar, "fuelPack", icons::fuel, {packs::shortFuel, packs::longFuel});
    buildPackStatus(garage, bar, "repairPack", icons::repair, {packs::shortRepair, packs::longRepair});
    garage.hub.MUnlimitTM_Script = garage.scene.add<MultiUnlimitedTimerManager>();
    // Goes through the field that the line before has set, so the two cannot change places.
    garage.hub.MUnlimitTM_Script->MGM_Script = garage.hub;
    buildBackButton(garage);
}

}  // namespace qv
