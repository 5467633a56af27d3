// The older shop's dialogs: a bundle, a box, the box that is opened, the gift box and the challenge gift; and the
// bundle teaser on the main screen.
#include "legacy/menu/box_collect_dialog.h"
#include "scenes/legacy/legacy_shop.h"

namespace qv {
namespace {

// The bundle and box dialogs are made with an empty title and keep this label in their view, so
// that one dialog can be titled for whichever item it shows.
Label& dialogTitle(const LegacyDialog& dialog) {
    return kit::partsOfDialog(dialog.Panel->node()).title;
}

/// A picture and a text side by side, for the lines of a dialog.
Template lineTemplate(std::string name, const std::function<void(Node&, Image&, Label&)>& attach) {
    // `attach` is captured by copy because the template builds its lines after this function has
    // returned, when the reference passed in may no longer be valid. It runs last, once the icon
    // and the text both exist.
    return {std::move(name), [attach](Node& node) {
                kit::sized(node, {0, 34});
                node.add<Stack>(Side::Right, LayoutStyle{.spacing = 8, .align = 0.5f});
                Image& picture = kit::sized(kit::image(node, "icon"), Vec2(30));
                picture.fit = Fit::Contain;
                Label& text = kit::grow(kit::label(node, "text")).setAlignment(anchor::right);
                attach(node, picture, text);
            }};
}

/// A mark at the left end of a buy button, beside its price.
Node& buttonMark(std::string name, Node& content, Vec2 size = Vec2(20)) {
    // The marks are created under the name "mark" and renamed here, so look them up by the name
    // passed in. The pin places a mark by itself at 10 from the left edge.
    rectOf(content).pin(anchor::left, {10, 0}, size);
    content.setName(std::move(name));
    return content;
}

/// The unit of a price paid in money, which follows the price, as it does on the shop's cards.
Node& moneyUnit(std::string name, Button& buy) {
    Label& unit = kit::note(buy, "mark", "تومان").setSize(11).setColor(kit::paletteOf(buy.node()).ink);
    return buttonMark(std::move(name), unit.node(), {30, 20});
}

// Hands back two things: the image through the reference, for the view to change later, and the
// frame that holds it as the result. Only the height is set here.
Node& picture(Node& panel, Ref<Image>& image, float height) {
    Node& frame = kit::sized(kit::area(panel, "picture"), {0, height});
    image = showpiece(frame, kit::paletteOf(panel).selection);
    return frame;
}

void buildBundleDialog(LegacyGarageLayout& garage, Shop_Manager& shop) {
    // `dialog` refers to the menu manager's own member, not to the value addDialog returned, so it
    // stays valid for as long as the manager does.
    LegacyDialog& dialog = garage.menus.Bundle_Menu = garage.addDialog("bundleDialog", "", 380);
    Node& panel = dialog.Panel->node();
    auto& view = panel.add<Bundles_DialogItemsType>();
    shop.BundleItems_Dialog = view;
    view.TitleTxt = dialogTitle(dialog);
    picture(panel, view.CurrentCar_Img, 110);
    view.BundleCollects_Parrent = kit::column(panel, "contents", {.spacing = 4, .hugs = true});
    view.CoinIcon = kit::coinSprite();
    // Each line made from this template carries its own Bundle_ItemViewType, already tied to its
    // icon and text, so whoever fills the list needs no lookup by name.
    view.BundleCollect_Prefab = lineTemplate("line", [](Node& node, Image& icon, Label& text) {
        auto& line = node.add<Bundle_ItemViewType>();
        line.ItemIcon = icon;
        line.ItemName = text;
    });
    // The handler holds the view by reference. That works because the view is a component of the
    // same panel the buttons stand on, so the two go away together.
    Node& buttons = kit::buttonRow(
        panel,
        {{"buy", icons::cart, "", [&view] { view.BundleBuyBtn_Click(); }, kit::Primary},
         {"close", icons::close, "بستن", [&shop] { shop.BundleItems_DialogManager(LegacyDialogCommand::Close); }}});
    // The buy button is made with an empty caption because its label is the price, which the view
    // writes through PriceTxt.
    Button& buy = *buttons.find("buy")->get<Button>();
    view.PriceTxt = kit::labelOf(buy);
    // Every bundle is paid for in money.
    moneyUnit("unit", buy);
    buttons.find("close")->get<Button>()->bindKey(Key::Escape);
}

void buildBoxDialog(LegacyGarageLayout& garage, Shop_Manager& shop) {
    const kit::Palette& palette = kit::paletteOf(garage.popupLayer);
    LegacyDialog& dialog = garage.menus.Boxes_Menu = garage.addDialog("boxDialog", "", 360);
    Node& panel = dialog.Panel->node();
    auto& view = panel.add<Boxes_DialogItemsType>();
    shop.BoxItems_Dialog = view;
    view.TitleTxt = dialogTitle(dialog);
    picture(panel, view.BoxHead_Front, 100);
    Node& tag = kit::sized(kit::row(panel, "tag", {.spacing = 4, .align = 0.5f}), {0, 20});
    view.CurrentTag = kit::sized(kit::image(tag, "icon"), Vec2(16));
    view.CurrentTagTxt = kit::note(tag, "group");
    view.BoxesCollects_Parrent = kit::column(panel, "groups", {.spacing = 4, .hugs = true});
    view.BoxesCollect_Prefab = lineTemplate("group", [](Node& node, Image& icon, Label& text) {
        auto& line = node.add<BoxCollectInclud_Input>();
        line.CardIcon = icon;
        line.Description_Txt = text;
    });
    // The box's ID is read from the view when the button is tapped, not when it is built, so this
    // one dialog serves each box in turn. BoxID must therefore be set before the dialog can be
    // used.
    Node& buttons = kit::buttonRow(
        panel,
        {{"buy", {}, "", [&shop, &view] { shop.BoxesItemsBuyBtn_Manager(view.BoxID); }, kit::Primary},
         {"close", icons::close, "بستن", [&shop] { shop.BoxesItems_DialogManager(LegacyDialogCommand::Close); }}});
    Button& buy = *buttons.find("buy")->get<Button>();
    view.PriceTxt = kit::labelOf(buy);
    buttons.find("close")->get<Button>()->bindKey(Key::Escape);
    // The coin, money and gift marks all sit at the left end of the buy button, and none is hidden
    // here. The view keeps all three, as which one fits depends on how the box shown is paid for.
    view.Coin_Icon = buttonMark("coin", kit::image(buy, "mark", kit::coinSprite()).node());
    // A box paid for in money names its unit, as the price on its card does.
    view.Paid_Icon = moneyUnit("paid", buy);
    view.Free_Icon = buttonMark("free", kit::icon(buy, "mark", icons::gift, 18).setColor(palette.ink).node());
}

void buildCollectCard(Node& node) {
    const kit::Palette& palette = kit::paletteOf(node);
    kit::sized(node, {92, 132});
    auto& view = node.add<Box_CollectCardPrefab>();
    Node& card = kit::stretch(kit::card(node, "card"));
    view.Card_Item = rectOf(card);
    // Full opacity keeps the darkened page from showing through the card.
    card.get<Image>()->setColor(withAlpha(palette.raised, 1));
    // The group's own picture, untinted, so that a card looks as it does in the card menu.
    view.CardBg_Image = kit::stretch(kit::image(card, "background"), 3);
    // The bottom inset of 46 clears the two texts: the count takes 3 to 23 from the bottom edge
    // and the title 22 to 42, which leaves 4 below the icon. Raise it if either text grows.
    view.ItemIcon = kit::stretch(kit::image(card, "icon"), {10, 10, 10, 46});
    view.ItemIcon->fit = Fit::Contain;
    // On the light band of the group's picture.
    view.CardTitle_Text = kit::dock(kit::label(card, "title"), Side::Bottom, 20, {4, 22}).setSize(12).setBold();
    view.CardTitle_Text->setColor(palette.ink);
    view.Count_Text = kit::dock(kit::label(card, "count"), Side::Bottom, 20, {4, 3}).setSize(13).setBold();
    view.Count_Text->setColor(palette.gold);
}

void buildBoxOpening(LegacyGarageLayout& garage, Shop_Manager& shop) {
    MenuAnimationManager& menus = garage.menus;
    const kit::Palette& palette = kit::paletteOf(garage.popupLayer);
    // This dialog is assembled by hand instead of through addDialog, as it has no panel: the box,
    // the light, the cards and the buttons stand directly on the shade.
    Node& root = kit::area(garage.popupLayer, "boxOpening");
    Group& shade = kit::shade(root, "shade");
    shade.setAlpha(0);
    // Darker than a dialog's, so that the cards stand out from the page behind.
    kit::stretch(kit::image(shade, "dark", Sprite::rounded(0), withAlpha(palette.backdrop, 0.55f)));
    auto& dialog = root.add<Box_CollectDialog_Input>();
    dialog.GManager = garage.hub;
    // The link is made both ways: the dialog reaches the shop through this, and the shop reaches
    // the dialog through BoxCollectItems_Dialog.
    dialog.shop = shop;
    shop.BoxCollectItems_Dialog = dialog;

    Image& glow = kit::image(root, "light", Sprite::svg("pictures/shop/glow.svg"), withAlpha(palette.gold, 0.6f));
    kit::place(glow, anchor::center, {0, 70}, Vec2(360));
    // The group is what fades the light. It starts at zero, so the glow stays unseen until
    // something raises it, whatever the colour's own alpha of 0.6.
    dialog.BoxHead_Light = glow.node().add<Group>();
    dialog.BoxHead_Light->setAlpha(0);

    Node& box = kit::place(kit::area(root, "box"), anchor::center, menus.places.collectBox.hidden, Vec2(130));
    dialog.Box_Object = rectOf(box);
    dialog.Box_Image = kit::stretch(kit::image(box, "body"));
    dialog.Box_Image->fit = Fit::Contain;
    // The head covers the same square as the body but is a node with its own group, so it can be
    // moved and faded apart from the body. The lock is its child and goes with it.
    Node& head = kit::stretch(kit::area(box, "head"));
    dialog.BoxHead = rectOf(head);
    dialog.BoxHead_Group = head.add<Group>();
    dialog.BoxHead_Front = kit::stretch(kit::image(head, "front"));
    dialog.BoxHead_Front->fit = Fit::Contain;
    Label& lock = kit::icon(head, "lock", icons::lock, 22).setColor(palette.gold);
    dialog.BoxHead_Lock = kit::place(lock, anchor::center, {-10, 30}, Vec2(24)).rect();
    // The box itself takes the place of the panel, so what the menu manager does to a dialog's
    // panel moves the box here.
    menus.BoxesCollect_Menu = {.Dialog = root, .Bg = shade, .Panel = dialog.Box_Object};

    // The row's height of 132 is that of the card in buildCollectCard; change the two together.
    // Its width follows the number of cards.
    Node& cards = kit::place(kit::row(root, "cards", {.spacing = 8, .hugs = true}), anchor::bottom, {0, 142}, {0, 132});
    dialog.CollectCard_Parrent = cards;
    dialog.CollectCard_Prefab = {"card", buildCollectCard};

    Button& open =
        kit::button(root, {"open", icons::box, "باز کردن جعبه", [&dialog] { dialog.OpenBox(); }, kit::Primary});
    kit::place(open, anchor::bottom, {0, 34}, {190, 42});
    // Both the dialog and the menu manager hold this button, so either may show or hide it.
    dialog.OpenBox_Btn = menus.OpenCollectBox_Btn = open.node();
    Button& collect = kit::button(root, {"collect", icons::check, "دریافت کارت‌ها",
                                         [&dialog] { dialog.Collect_andClose_Box(); }, kit::Primary});
    kit::place(collect, anchor::bottom, {0, 34}, {190, 42});
    dialog.CollectBox_Btn = collect.node();
    // The open and collect buttons occupy exactly the same place, so at most one may be shown at a
    // time. Both start hidden.
    open.node().hide();
    collect.node().hide();
    root.hide();
}

void buildGiftBox(LegacyGarageLayout& garage, Shop_Manager& shop) {
    Node& root = kit::area(garage.popupLayer, "giftBox");
    Group& shade = kit::shade(root, "shade");
    shade.setAlpha(0);
    Node& panel = kit::place(kit::panel(root, "panel"), anchor::center, garage.menus.places.freeBox.hidden, {300, 250});
    panel.get<Image>()->setAlpha(1);
    // The stack needs 230 of the panel's 250: 32 of padding, 30 for the title, 110 for the box, 42
    // for the button and two gaps of 8. Another row would need a taller panel.
    panel.add<Stack>(Side::Top, LayoutStyle{.spacing = 8, .padding = {16, 16, 16, 16}});
    kit::sized(kit::title(panel, "title", "یک هدیه برای تو!"), {0, 30});
    Image& box = kit::sized(kit::image(panel, "box", Sprite::svg("pictures/boxes/turquoise.svg")), {0, 110});
    box.fit = Fit::Contain;
    kit::sized(
        kit::button(panel, {"take", icons::gift, "دریافت جعبه", [&shop] { shop.GiftBox_CollectBtn(); }, kit::Primary}),
        {0, 42});
    root.hide();
    // The panel was placed at freeBox.hidden and the shade is clear, so showing the root alone
    // would not bring the gift into view; the manager gets all three parts.
    garage.menus.FreeBoxCollect_Menu = {.Dialog = root, .Bg = shade, .Panel = rectOf(panel)};
}

void buildChallengeGift(LegacyGarageLayout& garage, Shop_Manager& shop) {
    LegacyDialog& dialog = garage.menus.ChallengeGift_Menu =
        garage.addDialog("challengeGift", "جایزه چالش‌ها", 360);
    Node& panel = dialog.Panel->node();
    kit::sized(kit::label(panel, "text",
                          "چالش‌های هفته را در صفحه ما ببین و جایزه بگیر."),
               {0, 44});
    constexpr std::pair<const char*, const char*> challenges[] = {
        {"photo", "چالش عکس"}, {"drift", "چالش دریفت"}, {"race", "چالش مسابقه"}};
    Node& list = kit::sized(kit::row(panel, "challenges", {.spacing = 6}), {0, 40});
    // The number is the entry's position in the table: photo is 0, drift 1 and race 2. It is
    // captured by copy so that each button keeps its own, and reordering the table changes what
    // Challenge_Gift_BtnClick receives.
    for (int number = 0; const auto& [name, caption] : challenges) {
        kit::grow(kit::sized(
            kit::button(list, {name, {}, caption, [&shop, number] { shop.Challenge_Gift_BtnClick(number); }}),
            Vec2(0)));
        ++number;
    }
    kit::buttonRow(
        panel, {{"close", icons::close, "بستن", [&shop] { shop.Challenge_Gift_Manager(ChallengeGiftCommand::Close); }}})
        .find("close")
        ->get<Button>()
        ->bindKey(Key::Escape);
    Button& entry = *garage.entries.challengeGift;
    entry.clicked.connect([&shop] { shop.Challenge_Gift_Manager(ChallengeGiftCommand::Open); });
    // The chip is optional: when the entry has none, ChallengeGift_Btn_Bg is left as it was. The
    // entry itself is not, as it is dereferenced above.
    if (Node* chip = entry.node().find("chip")) shop.ChallengeGift_Btn_Bg = rectOf(*chip);
}

void buildTeaser(LegacyGarageLayout& garage, Shop_Manager& shop) {
    Button& entry = *garage.entries.bundleOffer;
    auto& teaser = entry.node().add<BundleInUI_ItemType>();
    // Unlike the chip of the challenge entry, the label is required: the result of find is used
    // without a check, so the entry must keep a child of this name.
    teaser.TitleTxt = entry.node().find("label")->get<Label>();
    const Color glint = withAlpha(kit::paletteOf(entry.node()).gold, 0.85f);
    // The pairs hold the addresses of the teaser's two fields, so that one loop can build both
    // lights and store each in its own field.
    for (auto [light, name] : {std::pair{&teaser.Light1, "light1"}, std::pair{&teaser.Light2, "light2"}}) {
        Rect& rect =
            kit::place(kit::image(entry, name, Sprite::circle(), glint), anchor::center, Vec2(0), Vec2(6)).rect();
        // Takes the light out of the button's layout, so that it neither pushes the label aside
        // nor is put back in line when it is moved.
        rect.ignoresLayout = true;
        *light = rect;
    }
    shop.BundleInUI = teaser;
    entry.clicked.connect([&teaser] { teaser.Bundle_ItemTypeClick(); });
}

}  // namespace

// Needs the popup layer, the menu places and the entry buttons of the garage to exist already, as
// the builders dereference them. Each fills its own fields of the shop, and none reads what
// another has set.
void buildLegacyShopDialogs(LegacyGarageLayout& garage, Shop_Manager& shop) {
    buildBundleDialog(garage, shop);
    buildBoxDialog(garage, shop);
    buildBoxOpening(garage, shop);
    buildGiftBox(garage, shop);
    buildChallengeGift(garage, shop);
    buildTeaser(garage, shop);
}

}  // namespace qv
