// The older shop's panel: seven tabs over six pages of bundles, coin packs, specials, boxes, daily cards and free
// items.
#include "engine/ui/canvas.h"
#include "foundation/online/online_services.h"
#include "foundation/online/screen_shot_manager.h"
#include "legacy/menu/shop_timers.h"
#include "scenes/legacy/legacy_shop.h"

namespace qv {
namespace {

// Both are shared between the header and what lies below it: the window's top is worked out from
// the header's height, and the header and the pages keep the same side inset.
constexpr float headerHeight = 42, inset = 10;

// `name` is the key by which ShopTabActive knows a tab, and it also names the tab's button; the
// caption is only what the player reads.
struct Tab {
    const char* name;
    const char* caption;
    Icon icon;
};

// The first tab has no page of its own, so a tab's place here is not its page's index: the bundle
// tab is at 1 while the bundles are page 0. Match tabs by name.
constexpr Tab tabs[] = {
    {shopTabs::offer, "پیشنهاد", icons::sale},      {shopTabs::bundle, "بسته‌ها", icons::gift},
    {shopTabs::coins, "سکه", icons::coins},         {shopTabs::special, "نامحدود", icons::infinity},
    {shopTabs::box, "جعبه‌ها", icons::box}, {shopTabs::cards, "کارت روز", icons::cards},
    {shopTabs::free, "رایگان", icons::video},
};

// Adds a page at the end of the slider and returns the row its cards go into, so the order of
// calls decides the page's index. The slider must have been set before the first call.
Node& page(Shop_Manager& shop, std::string name) {
    Node& area = kit::stretch(kit::area(shop.AllShop_PageSlider->addPage(std::move(name)), "frame"), {inset, 4});
    return kit::row(area, "list", {.spacing = 8});
}

// Starting from zero and growing, the cards share the row's width evenly, whatever each of them
// contains.
Node& item(Node& node) {
    return kit::grow(kit::sized(node, Vec2(0)));
}

void buildTabs(Shop_Manager& shop, Node& header) {
    const kit::Palette& palette = kit::paletteOf(header);
    Node& strip = kit::grow(kit::sized(kit::row(header, "tabs", {.spacing = 4}), Vec2(0)));
    for (const Tab& tab : tabs) {
        // The name is copied into the handler as a string, so the tap depends on neither the loop
        // variable nor the table.
        Button& button =
            kit::cardButton(strip, tab.name, [&shop, name = std::string(tab.name)] { shop.ShopTabActive(name); });
        item(button.node());
        kit::paint(button, palette.panel, palette.text);
        auto& caption = button.node().add<kit::Caption>();
        Label& icon = kit::icon(button, "icon", tab.icon, 18).setColor(palette.selection);
        caption.picture = icon.rect();
        caption.label = kit::label(button, "label", tab.caption).setSize(13).setBold();
        Node& line = kit::dock(kit::image(button, "downLine", Sprite::circle(), palette.selection).node(), Side::Bottom,
                               3, {14, 0, 14, 2});
        // Every tab starts without its line, so none looks chosen until the shop marks one.
        line.hide();
        Node& dot = kit::badge(button, "dot").node();
        // The entry gathers the parts of a tab that change later, under the tab's name and in the
        // table's order.
        shop.Shop_TitleBtns.push_back({tab.name, *caption.label, icon, line, dot});
    }
}

// Builds one card for each bundle already in the list, so the list must be filled first; with an
// empty list the page stays empty. The cards are not made again when the list changes.
void buildBundles(Shop_Manager& shop, Node& list) {
    const kit::Palette& palette = kit::paletteOf(list);
    for (BundleType& bundle : shop.ListOfGameBundle) {
        Button& button = offerCard(list, bundle.Merket_ID, palette.accent);
        item(button.node());
        auto& view = button.node().add<Bundle_ItemType>();
        button.clicked.connect([&view] { view.Bundle_ItemTypeClick(); });
        view.TitleTxt = kit::dock(kit::title(button, "title"), Side::Top, 28, {6, 8}).setSize(17);
        view.CarIcon = showpiece(button.node(), palette.accent);
        // The picture gets what the other parts leave: the title ends at 36 from the top, and at
        // the bottom the price bar takes 8 to 46 and the coins 54 to 84, hence the insets of 40
        // and 92.
        kit::stretch(kit::frameOf(*view.CarIcon), {6, 40, 6, 92});
        view.CoinRiward_Txt = kit::priceTag(button, "coins");
        kit::pin(kit::frameOf(*view.CoinRiward_Txt), anchor::bottom, {0, 54}, {130, 30});
        view.PriceText = priceBar(button.node(), palette.accent, true);
        view.SoldOutObject = soldOut(button.node(), "خریداری شد");
        view.SoldOut_Icon = view.SoldOutObject->find("stamp");
        // The loop goes by non-const reference so that this lands in the shop's own list: through
        // it the shop reaches the card of a bundle.
        bundle.BundleObject = view;
    }
}

// Builds one pack from the template, without knowing which. The view sits on the outer node and
// the tapped card is its child, so the texts and the picture are left for the view to be given
// later.
void buildCoinPack(Node& node) {
    const kit::Palette& palette = kit::paletteOf(node);
    item(node);
    Button& button = kit::stretch(offerCard(node, "card", palette.gold));
    Node& card = button.node();
    auto& view = node.add<Coin_ItemType>();
    button.clicked.connect([&view] { view.Coin_ItemTypeClick(); });
    view.TitleTxt = kit::dock(kit::title(card, "title"), Side::Top, 28, {6, 8}).setSize(17);
    view.Icon = showpiece(card, palette.gold);
    // The bottom inset of 118 clears three rows: the price bar up to 46, the extra coins from 60
    // to 82 and the amount from 84 to 114.
    kit::stretch(kit::frameOf(*view.Icon), {6, 40, 6, 118});
    view.RiwardCoin = kit::dock(kit::title(card, "amount"), Side::Bottom, 30, {6, 84}).setColor(palette.gold);
    view.RiwardPlusCoin = kit::dock(kit::label(card, "extra"), Side::Bottom, 22, {6, 60}).setBold();
    view.RiwardPlusCoin->setColor(palette.good);
    view.PriceText = priceBar(card, palette.accent, true);
}

void buildSpecial(Node& node) {
    const kit::Palette& palette = kit::paletteOf(node);
    item(node);
    Button& button = kit::stretch(offerCard(node, "card", palette.selection));
    Node& card = button.node();
    auto& view = node.add<Specials_Item_Type>();
    button.clicked.connect([&view] { view.Specials_Item_BtnClick(); });
    view.TitleTxt = kit::dock(kit::title(card, "title"), Side::Top, 28, {6, 8}).setSize(18);
    view.ItemIcon = showpiece(card, palette.selection);
    // Here the description, from 52 to 88 above the bottom edge, is the highest of the lower
    // parts, so 92 is enough. A taller description needs a larger inset.
    kit::stretch(kit::frameOf(*view.ItemIcon), {10, 40, 10, 92});
    view.DescriptionTxt = kit::dock(kit::label(card, "description"), Side::Bottom, 36, {8, 52}).setSize(13);
    view.DescriptionTxt->setColor(palette.faintText);
    view.PriceText = priceBar(card, palette.accent, true);
    view.SoldOutObject = soldOut(card, "فعال است");
    view.SoldOut_Icon = view.SoldOutObject->find("stamp");
}

// Like the bundles, the boxes are built straight from the list, because how a box is paid for
// decides its price bar and whether it has a timer.
void buildBoxes(Shop_Manager& shop, Node& list) {
    const kit::Palette& palette = kit::paletteOf(list);
    constexpr std::pair<_CardGroupType, const char*> groups[] = {{_CardGroupType::Bronze, "cards/bronze_small"},
                                                                 {_CardGroupType::Silver, "cards/silver_small"},
                                                                 {_CardGroupType::Gold, "cards/gold_small"}};
    for (BoxType& box : shop.ListOfGameBoxes) {
        Button& button = offerCard(list, box.Items_ID, palette.selection);
        item(button.node());
        auto& view = button.node().add<BoxItem_Type>();
        // The ID is read from the view at the tap. This builder does not set it, so the view must
        // have received its ID before the card is used.
        button.clicked.connect([&shop, &view] { shop.BoxesBtnManager(view.ItemID); });
        view.Item_Name = kit::dock(kit::title(button, "title"), Side::Top, 26, {4, 8}).setSize(15);
        Node& tag = kit::dock(kit::row(button, "tag", {.spacing = 4, .align = 0.5f}), Side::Top, 20, {4, 36});
        view.CurrentTag = kit::sized(kit::image(tag, "icon"), Vec2(14));
        view.CurrentTagTxt = kit::note(tag, "group");
        view.BoxHead_Front = showpiece(button.node(), palette.selection);
        kit::stretch(kit::frameOf(*view.BoxHead_Front), {6, 58, 6, 118});
        Node& counts = kit::dock(kit::row(button, "counts", {.spacing = 10, .align = 0.5f}), Side::Bottom, 24, {4, 84});
        // Every box gets a line for each of the three groups, even those it holds no cards of. The
        // line is kept beside its count, so that it can be hidden as a whole.
        for (const auto& [group, picture] : groups) {
            Node& line =
                kit::row(counts, fmt::format("group{}", static_cast<int>(group)), {.spacing = 3, .hugs = true});
            kit::sized(kit::image(line, "card", Sprite::svg(fmt::format("pictures/{}.svg", picture))), {14, 20});
            Label& count = kit::label(line, "count").setSize(12).setBold();
            view.CardCountTxt_Input.push_back({.BoxGroup = group, .CardObject = line, .CardCountText = count});
        }
        view.TimerTxt = kit::dock(kit::label(button, "timer"), Side::Bottom, 20, {4, 60}).setSize(12).setBold();
        view.TimerTxt->setColor(palette.gold);
        // Only a box paid for in money names the unit. The coin picture below is added to every
        // bar and kept in CoinIcon, as this builder does not hide it for free or paid boxes.
        Label& price = priceBar(button.node(), palette.accent, box.CollectType == _ItemCollectType::Paid);
        view.ItemBtnTxt = price;
        // priceBar returns only the label, so the bar is reached as its parent; the coin has to go
        // in there to stand beside the figure.
        Node& bar = *price.node().parent();
        view.CoinIcon = kit::sized(kit::image(bar, "coin", kit::coinSprite()), Vec2(18)).node();
        box.BoxObject = view;
        // Boxes paid for in money can be bought at will and get no timer. The others wait between
        // openings: BoxItem.1 is free and takes 4 hours, BoxItem.2 costs coins and takes 12. The
        // timer goes by the box's ID.
        if (box.CollectType != _ItemCollectType::Paid)
            shop.ShopTimer_Script->timerButtons.push_back(
                {.timerId = box.Items_ID,
                 .button = {button.node()},
                 .timerText = {view.TimerTxt},
                 .requiredHours = box.CollectType == _ItemCollectType::Free ? 4.0 : 12.0});
    }
}

void buildDailyCard(Shop_Manager& shop, Node& node) {
    const kit::Palette& palette = kit::paletteOf(node);
    item(node);
    Button& button = kit::stretch(offerCard(node, "card", palette.accent));
    Node& card = button.node();
    auto& view = node.add<CardItem_Type>();
    button.clicked.connect([&shop, &view] { shop.CardsItemsBuyBtn_Manager(view.ItemID); });
    view.Card_TitleTxt = kit::dock(kit::title(card, "title"), Side::Top, 28, {6, 8}).setSize(17);
    Node& tag = kit::dock(kit::row(card, "tag", {.spacing = 4, .align = 0.5f}), Side::Top, 20, {4, 38});
    view.CurrentTag = kit::sized(kit::image(tag, "icon"), Vec2(14));
    view.CurrentTagTxt = kit::note(tag, "group");
    view.Item_Icon = showpiece(card, palette.accent);
    // The tag ends at 58 from the top. At the bottom the rows stack up as price to 46, timer 60 to
    // 82, copies 86 to 108 and name 110 to 134, so the picture keeps 62 and 140 clear.
    kit::stretch(kit::frameOf(*view.Item_Icon), {10, 62, 10, 140});
    view.Item_Name = kit::dock(kit::label(card, "card"), Side::Bottom, 24, {6, 110}).setBold();
    view.CardCountTxt = kit::dock(kit::label(card, "copies"), Side::Bottom, 22, {6, 86}).setSize(14);
    view.CardCountTxt->setColor(palette.gold);
    Node& timer = kit::dock(kit::row(card, "timer", {.spacing = 4, .align = 0.5f}), Side::Bottom, 22, {6, 60});
    view.ItemTimerObj = timer;
    kit::icon(timer, "icon", icons::timer, 15).setColor(palette.faintText);
    view.ItemTimer_txt = kit::label(timer, "time").setSize(12).setBold();
    // A template cannot know how its card is paid for, so the bar is built with both the money
    // unit and the coin, and the view keeps each to show the right one. "unit" is found only
    // because the last argument is true.
    Label& price = priceBar(card, palette.selection, true);
    view.ItemBtnTxt = price;
    view.MoneyUnit = price.node().parent()->find("unit");
    view.CoinIcon = kit::sized(kit::image(*price.node().parent(), "coin", kit::coinSprite()), Vec2(18)).node();
    view.SoldOutObject = soldOut(card, "دریافت شد");
    view.SoldOut_Icon = view.SoldOutObject->find("stamp");
}

void buildFreeItem(Node& node) {
    const kit::Palette& palette = kit::paletteOf(node);
    item(node);
    Button& button = kit::stretch(offerCard(node, "card", palette.good));
    Node& card = button.node();
    auto& view = node.add<FreeCoin_ItemType>();
    button.clicked.connect([&view] { view.FreeCoin_Item_BtnClick(); });
    view.TitleTxt = kit::dock(kit::title(card, "title"), Side::Top, 28, {6, 8}).setSize(16);
    view.ItemBg = showpiece(card, palette.good);
    kit::stretch(kit::frameOf(*view.ItemBg), {10, 40, 10, 100});
    view.RiwardCoin = kit::priceTag(card, "reward");
    // Pins the whole tag, not just its label, and keeps it, so that the reward can be hidden
    // together with its coin.
    view.CollectedCoins = kit::pin(kit::frameOf(*view.RiwardCoin), anchor::bottom, {0, 58}, {120, 32});
    view.Btn_Text = priceBar(card, palette.good, false);
    // Lies where the price bar is, at 8 from the bottom and nearly as high, and takes its place
    // while the item cannot be used. It starts hidden.
    Node& wait = kit::dock(kit::area(card, "wait"), Side::Bottom, 36, 8);
    kit::surface(wait, palette.raised, kit::controlRadius - 2);
    auto& caption = wait.add<kit::Caption>();
    caption.picture = kit::icon(wait, "icon", icons::timer, 18).setColor(palette.gold).rect();
    // The caption and the view share this one label: the caption sets it beside the clock, and the
    // view writes the time into it.
    caption.label = view.Limit_TimerTxt = kit::label(wait, "time").setBold().setColor(palette.gold);
    view.Limit_Use = wait;
    wait.hide();
}

void buildPanel(LegacyGarageLayout& garage, Shop_Manager& shop) {
    MenuAnimationManager& menus = garage.menus;
    const kit::Palette& palette = kit::paletteOf(garage.popupLayer);
    Node& root = kit::area(garage.popupLayer, "shop");
    Group& shade = kit::shade(root, "shade");
    shade.setAlpha(0);
    Node& panel = kit::stretch(kit::panel(root, "panel"), 6);
    panel.get<Image>()->setAlpha(1);
    Image& light = kit::image(panel, "light", Sprite::svg("pictures/shop/glow.svg"), withAlpha(palette.accent, 0.2f));
    kit::place(light, anchor::top, Vec2(0), {760, 520});
    shop.Shop_BgLight = light;
    // The panel waits at its hidden place with a clear shade and a hidden root. Shop_Menu gets
    // these three parts, so the shop is opened through the manager and not by showing the root.
    rectOf(panel).setLocalPosition(garage.menus.places.shopHidden);
    root.hide();
    menus.Shop_Menu = {.Dialog = root, .Bg = shade, .Panel = rectOf(panel)};

    Node& header = kit::dock(kit::row(panel, "header", {.spacing = 6}), Side::Top, headerHeight, {inset, 8});
    buildTabs(shop, header);
    kit::iconButton(header, "support", icons::support, [&shop] { shop.Support_Link(); });
    kit::iconButton(header, "close", icons::close, [&shop] {
        shop.ShopManager(LegacyShopCommand::Close);
    }).bindKey(Key::Escape);

    // The header starts at 8 and is 42 high, so it ends at 50; the window starts at 42 + 14 = 56,
    // which leaves a gap of 6.
    Node& window = kit::stretch(kit::area(panel, "window"), {0, headerHeight + 14, 0, 6});
    // Must come before the pages below, as page() adds to this slider through the shop. The menu
    // manager is given the same one.
    shop.AllShop_PageSlider = kit::pageSlider(window, "pages", false);
    menus.Shop_PageSlider = shop.AllShop_PageSlider;
    // The page's index is dropped: CheckShopTab_Changed has to find out by itself which tab
    // belongs to the page.
    shop.AllShop_PageSlider->pageChanged.connect([&shop](int) { shop.CheckShopTab_Changed(); });

    // The order of these calls gives the pages their indexes, 0 for the bundles to 5 for the free
    // items, and the tints below follow it. Coin packs, specials, daily cards and free items get
    // only a parent and a template here, to be filled later.
    buildBundles(shop, page(shop, "bundles"));
    shop.CoinBtn_Parrent = page(shop, "coins");
    shop.CoinBtn_Prefab = {"pack", buildCoinPack};
    shop.SpecialBtn_Parrent = page(shop, "specials");
    shop.SpecialBtn_Prefab = {"special", buildSpecial};
    buildBoxes(shop, page(shop, "boxes"));
    shop.CardBtn_Parrent = page(shop, "cards");
    shop.CardBtn_Prefab = {"card", [&shop](Node& node) { buildDailyCard(shop, node); }};
    shop.FreeCoinBtn_Parrent = page(shop, "free");
    shop.FreeCoinBtn_Prefab = {"item", buildFreeItem};

    // One row for each page in the order they were added, with the main colour first and the
    // second after it. A page that is added or moved needs its row moved as well.
    const Color tints[][2] = {{palette.accent, palette.gold},      {palette.gold, palette.good},
                              {palette.selection, palette.accent}, {palette.selection, palette.gold},
                              {palette.accent, palette.selection}, {palette.good, palette.selection}};
    // Writes both colours of a page straight into the shop's fields, thinned to 0.22. For the
    // coins, page 1, these are gold and then good.
    const auto pair = [&](int page, Color& main, Color& second) {
        main = withAlpha(tints[page][0], 0.22f);
        second = withAlpha(tints[page][1], 0.22f);
    };
    pair(0, shop.BundleMain_Color, shop.BundleSec_Color);
    pair(1, shop.CoinMain_Color, shop.CoinSec_Color);
    pair(2, shop.SpecialMain_Color, shop.SpecialSec_Color);
    pair(3, shop.BoxMain_Color, shop.BoxSec_Color);
    pair(4, shop.CardMain_Color, shop.CardSec_Color);
    pair(5, shop.FreeMain_Color, shop.FreeSec_Color);
}

void connectEntries(LegacyGarageLayout& garage, Shop_Manager& shop) {
    LegacyGarageLayout::Entries& entries = garage.entries;
    const auto open = [&shop] { shop.ShopManager(LegacyShopCommand::Open); };
    entries.shop->clicked.connect(open);
    garage.hub.openShop = open;
    // Opening may be refused, so the tab is chosen only if the shop is really shown. The tab comes
    // after the opening, so that it replaces whichever one the shop opens with.
    garage.hub.openShopBoxes = [&shop, &menus = garage.menus] {
        shop.ShopManager(LegacyShopCommand::Open);
        if (menus.Shop_Menu.Dialog->isShown()) shop.ShopTabActive(shopTabs::box);
    };
    entries.freeCoin->clicked.connect([&shop, &menus = garage.menus] {
        shop.ShopManager(LegacyShopCommand::Open);
        if (menus.Shop_Menu.Dialog->isShown()) shop.ShopTabActive(shopTabs::free);
    });
    shop.ShopBtn_Notif = kit::badge(*entries.shop, "notice").node();
    // Loaded once, when the shop is built. Each handler below keeps its own copy, because this
    // local is gone by the time a link is tapped.
    const SupportLinks links = OnlineServices::load().support;
    shop.openSocialPage = shop.openInstagram = [links] { links.open(SupportLink::SocialPage); };
    shop.openTelegram = [links] { links.open(SupportLink::Channel); };
    shop.openSupportChat = [links] { links.open(SupportLink::Chat); };
    // The sharing script is taken from the hub now, not at the tap, so it must be set before this
    // runs. Without one, sharing does nothing.
    shop.shareGame = [sharing = garage.hub.ScreenShotM_Script] {
        if (sharing) sharing->GameShareBtn();
    };
}

}  // namespace

// Three layers make the light: an opaque base that keeps the panel's glow from showing through, a
// fill whose tint fades from 0.28 to 0.02, and an outline that fades from 0.6 to 0.1.
Button& offerCard(Node& parent, std::string name, Color tint, kit::Action action) {
    Button& button = kit::cardButton(parent, std::move(name), std::move(action));
    const kit::Palette& palette = kit::paletteOf(parent);
    kit::paint(button, withAlpha(palette.panel, 1), palette.text);
    button.node().add<Image>(Sprite::rounded(kit::controlRadius), tint).gradient = {{1, 1, 1, 0.28f}, {1, 1, 1, 0.02f}};
    button.node().add<Image>(Sprite::outline(kit::controlRadius, 1), tint).gradient = {{1, 1, 1, 0.6f},
                                                                                       {1, 1, 1, 0.1f}};
    return button;
}

// The picture is returned without a texture, to be given one later. It is a child of the pool of
// light, so callers size the pool through kit::frameOf, and the picture follows with a margin of
// 3.
Image& showpiece(Node& parent, Color light) {
    Image& pool = kit::image(parent, "showpiece", Sprite::svg("pictures/shop/rays.svg"), withAlpha(light, 0.45f));
    Image& picture = kit::stretch(kit::image(pool, "picture", TexturePtr()), 3);
    picture.fit = Fit::Contain;
    return picture;
}

// The names inside are relied on elsewhere: the daily card looks for "unit", which exists only
// with `inToman`, and both it and the boxes add their coin to the label's parent.
Label& priceBar(Node& card, Color color, bool inToman) {
    const kit::Palette& palette = kit::paletteOf(card);
    Node& bar = kit::dock(kit::row(card, "price", {.spacing = 4, .align = 0.5f}), Side::Bottom, 38, 8);
    kit::surface(bar, color, kit::controlRadius - 2);
    Label& figure = kit::label(bar, "label").setBold().setColor(palette.ink);
    if (inToman) kit::note(bar, "unit", "تومان").setSize(11).setColor(palette.ink);
    return figure;
}

// Returns the whole cover, which is what gets shown or hidden. The cards then find "stamp" inside
// it and use the result, so that name must stay.
Node& soldOut(Node& card, Text caption) {
    const kit::Palette& palette = kit::paletteOf(card);
    Node& cover = kit::stretch(kit::area(card, "soldOut"));
    cover.add<Image>(Sprite::rounded(kit::controlRadius), withAlpha(palette.sunken, 0.8f));
    Node& stamp = kit::place(kit::area(cover, "stamp"), anchor::center, Vec2(0), {130, 40});
    kit::surface(stamp, palette.good, 8);
    auto& line = stamp.add<kit::Caption>();
    line.picture = kit::icon(stamp, "icon", icons::check, 18).setColor(palette.ink).rect();
    line.label = kit::label(stamp, "label", std::move(caption)).setBold().setColor(palette.ink);
    cover.hide();
    return cover;
}

// The order matters. The shop and its timers are linked first, because building the boxes adds to
// the timers; the lists are filled before the panel, which makes cards from them; the entries come
// last, once there is a shop to open.
void buildLegacyShop(LegacyGarageLayout& garage) {
    Menu_GameManager& hub = garage.hub;
    auto& shop = garage.scene.add<Shop_Manager>();
    auto& timers = garage.scene.add<Shop_Timers>();
    shop.MGameManager_Script = hub;
    shop.ShopTimer_Script = timers;
    timers.shop = shop;
    hub.ShopM_Script = shop;
    fillLegacyShop(shop, hub.ListOfCars);
    // Index 1 is the tyre offer, UnlimitedTires at 59000, so the tyre shop sells the same item
    // under the same save name and at the same price.
    hub.tireShop.InfinityTires_Special = shop.ListOfGameSpecial.at(1).PackSaveName;
    hub.tireShop.InfinityTires_Price = shop.ListOfGameSpecial.at(1).Price;
    // These two timers have no button of their own, unlike those of the boxes, and are known by
    // their ID alone.
    timers.timerButtons.push_back({.timerId = legacyShopTimers::cards, .requiredHours = 24});
    // The cooldown is divided by 3600 because timers count in hours: 7200 gives 2.
    timers.timerButtons.push_back({.timerId = legacyShopTimers::freeCoin, .requiredHours = shop.clickCooldown / 3600});
    buildPanel(garage, shop);
    buildLegacyShopDialogs(garage, shop);
    connectEntries(garage, shop);
}

}  // namespace qv
