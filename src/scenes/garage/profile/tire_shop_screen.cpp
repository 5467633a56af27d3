/*
 * Builds the tyre shop popup: a counter line, a row for offers and a close button. The counter's
 * labels belong to the tyre timer that the hub already holds, while the offers belong to the
 * TireShop component, which gets the list read from a data file, the row and the card template.
 * The hub and the shop are given references to each other, and the menu's entry button opens the
 * popup through the shop's manager.
 */
#include "engine/core/data.h"
#include "foundation/timers/tire_timer_manager.h"
#include "garage/profile/tire_shop.h"
#include "scenes/garage/profile/profile_screens.h"
#include "scenes/shared/toast.h"

namespace qv {
namespace {

constexpr kit::Palette palette = kit::mainPalette;

Template offerCard() {
    return {"offer", [](Node& node) {
                auto& offer = kit::grow(node).add<TireItemBtn_Input>();
                offer._ItemBgImage = kit::surface(node, Color(1), kit::controlRadius);
                offer._ItemBgImage->gradient.to = {0.3f, 0.3f, 0.36f, 1};
                offer.ItemID_Text = kit::pin(kit::note(node, "number"), anchor::topRight, {-4, -4}, Vec2(18));
                offer._ItenIcon = kit::dock(kit::image(node, "picture"), Side::Top, 86, 10);
                offer.Description_Txt = kit::dock(kit::label(node, "text"), Side::Bottom, 26, {6, 52}).setBold();

                // Each button made here has the same side, height and margin, so the three cover
                // the same strip of the card and are meant to be shown one at a time. They also
                // share one action, so the offer itself must tell what a click means.
                const auto button = [&](std::string name, Icon icon, Text text, kit::Look look) -> Button& {
                    const auto click = [&offer] { offer.TimerItemBtnAction(); };
                    return kit::dock(kit::button(node, {std::move(name), icon, std::move(text), click, look}),
                                     Side::Bottom, kit::controlHeight, 8);
                };
                Button& free = button("free", icons::video, "رایگان", kit::Secondary);
                kit::paint(free, palette.selection, palette.ink);
                offer.FreeBtn = free.node();

                // Made without text or icon; the label is kept for the amount, and the coin image
                // is attached as the caption's picture in the next statements.
                Button& coins = button("coins", {}, {}, kit::Secondary);
                offer.Coin_Text = kit::labelOf(coins).setColor(palette.gold);
                coins.node().get<kit::Caption>()->picture =
                    kit::sized(kit::image(coins, "coin", kit::coinSprite()), Vec2(21)).rect();
                offer.CoinBtn = coins.node();

                Button& buy = button("buy", {}, {}, kit::Primary);
                Node& price = kit::row(buy, "price", {.spacing = 4, .align = 0.5f});
                // The amount stands apart from its unit, so the offer can replace the number
                // alone.
                offer.Price_Text = kit::label(price, "amount").setBold().setColor(palette.ink);
                kit::note(price, "unit", "تومان").setColor(palette.ink);
                offer.BuyBtn = buy.node();
            }};
}

// Fills fields of the timer manager and not of the shop, so the count and the remaining time are
// written by the timer.
void buildCounter(TireTimer_Manager& tires, Node& panel) {
    Node& line = kit::sized(kit::row(panel, "counter", {.padding = {12, 0}}), {0, 34});
    line.add<Image>(Sprite::rounded(kit::controlRadius), palette.sunken);
    kit::icon(line, "icon", icons::rim).setColor(palette.selection);
    tires.tireText = kit::grow(kit::label(line, "count")).setBold().setAlignment(anchor::right);
    tires.Description_Txt = kit::note(line, "waitingFor");
    tires.timerText = kit::sized(kit::label(line, "timer"), {72, 0}).setBold().setColor(palette.selection);
}

}  // namespace

void buildTireShop(GarageLayout& garage) {
    auto& shop = garage.scene.add<TireShop>();
    shop.hub = garage.hub;
    garage.hub.TireShop_Script = shop;
    shop.ListOfAllTires = readTireOffers(Data::load("shop/tyres.toml"));
    garage.entries.addTires->clicked.connect([&shop] { shop.TireShop_Manager(TireShopCommand::Open); });

    Node& panel = kit::dialog(garage.popupLayer, "tireShop", "فروشگاه تایر", 640);
    placeBelowToasts(panel);  // Its offers refuse with toasts.
    const kit::DialogParts parts = kit::partsOfDialog(panel);
    garage.navigator.TiresShop_PopUp = parts.root;
    garage.navigator.TiresShop_Bg_Black = parts.shade;
    garage.navigator.TiresShop_BG = parts.panel;
    // Dereferences the hub's timer, which therefore has to be set before this function is called.
    buildCounter(*garage.hub.TireTimerM_Script, panel);
    shop.AllTiresBtn_Parrent = kit::sized(kit::row(panel, "offers"), {0, 180});
    shop.TireBtn_Prefab = offerCard();
    kit::note(panel, "noPayments",
              "قیمت‌های تومانی نمایشی‌اند: این بازی هیچ پولی از شما "
              "نمی‌گیرد.");

    Button& close =
        kit::iconButton(panel, "close", icons::close, [&shop] { shop.TireShop_Manager(TireShopCommand::Close); });
    // The button is a child of the dialog's panel, so it is taken out of the panel's layout to
    // keep its pinned corner and leave no gap among the rows.
    kit::pin(close, anchor::topLeft, {12, -12}, Vec2(kit::controlHeight)).bindKey(Key::Escape).rect().ignoresLayout =
        true;
    parts.root.hide();
}

}  // namespace qv
