// The shop's page of bundles: their list at the right, and the selected one on show beside it.
#include "garage/shop/shop_buttons.h"
#include "scenes/garage/shop/shop_screen.h"

namespace qv {
namespace {

constexpr kit::Palette palette = kit::mainPalette;
constexpr float listWidth = 214, contentsHeight = 78;

/// Takes the place of another node for as long as it shows.
class Covering : public Component {
public:
    // Has to be set before the component wakes, because onWake uses it unchecked.
    Ref<Node> below;

    void onWake() override { below->hide(); }
    // The covered node may already be gone when this one goes to sleep, hence the check.
    void onSleep() override {
        if (below) below->show();
    }
};

// Builds one of the two looks of a bundle button inside the same node and returns the parts to be
// filled, together with the height that this look needs.
BundleBtnInput buildBundleLayout(Node& button, bool isBig) {
    const float height = isBig ? 100 : 70;
    Node& card = kit::area(button, isBig ? "big" : "small");
    BundleBtnInput layout{kit::surface(card, palette.panel, kit::controlRadius), height};
    layout.BundleIcon = kit::dock(kit::image(card, "icon", TexturePtr()), Side::Right, height - 12, 6);
    layout.BundleIcon->fit = Fit::Contain;
    // The right margin equals the height because the icon is a square of height - 12 with 6 units
    // on either side: 88 + 12 = 100 for the big look and 58 + 12 = 70 for the small one.
    Node& lines = kit::stretch(kit::column(card, "lines", {.spacing = 4, .align = 0.5f}), {6, 4, height, 4});
    layout.BundleTitle_text = kit::label(lines, "title").setBold().setSize(isBig ? 17 : 15);
    if (isBig) {
        Image& ribbon = kit::sized(kit::image(lines, "offer", Sprite::circle(), palette.bad), {88, 22});
        kit::note(ribbon, "label", "پیشنهاد ویژه").setBold().setColor(palette.text);
    }
    return layout;
}

void buildBundleButton(Node& node) {
    auto& bundle = kit::sized(node, Vec2(0)).add<BundleBtn_Prefab>();
    node.add<Image>(Sprite::rounded(kit::controlRadius), Color(0));
    // The component lives on the same node as the button, so the captured reference lasts as long
    // as the button can be clicked.
    node.add<Button>().clicked.connect([&bundle] { bundle.BundleBtnClick_Action(); });
    bundle.Bg_Colors = {palette.panel, palette.raised};
    // The big look comes first and the small one second; whoever reads the pair depends on that
    // order.
    bundle._BundleBtnInput = {buildBundleLayout(node, true), buildBundleLayout(node, false)};
    bundle.ActiveState = kit::selectionFrame(node);
}

// Builds a content that can stand for a car or for coins. The two pictures share one place and so
// do the two captions, so the row has to show just one of each pair.
void buildContent(Node& node) {
    auto& row = kit::sized(node, {116, 0}).add<BundleIncludeBtn_Prefab>();
    kit::surface(node, palette.sunken, kit::controlRadius);
    Button& button = node.add<Button>();
    button.takesFocus = false;
    button.clicked.connect([&row] { row.BundleIncludeBtnClick_Action(); });
    const auto picture = [&](std::string name) -> Image& {
        Image& image = kit::stretch(kit::image(node, std::move(name), TexturePtr()), {6, 4, 6, 24});
        image.fit = Fit::Contain;
        return image;
    };
    const auto caption = [&](std::string name) -> Label& {
        return kit::dock(kit::label(node, std::move(name)), Side::Bottom, 22, {4, 3}).setSize(13).setBold();
    };
    row.CarIcon = picture("car");
    row.CoinIcon = picture("coin");
    row.CarTitle_txt = caption("name");
    row.CoinValue_txt = caption("amount").setColor(palette.gold);
    row.SelectItem = kit::selectionFrame(node);
}

void buildStage(MenuShop_M& shop, Node& card) {
    // The bottom margin of 92 clears the strip that buildPurchase adds: 78 units high with a
    // margin of 10, which leaves 4 units between them.
    Node& stage = kit::stretch(kit::area(card, "stage"), {10, 6, 10, contentsHeight + 14});
    Node& side = kit::dock(kit::area(stage, "side"), Side::Right, 170);
    shop.BundleTitle_Txt = kit::dock(kit::title(side, "title"), Side::Top, 40, {0, 6});
    shop.BundleItem_View = showpiece(side, palette.gold);
    // The frame is placed, not the picture, so that the light moves along with it. The 46 units at
    // the top are the title's 40 and its margin of 6.
    kit::stretch(kit::frameOf(*shop.BundleItem_View), {0, 46, 0, 0});

    // The 170 units left free at the right are the width of the side column; change the two
    // together.
    Node& floor = kit::stretch(kit::area(stage, "floor"), {0, 0, 170, 0});
    kit::image(floor, "light", Sprite::svg("pictures/shop/glow.svg"), Color(1, 1, 1, 0.4f)).fit = Fit::Stretch;
    shop.BundleCar_View = kit::image(floor, "car", TexturePtr());
    shop.BundleCar_View->fit = Fit::Contain;
}

void buildPurchase(MenuShop_M& shop, Node& card) {
    constexpr float buyWidth = 150;
    Node& strip = kit::dock(kit::area(card, "strip"), Side::Bottom, contentsHeight, 10);
    // The contents begin 8 units past the buy button, which is docked at the left of the same
    // strip.
    shop.BundleIncludeBtns_Parrent = kit::stretch(kit::row(strip, "contents", {.spacing = 6}), {buyWidth + 8, 0, 0, 0});
    shop.BundleIncludeBtn_Template = {"content", buildContent};

    Button& buy = kit::cardButton(strip, "buy", [&shop] { shop.Bundles_Manager(BundlesCommand::Buy); });
    kit::dock(buy, Side::Left, buyWidth);
    kit::dock(kit::label(buy, "caption", "خرید بسته"), Side::Top, 28, {8, 4}).setBold();
    shop.BundlePrice_Txt = paidPriceBar(buy);
    // This bar docks at the same place and in the same size as the price bar, so only one of the
    // two can be seen properly.
    Label& bought = actionBar(buy, icons::check, palette.good);
    bought.setText("خریداری شد");
    shop.Bundles_BuyedBtn = kit::frameOf(bought);
    // Both bars are created with the name "price"; the new name tells them apart.
    shop.Bundles_BuyedBtn->setName("bought");
    // Showing the bought bar now hides the price, and hiding it brings the price back, so the shop
    // has one node to switch. The price label must have been built by this point.
    shop.Bundles_BuyedBtn->add<Covering>().below = kit::frameOf(*shop.BundlePrice_Txt);
}

}  // namespace

void buildBundlesPage(const ShopPage& page) {
    MenuShop_M& shop = page.shop;
    ScrollView& list = kit::dock(kit::scrollList(page.area, "list", Side::Top, 3), Side::Right, listWidth);
    list.content().get<Stack>()->style.padding = {6, 0, 0, 0};
    shop.BundleBtns_Parrent = list.content();
    // Only the template is handed over; the shop makes the buttons in the list from it.
    shop.BundleBtn_Template = {"bundle", buildBundleButton};
    shop.BundleCoinIcon = Sprite::svg("pictures/shop/coins_stacks.svg");

    // Leaves the width of the list and 2 units more free at the right. The stage and the purchase
    // strip then divide this card between them by fixed margins.
    Node& card = kit::stretch(kit::area(page.area, "bundle"), {0, 0, listWidth + 2, 0});
    dressAsOffer(card, rgb(0x9b7bff));
    buildStage(shop, card);
    buildPurchase(shop, card);
}

}  // namespace qv
