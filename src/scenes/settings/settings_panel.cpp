/*
 * Puts the settings menu on a canvas of its own, together with the rating popup, and gives the
 * menu component the widgets it will move, show and fill. The component and its gift code exchange
 * are made first, because the pages and buttons refer to them while they are built. The panel and
 * the popup both start hidden and are worked through the menu's methods.
 */
#include "scenes/settings/settings_panel.h"

#include "foundation/online/gift_code_exchange.h"
#include "foundation/settings/setting_menu_m.h"
#include "scenes/kit/kit.h"
#include "scenes/settings/settings_pages.h"
#include "scenes/shared/canvas_order.h"
#include "scenes/shared/toast.h"

namespace qv {
namespace {

constexpr kit::Palette palette = kit::mainPalette;
// Used for the panel and for the close button's frame alike; the button's place is right only
// while the two are the same size.
constexpr Vec2 panelSize{720, 392};
constexpr float headerHeight = 64, tabsWidth = 160;

// Furnishes one empty node as a tab. It is handed to the menu as a template, so it sets nothing
// that belongs to a particular tab: the titles and icons are in the list that the pages fill.
void buildTabButton(Node& node) {
    kit::sized(node, {0, 47}).add<Image>(Sprite::rounded(kit::controlRadius), withAlpha(palette.raised, 0.45f));
    node.add<Stack>(Side::Right, LayoutStyle{.spacing = 10, .padding = {12, 0}});
    auto& tab = node.add<SettingTabBtn_Input>();
    tab.TabBtn = node.add<Button>();
    // The handler may refer to `tab` because the component and the button sit on the same node.
    tab.TabBtn->clicked.connect([&tab] { tab.SettingTabBtn_BtnAction(); });
    tab.BtnBg = kit::selectionFrame(node);
    tab.Btn_Icon = kit::icon(node, "icon", icons::settings).setColor(palette.selection);
    tab.Title_Txt = kit::grow(kit::label(node, "title")).setBold().setAlignment(anchor::right);
}

void buildCloseButton(Node& root, SettingMenu_M& menu) {
    // The menu slides the button to (400, -17) from this frame's top middle: the panel's top right corner.
    Node& frame =
        kit::place(kit::area(root, "frame"), anchor::center, {panelSize.x / 2 - kit::margin - 400, 5}, panelSize);
    // Hangs on the root's frame and not on the panel, so it can slide apart from the panel. The
    // frame's top middle is at x = 360 - margin - 400, and sliding by 400 brings the button to the
    // margin inside the right edge. In height, 5 - 17 gives 12 below the panel's top, level with
    // the title.
    Button& close = kit::iconButton(frame, "close", icons::close, [&menu] { menu.SettingMenuClose_BtnAction(); });
    close.bindKey(Key::Escape);
    // Anchored at the top middle but with its pivot at the top right, so its position tells where
    // its right corner is.
    menu.SettingBack_Btn = close.rect().setAnchors(anchor::top, anchor::top).setPivot(anchor::topRight);
}

void buildPanel(Node& canvas, SettingMenu_M& menu) {
    Node& root = kit::area(canvas, "menu");
    menu.SettingMenu = root;
    menu.SettingBg = kit::shade(root, "shade");
    Node& panel = kit::sized(kit::panel(root, "panel"), panelSize);
    panel.get<Image>()->setAlpha(1);
    menu.SetingPanel = rectOf(panel);
    kit::pin(kit::title(panel, "title", "تنظیمات"), anchor::topRight, {-68, -12}, {200, kit::controlHeight})
        .setAlignment(anchor::right);

    menu.AllSettingsBtn_Parrent = kit::dock(kit::column(panel, "tabs", {.spacing = 6}), Side::Right, tabsWidth,
                                            {kit::margin, headerHeight, kit::margin, kit::margin});
    menu.SettingBtn_Prefab = {"tab", buildTabButton};
    // The right inset holds the tabs' width and two margins, one outside the tabs and one between
    // them and the pages.
    buildSettingsPages(
        kit::stretch(kit::area(panel, "pages"), {kit::margin, headerHeight, tabsWidth + 2 * kit::margin, kit::margin}),
        menu);
    // Made after the panel, so the button is drawn over it.
    buildCloseButton(root, menu);
    root.hide();
}

// Both buttons send their command to `AppRate_Manager`, the method that the contact page calls
// with `Open`.
void buildRatingPopup(Node& canvas, SettingMenu_M& menu) {
    Node& panel = kit::dialog(canvas, "rating", "از بازی راضی هستید؟");
    Node& stars = kit::sized(kit::row(panel, "stars", {.spacing = 4, .align = 0.5f}), {0, 48});
    for (const float size : {34, 40, 48, 40, 34}) kit::icon(stars, "star", icons::star, size).setColor(palette.gold);
    kit::label(panel, "message", "با ثبت نظر و امتیاز، به بهتر شدن بازی کمک کنید.");
    const auto command = [&menu](RateCommand id) { return [&menu, id] { menu.AppRate_Manager(id); }; };
    kit::buttonRow(panel, {{"rate", icons::star, "ثبت امتیاز", command(RateCommand::Rate), kit::Primary},
                           {"close", icons::close, "بستن", command(RateCommand::Close)}})
        .find("close")
        ->get<Button>()
        ->bindKey(Key::Escape);

    const kit::DialogParts parts = kit::partsOfDialog(panel);
    menu.AppRate_PopUp = parts.root;
    menu.AppRate_BgBlack = parts.shade;
    menu.AppRate_BG = parts.panel;
    parts.root.hide();
}

}  // namespace

void buildSettingsPanel(Node& scene) {
    const OnlineServices services = OnlineServices::load();
    Node& canvas = kit::canvas(scene, "options", canvasOrder::settings);
    auto& menu = canvas.add<SettingMenu_M>();
    menu.links = services.support;
    // Must be in place before `buildPanel`, since the gift code page dereferences it.
    menu.giftCodes = canvas.add<GiftCodeExchange>();
    menu.giftCodes->server = services.giftCodes;
    menu.RiwardCoinIcon = kit::coinSprite();

    buildPanel(canvas, menu);
    buildRatingPopup(canvas, menu);
    menu.AllNotification_Parrent = canvas;
    menu.Notification_Prefab = toastTemplate();
}

}  // namespace qv
