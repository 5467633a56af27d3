// The shop's pages of coin packs, specials and free items, and what the cards of all its pages share.
#include "garage/shop/shop_buttons.h"
#include "scenes/garage/shop/shop_screen.h"

namespace qv {
namespace {

constexpr kit::Palette palette = kit::mainPalette;

// Builds one of the two looks of a coin pack. Both are made inside the same button, and the
// returned parts let the pack fill either.
CoinBtnInput buildCoinLayout(Node& button, bool isBig) {
    // The small look is inset by 14 units at the top and at the bottom, so it stands 28 units
    // shorter than the big one.
    Node& card = kit::stretch(kit::area(button, isBig ? "big" : "small"), {0, isBig ? 0.f : 14.f});
    kit::grow(card, isBig ? 1.25f : 1);
    dressAsOffer(card, isBig ? palette.accent : rgb(0x4f8fe0));
    CoinBtnInput layout{.CoinItem = card};

    Image& disc =
        kit::pin(kit::image(card, "number", Sprite::circle(), palette.sunken), anchor::top, {0, -8}, Vec2(20));
    layout.CoinID_Txt = kit::note(disc, "digit").setBold();
    layout.CoinTitle_txt = kit::dock(kit::label(card, "title"), Side::Top, 26, {6, 30}).setBold();
    layout.CoinIcon = showpiece(card, palette.gold);
    // The picture fills what the texts leave. The title ends 30 + 26 = 56 units from the top; the
    // amount starts at 52 + 26 = 78 from the bottom and ends at 112, and the picture stops at 110,
    // just behind its edge.
    kit::stretch(kit::frameOf(*layout.CoinIcon), {4, 56, 4, barRoom + 58});
    layout.CoinRiward_txt = kit::dock(kit::title(card, "amount"), Side::Bottom, 34, {6, barRoom + 26});
    layout.CoinRiward_txt->setColor(palette.gold).setSize(isBig ? 24 : 20);

    Image& extra = kit::image(card, "extra", Sprite::circle(), withAlpha(palette.good, 0.16f));
    // The chip starts 54 units from the bottom and is 22 high, so it ends at 76, below the amount
    // that starts at 78. The whole chip is kept as a node so that it can be hidden when a pack has
    // no extra.
    layout.CoinPlusIcon = kit::pin(extra, anchor::bottom, {0, barRoom + 2}, {96, 22}).node();
    auto& caption = extra.node().add<kit::Caption>();
    caption.picture = kit::icon(extra, "icon", icons::gift, 14).setColor(palette.good).rect();
    caption.label = layout.CoinRiwardPlus_txt = kit::note(extra, "amount").setBold().setColor(palette.good);
    layout.CoinPrice_txt = paidPriceBar(card);
    return layout;
}

void buildCoinButton(Node& node) {
    auto& pack = kit::sized(node, Vec2(0)).add<CoinBtn_Prefab>();
    node.add<Image>(Sprite::rounded(kit::controlRadius), Color(0));
    node.add<Button>().clicked.connect([&pack] { pack.CoinBtnClick_Action(); });
    // The big look is first and the small one second, as with the bundles.
    pack.CoinBtnInputs = {buildCoinLayout(node, true), buildCoinLayout(node, false)};
}

// Returns the card so that the catalogue's entry can hold it. The id serves as the name of the
// node.
Node& buildSpecialButton(Node& column, MenuShop_M& shop, const std::string& id, Color tint) {
    Node& card = kit::grow(kit::sized(kit::area(column, id), Vec2(0)));
    dressAsOffer(card, tint);
    auto& special = card.add<SpecialBtn_Input>();
    // A tap travels from the button to the component's click action, and a choice comes back to
    // the shop as an id through this signal.
    special.chosen.connect([&shop](const std::string& item) { shop.SpecialsBtn_Select(item); });
    card.add<Button>().clicked.connect([&special] { special.SpecialItemBtnAclick_Action(); });

    constexpr float pictureWidth = 96;
    Node& body = kit::stretch(kit::area(card, "body"), {10, 6, 6, barRoom - 4});
    special.ItemIcon = showpiece(body, tint);
    kit::dock(kit::frameOf(*special.ItemIcon), Side::Right, pictureWidth);
    Node& lines = kit::column(body, "lines", {.spacing = 3, .align = 0.5f});
    // Keeps the lines clear of the picture docked at the right: its 96 units and a gap of 4.
    kit::stretch(lines, {0, 0, pictureWidth + 4, 0});
    special.Title_Txt = kit::sized(kit::title(lines, "title"), {0, 30}).setSize(19);
    special.Description_Txt = kit::sized(kit::note(lines, "description"), {0, 22}).setColor(palette.text);
    Image& chip = kit::sized(kit::image(lines, "chip", Sprite::circle(), palette.sunken), {108, 26});
    auto& caption = chip.node().add<kit::Caption>();
    caption.picture = kit::icon(chip, "icon", icons::timer, 16).setColor(tint).rect();
    // The same label is filled by the special and laid out by the caption.
    caption.label = special.Timer_Txt = kit::label(chip, "timer").setSize(13).setBold().setColor(tint);
    special.Price_Txt = paidPriceBar(card);
    return card;
}

void buildFreeItemButton(Node& card) {
    auto& item = kit::grow(kit::sized(card, Vec2(0))).add<FreeItemBtn_Prefab>();
    dressAsOffer(card, palette.selection);
    card.add<Button>().clicked.connect([&item] { item.FreeItemBtn_Click(); });
    item.BG_Image = showpiece(card, palette.selection);
    // The bottom margin is 98. The reward badge takes the units from 58 to 94, so 4 remain between
    // it and the picture.
    kit::stretch(kit::frameOf(*item.BG_Image), {10, 16, 10, barRoom + 46});

    // The badge covers this for as long as there are coins to take.
    Node& taken = kit::pin(kit::area(card, "taken"), anchor::bottom, {0, barRoom + 6}, {120, 36});
    kit::icon(taken, "icon", icons::check, 26).setColor(palette.good);
    item.RiwardValue_Txt = kit::priceTag(card, "reward").setSize(19);
    // Same anchor, offset and size as the tick above, and built after it, so that it covers the
    // tick exactly. Move one and the other has to follow.
    item.RiwardItem = kit::pin(kit::frameOf(*item.RiwardValue_Txt), anchor::bottom, {0, barRoom + 6}, {120, 36});
    // The badge has to be opaque, or the tick would show through while the reward is still to be
    // taken.
    item.RiwardItem->get<Image>()->setAlpha(1);
    // The empty icon makes actionBar leave the caption without a picture.
    item._PriceTxt = actionBar(card, {}, palette.selection);
}

}  // namespace

void dressAsOffer(Node& card, Color tint) {
    // An opaque base comes first, since the two tinted layers above it are partly transparent and
    // would let the background through.
    kit::surface(card, withAlpha(palette.panel, 1), kit::controlRadius);
    // The stops are both white and differ in alpha alone, so the tint fades from top to bottom
    // without changing its hue.
    card.add<Image>(Sprite::rounded(kit::controlRadius), tint).gradient = {{1, 1, 1, 0.3f}, {1, 1, 1, 0.02f}};
    card.add<Image>(Sprite::outline(kit::controlRadius, 1), tint).gradient = {{1, 1, 1, 0.7f}, {1, 1, 1, 0.1f}};
}

Image& showpiece(kit::Element parent, Color light) {
    // The picture is a child of the light, so placing or hiding the light takes the picture with
    // it. That is why callers place the frame of what they get back.
    Image& pool = kit::image(parent, "showpiece", Sprite::svg("pictures/shop/rays.svg"), withAlpha(light, 0.55f));
    Image& picture = kit::stretch(kit::image(pool, "picture", TexturePtr()), 3);
    picture.fit = Fit::Contain;
    return picture;
}

Label& actionBar(kit::Element card, Icon icon, Color color) {
    Node& bar = kit::dock(kit::area(card, "price"), Side::Bottom, barHeight, barMargin);
    kit::surface(bar, color, kit::controlRadius - 2);
    auto& caption = bar.add<kit::Caption>();
    // An empty icon is allowed and leaves the caption with its label only.
    if (icon) caption.picture = kit::icon(bar, "icon", icon, 20).setColor(palette.ink).rect();
    caption.label = kit::label(bar, "label").setBold().setColor(palette.ink);
    return *caption.label;
}

Label& paidPriceBar(kit::Element card) {
    Node& bar = kit::dock(kit::row(card, "price", {.spacing = 4, .align = 0.5f}), Side::Bottom, barHeight, barMargin);
    kit::surface(bar, palette.accent, kit::controlRadius - 2);
    // The figure and the unit are separate labels, so a new price can be written into the returned
    // one without touching the unit.
    Label& figure = kit::label(bar, "label").setBold().setColor(palette.ink);
    kit::note(bar, "unit", "تومان").setSize(11).setColor(palette.ink);
    return figure;
}

void buildCoinsPage(const ShopPage& page) {
    // No pack is made here. The shop gets the row and the template and builds the buttons itself.
    page.shop.CoinsBtn_Parrent = kit::row(page.area, "list", {.spacing = 7});
    page.shop.CoinBtn_Template = {"pack", buildCoinButton};
}

void buildSpecialsPage(const ShopPage& page) {
    constexpr Color tints[] = {rgb(0xff8a6b), rgb(0x6db8ff), rgb(0x5bdc82)};
    Node& columns = kit::row(page.area, "list");
    Ref<Node> column;
    // Two specials share a column and a tint. Items 0 and 1 go to "kind0" with the first tint, 2
    // and 3 to "kind1" with the second, and items 6 and 7 would start the tints again.
    for (size_t i = 0; SpecialsType & special : page.shop.ListOf_AllSpecials) {
        // The first pass has i at 0, so the column is set before it is first used. An odd last
        // item gets a column to itself.
        if (i % 2 == 0) column = kit::grow(kit::sized(kit::column(columns, fmt::format("kind{}", i / 2)), Vec2(0)));
        // The increment happens here, so the test for a new column has to stay above this line.
        const Color tint = tints[i++ / 2 % std::size(tints)];
        special.SpecialItemBtn_Prefab = buildSpecialButton(*column, page.shop, special._ItemID, tint);
        // The garage's own label for the pack is linked as it stands now, so packStatus has to be
        // filled before this page is built.
        special.UITimer_txt = page.garage.packStatus[special._ItemID];
    }
    // Runs after the loop because only then does every special have its card and its label.
    page.shop.Specials_Manager();
}

void buildFreeItemsPage(const ShopPage& page) {
    // As on the page of coin packs, the shop makes the items from the template.
    page.shop.FreeItemsBtn_Parrent = kit::row(page.area, "list");
    page.shop.FreeItemBtn_Template = {"item", buildFreeItemButton};
}

}  // namespace qv
