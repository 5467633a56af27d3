// The shop's pages of boxes and of card offers.
#include "garage/shop/collect_buttons.h"
#include "garage/shop/shop_timers.h"
#include "scenes/garage/cards/card_faces.h"
#include "scenes/garage/shop/shop_screen.h"

namespace qv {
namespace {

constexpr kit::Palette palette = kit::mainPalette;
constexpr float titleHeight = 38;

/// What a box and an offer have in common: the card, its title and its price.
template <class View>
View& buildCollectButton(Node& row, std::string name, Color tint) {
    // Builds the shared parts and writes them into the view, so a View needs members of these
    // names: _TitleTxt, priceBar, barColors, closedColor, CoinIcon, AdsIcon, _PriceTxt and
    // paidUnit.
    Node& card = kit::grow(kit::sized(kit::area(row, std::move(name)), Vec2(0)));
    dressAsOffer(card, tint);
    auto& view = card.add<View>();
    view._TitleTxt = kit::dock(kit::title(card, "title"), Side::Top, titleHeight - 8, 6).setSize(19).setColor(tint);

    // The bar holds the marks of several ways to pay side by side: a coin, a video and the
    // currency unit. The view keeps their nodes so that it can show those that suit the price.
    Node& bar = kit::dock(kit::row(card, "price", {.spacing = 5, .align = 0.5f}), Side::Bottom, barHeight, barMargin);
    view.priceBar = kit::surface(bar, palette.accent, kit::controlRadius - 2);
    view.barColors = {palette.selection, rgb(0xffe9ad), palette.accent};
    view.closedColor = palette.faintText;
    view.CoinIcon = kit::sized(kit::image(bar, "coin", kit::coinSprite()), Vec2(21)).node();
    view.AdsIcon = kit::icon(bar, "advert", icons::video, 20).setColor(palette.ink).node();
    view._PriceTxt = kit::label(bar, "label").setBold().setColor(palette.ink);
    view.paidUnit = kit::note(bar, "unit", "تومان").setSize(11).setColor(palette.ink).node();
    return view;
}

// Returns the group with its node and its count label, so the view can later find and fill the
// entry that belongs to a group.
RiwardsType buildContent(Node& row, CardsGroupType group) {
    Node& item = kit::sized(kit::area(row, std::string(nameOf(group))), {36, 0});
    kit::pin(kit::image(item, "card", cardBack(), colorOf(group)), anchor::top, Vec2(0), cardFaceSize * 0.34f);
    return {group, item, kit::dock(kit::label(item, "count"), Side::Bottom, 20).setSize(13).setBold()};
}

BoxBtn_Prefab& buildBoxButton(Node& row, const BoxesType& box) {
    auto& view = buildCollectButton<BoxBtn_Prefab>(row, box.ItemID, box.ItemColor);
    view.node().add<Button>().clicked.connect([&view] { view.BoxBuyBtn_Click(); });
    // The top margin of 36 is the title's 30 and its margin of 6. The bottom one of 48 stops 4
    // units above the price bar, whose upper edge is at 44.
    Node& body = kit::stretch(kit::column(view, "body", {.spacing = 2}), {6, titleHeight - 2, 6, barRoom - 4});

    Node& stars = kit::sized(kit::row(body, "stars", {.spacing = 0, .align = 0.5f}), {0, 16});
    // The number of stars follows the value of Stage6, so a change to that enum changes the row.
    // They are kept in the order in which they are built.
    for (int star = 0; star < int(BoxStageType::Stage6); ++star)
        view._Stars_List.push_back(kit::icon(stars, "star", icons::star, 16).setColor(palette.gold).node());
    view._ItemIcon = showpiece(body, box.ItemColor);
    // The picture takes the height that is left. The stars, the description and the contents need
    // 16 + 40 + 54, and three gaps of 2 bring that to 116.
    kit::grow(kit::sized(kit::frameOf(*view._ItemIcon), Vec2(0)));
    view._DescriptionTxt = kit::sized(kit::note(body, "description"), {0, 40}).setColor(palette.text);

    Node& contents = kit::sized(kit::row(body, "contents", {.spacing = 4, .align = 0.5f}), {0, 54});
    // The entries follow the order of allCardGroups, and every group gets one whether or not the
    // box contains it.
    for (const CardsGroupType group : allCardGroups) view._RiwardsType.push_back(buildContent(contents, group));
    return view;
}

CardBtn_Prefab& buildOfferButton(Node& row, const CardType& slot) {
    // Used for the holder and for the face inside it, which would no longer match if only one of
    // them changed.
    constexpr float zoom = 1.46f;
    // The colour is read once, while the page is built, so the slot must already have its card
    // type.
    const Color tint = colorOf(slot.Card_Type);
    auto& view = buildCollectButton<CardBtn_Prefab>(row, slot.CardID, tint);
    view.node().add<Button>().clicked.connect([&view] { view.CardBuyBtn_Click(); });
    view._TitleTxt->setSize(16);
    Node& body = kit::stretch(kit::area(view, "body"), {0, titleHeight, 0, barRoom});

    Node& holder = kit::place(kit::area(body, "card"), anchor::center, {0, 18}, cardFaceSize * zoom);
    view.face = cardFace(holder, "face", zoom);
    // The holder carries the states of a slot on top of one another: the face, the mark of an
    // empty slot and the veil of a bought one. The view keeps all three and decides which are
    // seen.
    view.emptyMark = kit::image(holder, "empty", Sprite::outline(kit::controlRadius, 1.5f), palette.edge).node();
    kit::note(*view.emptyMark, "label", "خالی");
    view.BuyedItem = kit::image(holder, "taken", Sprite::rounded(kit::controlRadius), rgb(0x060a11, 0.6f)).node();
    // The seal is a child of the veil, so switching BuyedItem switches both.
    Image& seal = kit::image(*view.BuyedItem, "seal", Sprite::circle(), palette.good);
    kit::icon(kit::place(seal, anchor::center, {0, 16}, Vec2(46)), "icon", icons::check, 32).setColor(palette.ink);
    view.CardCount_Txt = kit::place(kit::title(holder, "count"), anchor::bottom, {0, -21}, {80, 34});
    return view;
}

}  // namespace

void buildBoxesPage(const ShopPage& page) {
    MenuShop_M& shop = page.shop;
    Node& list = kit::row(page.area, "list");
    // Iterates by reference because the new button is stored in the catalogue's own entry, where
    // the shop finds it.
    for (BoxesType& box : shop.ListOf_AllBoxes) {
        box.BoxItemPrefab = buildBoxButton(list, box);
        // A click goes to the view first, and the view reports the choice by its id, so it needs
        // no reference to the shop.
        box.BoxItemPrefab->chosen.connect([&shop](const std::string& id) { shop.BoxesBtn_OnBuyClick(id); });
    }
    // The timer is a component of the scene, not of the page, so it does not depend on which page
    // is on show.
    shop.boxTimer = page.garage.scene.add<BoxTimer_Manager>();
    shop.boxTimer->MenuShop_MScript = shop;
    // The dialog is built along with this page but on a canvas of its own.
    buildBoxOpening(page.garage, shop);
}

void buildCardOffersPage(const ShopPage& page) {
    constexpr float timerHeight = 28;
    MenuShop_M& shop = page.shop;
    // The top margin is the 28 units of the timer chip and a gap of 6.
    Node& list = kit::stretch(kit::row(page.area, "list", {.spacing = 7}), {0, timerHeight + 6, 0, 0});
    for (CardType& slot : shop.ListOf_AllCards) {
        slot.CardItemPrefab = buildOfferButton(list, slot);
        slot.CardItemPrefab->chosen.connect([&shop](const std::string& id) { shop.CardsBtn_OnBuyClick(id); });
    }
    shop.cardTimer = page.garage.scene.add<CardTimer_Manager>();
    shop.cardTimer->MenuShop_MScript = shop;

    Image& chip = kit::image(page.area, "cycle", Sprite::circle(), palette.sunken);
    auto& caption = kit::pin(chip, anchor::top, Vec2(0), {340, timerHeight}).node().add<kit::Caption>();
    caption.picture = kit::icon(chip, "icon", icons::timer, 18).setColor(palette.selection).rect();
    // One label goes to two owners: the timer writes its text, and the caption lays it out beside
    // the icon.
    caption.label = shop.cardTimer->_AllCardTimerTxt = kit::label(chip, "timer").setSize(13).setBold();
}

}  // namespace qv
