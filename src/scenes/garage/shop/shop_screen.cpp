/*
 * Assembles the shop's menu in the garage scene and wires it to the rest of the garage. The shop
 * component is created and linked with the hub first, because the frame and the entry buttons need
 * it. The frame then walks the table of tabs, adds a slider page for each and lets that tab's
 * builder fill it through a ShopPage. References to the parts that move or change are left in the
 * garage's navigator and in the shop. Signal handlers capture these components by reference, so
 * they have to live as long as whatever emits the signals.
 */
#include "scenes/garage/shop/shop_screen.h"

#include "foundation/online/screen_shot_manager.h"
#include "garage/shop/cooldown_manager.h"
#include "garage/shop/rewarded_ads_manager.h"
#include "garage/shop/shop_buttons.h"
#include "scenes/shared/adverts.h"

namespace qv {
namespace {

constexpr kit::Palette palette = kit::mainPalette;
constexpr float tabsHeight = 38, footerHeight = 30, sideMargin = 12;
/// Canvas units from the top of the screen to the pages.
constexpr float pagesTop = 96;
/// On a tall window the pages stop growing here.
constexpr float tallestPage = 370;

// One row of the table that buildFrame walks: the name of the slider page, the caption and icon of
// the tab, and the function that fills the page.
struct Tab {
    const char *name, *caption;
    Icon icon;
    void (*buildPage)(const ShopPage&);
};

/// In the order of ShopTab.
constexpr Tab tabs[] = {
    {"bundles", "بسته‌ها", icons::gift, buildBundlesPage},
    {"coinPacks", "سکه", icons::coins, buildCoinsPage},
    {"specials", "نامحدودها", icons::infinity, buildSpecialsPage},
    {"boxes", "جعبه‌ها", icons::box, buildBoxesPage},
    {"cardOffers", "کارت‌ها", icons::cards, buildCardOffersPage},
    {"freeItems", "رایگان", icons::video, buildFreeItemsPage},
};

/// Fills its page of the slider, up to the tallest that a page looks well at.
class PageArea : public Widget {
public:
    // Takes the parent's height up to the limit: a parent of 330 gives 330, one of 500 gives 370.
    void arrange() override { rect().setExtent(1, std::min(rect().parentExtent().y, tallestPage)); }
};

void buildTabButton(Node& node) {
    auto& tab = kit::grow(kit::sized(node, Vec2(0))).add<ShopTabBtn_Prefab>();
    kit::surface(node, palette.panel, kit::controlRadius);
    node.add<Button>().clicked.connect([&tab] { tab.ShopTabBtnClick_Action(); });
    tab.Selected_Icon = kit::selectionFrame(node);
    // The frame's image is made faint, because it lies across the whole tab together with the icon
    // and the caption.
    tab.Selected_Icon->get<Image>()->setAlpha(0.24f);
    auto& caption = node.add<kit::Caption>();
    // The icon starts empty and is filled by the tab component, while the caption needs only its
    // rectangle to lay it out.
    tab.ItemIcon = kit::icon(node, "icon", {}, 20).setColor(palette.selection);
    caption.picture = tab.ItemIcon->rect();
    caption.label = tab.Title_Txt = kit::label(node, "label").setBold();
}

void buildBackground(AllMenuAnimation_M& navigator, Node& menu) {
    navigator.Shop_BgBlack = kit::backdrop(menu, "backdrop").node().add<Group>();
    // Returns the glow's Group, so the navigator can fade it as a whole.
    const auto glow = [&](std::string name, Vec2 anchor, Color color) -> Group& {
        Image& light = kit::image(menu, std::move(name), Sprite::svg("pictures/shop/glow.svg"), color);
        return kit::place(light, anchor, Vec2(0), Vec2(520)).node().add<Group>();
    };
    navigator.Shop_BgBlur = glow("coolGlow", anchor::topRight, withAlpha(palette.selection, 0.16f));
    navigator.Shop_BgBundlesBlur = glow("warmGlow", anchor::bottomLeft, withAlpha(palette.accent, 0.16f));

    const auto neon = [&](std::string name, float width, Color color) -> Rect& {
        // The length of 1400 leaves a reserve for the tilt: turned by 24 degrees, a stripe still
        // spans about 1280 units of height.
        Rect& stripe = hang(kit::image(menu, std::move(name), {}, color), anchor::top, {width, 1400});
        stripe.setAngle(-24);
        return stripe;
    };
    navigator.Shop_LightNeon = rest(neon("neon", 22, withAlpha(palette.selection, 0.07f)), navigator.places.shopNeon);
    navigator.Shop_LightNeon2 = rest(neon("thinNeon", 6, withAlpha(palette.accent, 0.14f)), navigator.places.shopNeon2);
}

void buildFooter(GarageLayout& garage, Node& menu) {
    Node& footer = kit::dock(kit::area(menu, "footer"), Side::Bottom, footerHeight);
    // The pivot is a fraction of the height: 25 of 30 units, about 0.83, measured from the bottom
    // edge.
    garage.navigator.Shop_DownShadow =
        rest(rectOf(footer).setPivot({0.5f, 25 / footerHeight}), garage.navigator.places.shopShadow);
    kit::image(footer, "shadow").gradient = {Color(0), palette.sunken};
    kit::stretch(
        kit::note(footer, "noPayments",
                  "قیمت‌های تومانی نمایشی‌اند: این بازی هیچ پولی از شما "
                  "نمی‌گیرد."),
        3);
}

void buildFrame(GarageLayout& garage, MenuShop_M& shop) {
    AllMenuAnimation_M& navigator = garage.navigator;
    Node& menu = garage.addMenu("store", 0);
    navigator.ShopUI = menu;
    buildBackground(navigator, menu);
    buildFooter(garage, menu);

    Node& strip = kit::dock(kit::row(menu, "tabs", {.spacing = 5}), Side::Top, tabsHeight, {sideMargin, 0});
    // This pivot lies 5 units below the upper edge of the strip: 1 - 5 / 38, about 0.87.
    navigator.Shop_Tabs = rest(rectOf(strip).setPivot({0.5f, 1 - 5 / tabsHeight}), navigator.places.shopTabs);
    // The list grows to take the width that the square support button leaves at the end of the
    // strip.
    shop.ShopTabs_Parrent = kit::grow(kit::sized(kit::row(strip, "list", {.spacing = 5}), Vec2(0)));
    shop.ShopTab_Prefab = {"tab", buildTabButton};
    Button& support = kit::sized(kit::iconButton(strip, "support", icons::support), Vec2(tabsHeight));
    kit::paint(support, palette.panel, palette.text);
    support.clicked.connect([&hub = garage.hub] { hub.SupportUIBtnAction(); });

    // The window reaches 2 units into the footer, which takes 30 at the bottom.
    Node& window = kit::stretch(kit::area(menu, "window"), {0, pagesTop, 0, footerHeight - 2});
    shop.ShopPages_Slider = kit::pageSlider(window, "pages", false);
    shop.ShopPages_Slider->pageChanged.connect([&shop](int) { shop.OnShopTabsChange(); });
    navigator.Shop_ItemSider = rest(shop.ShopPages_Slider->rect(), navigator.places.shopPages);
    // The position in the table is also the position of the page in the slider and of the entry in
    // ListOf_AllShopTabs. A new tab therefore needs the same place in ShopTab.
    for (const Tab& tab : tabs) {
        shop.ListOf_AllShopTabs.push_back({tab.caption, tab.icon});
        Node& frame = kit::stretch(kit::area(shop.ShopPages_Slider->addPage(tab.name), "frame"), {sideMargin, 3});
        Node& area = kit::area(frame, "page").add<PageArea>().node();
        // The builder runs at once and reads the shop's lists, so the catalogue must be loaded by
        // now.
        tab.buildPage({garage, shop, area});
    }
    // Registers the shop with the navigator's menus, together with the action that closes it.
    navigator.ListOfUIMenu.push_back(
        {menus::shop, "فروشگاه", menus::general, [&shop] { shop.Shop_Manager(ShopCommand::Close); }});
}

// Connects the ways into the shop. The entry buttons are used unchecked, so the garage has to have
// built them before.
void connectEntries(GarageLayout& garage, MenuShop_M& shop) {
    const GarageEntries& entries = garage.entries;
    entries.shop->clicked.connect([&shop] { shop.OnShopOpenAndSwitch(ShopTab::Bundles); });
    entries.freeCoin->clicked.connect([&shop] { shop.FreeItemsBtn_OnClick(freeItems::coins); });
    entries.addCoins->clicked.connect([&shop] { shop.goTo(ShopTab::Coins); });
    garage.hub.bundleRequested.connect(
        [&shop](const std::string& bundle) { shop.OnShop_SwitchTab_OpenItem(ShopTab::Bundles, bundle); });
    // The free items are refreshed when the hub reports its wallet ready, not while the shop is
    // being built.
    garage.hub.walletReady.connect([&shop] { shop.FreeItems_Manager(); });
}

void buildAdverts(GarageLayout& garage) {
    MenuGame_M& hub = garage.hub;
    auto& adverts = garage.scene.add<RewardedAds_Manager>();
    adverts.GManager = hub;
    hub.RewardedAdsM_Script = adverts;
    // The hub only emits a request that names the reward; this connection turns it into an advert.
    hub.advertRequested.connect([&adverts](const std::string& reward) { adverts.Show_RewardedAd(reward); });
    // The notification component is dereferenced here, so the hub must already have it.
    buildAdvertLoading(garage.scene, adverts, *hub.NotifM_Script);
}

}  // namespace

void buildShop(GarageLayout& garage) {
    // The catalogue is made from the hub's list of cars, which has to be filled before this call.
    auto& shop = garage.scene.add<MenuShop_M>(loadShopCatalogue(garage.hub.ListOfAllCars));
    shop.GM_Script = garage.hub;
    garage.hub.ShopM_Script = shop;
    garage.hub.CooldownM_Script = garage.scene.add<CooldownManager>();
    shop.sharing = garage.scene.add<ScreenShotManager>();
    shop.sharing->reported.connect(
        [toasts = garage.hub.NotifM_Script](const Text& news) { toasts->Set_Notification(news); });
    buildAdverts(garage);
    // Needs the shop's catalogue and the links set above, because the page builders run inside it.
    buildFrame(garage, shop);
    connectEntries(garage, shop);
}

}  // namespace qv
