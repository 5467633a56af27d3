// The tyre store, counted on the top bar, and the tyre shop's dialog.
#include "legacy/menu/tire_time_manager.h"
#include "scenes/legacy/legacy_level_menus.h"
#include "scenes/shared/toast.h"

namespace qv {
namespace {

constexpr int tireMinutes = 30;
/// Coins of the shop's items; the first is free, the last the shop special's when the shop has one.
constexpr std::array<int, 4> tirePrices{0, 1500, 6000, 25000};
constexpr int freeItem = 0, unlimitedItem = 3;

struct Item {
    const char* name;
    Icon icon;
    Text caption;
};

/// Takes the coin from a price tag: the free item has none, and the special's price is not in coins.
kit::Caption& withoutCoin(Label& price) {
    auto& caption = *kit::frameOf(price).get<kit::Caption>();
    caption.picture->node().destroy();
    caption.picture = {};
    return caption;
}

/// The unlimited tyres are the shop's special, whose price is in money, as the shop shows it, and not in coins.
void showInToman(Label& price) {
    kit::Caption& caption = withoutCoin(price);
    caption.picture = kit::sized(kit::note(kit::frameOf(price), "unit", "تومان").setSize(11), {26, 20}).rect();
    caption.trailing = true;
}

}  // namespace

void buildLegacyTireShop(LegacyGarageLayout& garage) {
    Menu_GameManager& hub = garage.hub;
    const kit::Palette& palette = kit::paletteOf(garage.popupLayer);
    auto& store = garage.scene.add<Tire_TimeManager>();
    store.RestoreDuration = tireMinutes;
    store.All_TiresValu_Text = garage.tireCount;
    hub.tireShop.Tire_TimeScript = store;
    hub.tireShop.TireShopPrice = tirePrices;
    garage.entries.tuningShop->clicked.connect([&hub] { hub.TireShop_Manager(LegacyTireShopCommand::Open); });

    LegacyDialog& dialog = garage.menus.Tire_Menu = garage.addDialog("tireShop", "فروشگاه تایر", 440);
    Node& panel = dialog.Panel->node();
    placeBelowToasts(panel);  // Its items refuse with a toast.
    Node& status = kit::sized(kit::card(panel, "status"), {0, 44});
    status.get<Image>()->setColor(palette.raised);
    kit::pin(kit::icon(status, "icon", icons::rim, 22), anchor::right, {-10, 0}, Vec2(26)).setColor(palette.selection);
    store.Shop_TiresValu_Text = kit::pin(kit::label(status, "count"), anchor::right, {-42, 0}, {80, 24});
    store.Shop_TiresValu_Text->setBold().setAlignment(anchor::right);
    kit::pin(kit::icon(status, "clock", icons::timer, 16), anchor::left, {10, 0}, Vec2(20)).setColor(palette.faintText);
    store.Tire_TimerTxt = kit::pin(kit::label(status, "timer"), anchor::left, {34, 0}, {120, 24});
    store.Tire_TimerTxt->setAlignment(anchor::left);

    const Item items[] = {{"free", icons::gift, "یک هدیه"},
                          {"two", icons::rim, "۲ تایر"},
                          {"ten", icons::rim, "۱۰ تایر"},
                          {"unlimited", icons::infinity, "بی‌نهایت"}};
    Node& row = kit::sized(kit::row(panel, "items", {.spacing = 8}), {0, 118});
    for (int i = 0; i < 4; ++i) {
        Button& item =
            kit::grow(kit::sized(kit::cardButton(row, items[i].name, [&hub, i] { hub.AddTire_Value(i); }), Vec2(0)));
        kit::paint(item, palette.raised, palette.text);
        kit::pin(kit::icon(item, "icon", items[i].icon, 30), anchor::top, {0, -10}, Vec2(36))
            .setColor(i == unlimitedItem ? palette.gold : palette.selection);
        kit::pin(kit::label(item, "caption", items[i].caption), anchor::top, {0, -50}, {90, 24}).setBold();
        Label& price = kit::priceTag(item, "price");
        kit::pin(kit::frameOf(price), anchor::bottom, {0, 10}, {88, 26});
        if (i == freeItem) withoutCoin(price);
        if (i == unlimitedItem) showInToman(price);
        hub.tireShop.TireShopPriceTxt[i] = price;
        dialog.UIElement.push_back(item.rect());
    }
    Node& buttons = kit::buttonRow(
        panel, {{"close", icons::close, "بستن", [&hub] { hub.TireShop_Manager(LegacyTireShopCommand::Close); }}});
    buttons.find("close")->get<Button>()->bindKey(Key::Escape);
}

}  // namespace qv
