// The settings panel with its tabs, the gift's dialog and the rating dialog.
#include "engine/ui/text_field.h"
#include "foundation/online/gift_code_exchange.h"
#include "legacy/menu/setting_menu.h"
#include "scenes/legacy/legacy_layout.h"
#include "scenes/legacy/legacy_settings_rows.h"
#include "scenes/settings/gift_code_form.h"

namespace qv {
namespace {

using Menu = Setting_Menu;

constexpr float bodyHeight = 290;

using namespace legacySettingsRows;
using Page = legacySettingsRows::Page<Menu>;

// `menu.giftCodes` is dereferenced here, so the exchange has to be assigned before the panel is
// built.
void buildGiftCode(Page page, Menu& menu) {
    buildGiftCodeForm(page.column(), *menu.giftCodes,
                      {"check", icons::check, "بررسی کد", [&menu] { menu.Check_GiftCode(); }, kit::Primary});
}

// The links are 46 tall each, and the version's note grows into what is left of the page.
void buildSupport(Page page, Menu& menu) {
    buildSupportLinks(page.column(), menu, 46);
    menu.VersionText = kit::grow(kit::note(page.column(), "version"));
}

// Tabs and pages are matched by position alone. The four shared tabs are 0 to 3, the gift code is
// 4 and support is 5, so the pages below have to be created in just that order.
void buildPanel(LegacyGarageLayout& garage, Menu& menu) {
    LegacyDialog& dialog = garage.menus.Setting_Menu = garage.addDialog("settings", "تنظیمات", 700);
    const std::vector<Tab> tabs = optionTabsAnd({{"giftCode", icons::gift, "کد هدیه"}, supportTab});
    Node& pages = buildFrame(dialog.Panel->node(), menu, bodyHeight, tabs, dialog.UIElement);
    // The callback adds this panel's own row to the gameplay page, between the traffic switch and
    // the minimap.
    buildOptionPages<Menu>(pages, menu, [&menu](Page& page) {
        menu.TrafficDensity_Type =
            page.slider("density", "شلوغی ترافیک", {1, 30, true}, &Menu::TrafficDensityType_Slider);
    });
    // The braces make a `Page`, and making it registers its column with the menu. Swapping this
    // line with the next would put each page under the other's tab.
    buildGiftCode({pages, menu, "giftCode"}, menu);
    buildSupport({pages, menu, "support"}, menu);
}

void buildGiftDialog(LegacyGarageLayout& garage, Menu& menu) {
    LegacyDialog& dialog = garage.menus.GiftCode_Menu = garage.addDialog("gift", "هدیه شما", 340);
    Node& panel = dialog.Panel->node();
    kit::icon(panel, "icon", icons::gift, 56).setColor(kit::paletteOf(panel).gold);
    // Left without text here; the label is kept so that the gift's contents can be written into
    // it.
    menu.MyGiftCollect_Txt = kit::sized(kit::title(panel, "items"), {0, 64});
    Node& buttons = kit::buttonRow(
        panel, {{"collect", icons::check, "دریافت", [&menu] { menu.Collect_GiftCode(); }, kit::Primary},
                {"close", icons::close, "بستن", [&menu] { menu.CollectGiftDialog(GiftDialogCommand::Close); }}});
    // Escape does what the close button does and sends `Close`; it doesn't call
    // `Collect_GiftCode`.
    buttons.find("close")->get<Button>()->bindKey(Key::Escape);
}

void buildRateUs(LegacyGarageLayout& garage, Menu& menu) {
    LegacyDialog& dialog = garage.menus.RateUs_Menu = garage.addDialog("rateUs", "از بازی راضی هستید؟");
    Node& panel = dialog.Panel->node();
    Node& stars = kit::sized(kit::row(panel, "stars", {.spacing = 4, .align = 0.5f}), {0, 48});
    // The sizes rise to the middle star and fall again. The largest is 48, the height of the row,
    // so a bigger one would need a taller row.
    for (const float size : {34, 40, 48, 40, 34})
        kit::icon(stars, "star", icons::star, size).setColor(kit::paletteOf(panel).gold);
    kit::label(panel, "message", "با ثبت نظر و امتیاز، به بهتر شدن بازی کمک کنید.");
    const auto command = [&menu](LegacyRateCommand id) { return [&menu, id] { menu.RateUs(id); }; };
    Node& buttons =
        kit::buttonRow(panel, {{"rate", icons::star, "ثبت امتیاز", command(LegacyRateCommand::Rate), kit::Primary},
                               {"close", icons::close, "بستن", command(LegacyRateCommand::Close)}});
    Button& close = *buttons.find("close")->get<Button>();
    close.bindKey(Key::Escape);
    dialog.UIElement = {buttons.find("rate")->get<Button>()->rect(), close.rect()};
}

}  // namespace

// Creates the menu component, wires it to the hub and the online services, builds the three
// dialogs, then connects the main screen's entries. The dialogs need a finished menu, so the
// assignments come first.
void buildLegacySettings(LegacyGarageLayout& garage) {
    const OnlineServices services = OnlineServices::load();
    Menu& menu = garage.scene.add<Menu>();
    // The menu and the hub each keep a reference to the other, so both directions are set here.
    menu.MGameManager_Script = garage.hub;
    garage.hub.SettingM_Script = menu;
    menu.links = services.support;
    // The exchange is a component of the scene, like the menu. The menu refers to it, and its
    // server comes from the loaded services.
    menu.giftCodes = garage.scene.add<GiftCodeExchange>();
    menu.giftCodes->server = services.giftCodes;
    const kit::Palette& palette = kit::paletteOf(garage.popupLayer);
    menu.Active_Color = palette.selection;
    menu.DeActive_Color = palette.faintText;

    buildPanel(garage, menu);
    buildGiftDialog(garage, menu);
    buildRateUs(garage, menu);

    const LegacyGarageLayout::Entries& entries = garage.entries;
    entries.settings->clicked.connect([&menu] { menu.Setting_Manager(LegacySettingsCommand::Open); });
    entries.rateUs->clicked.connect([&menu] { menu.RateUs(LegacyRateCommand::Open); });
    // The gift entry is a shortcut: it opens the same panel, then switches to the gift's tab. The
    // constant goes to the same handler as the tab buttons' indices, so it has to stay equal to
    // that tab's position, 4.
    entries.giftCode->clicked.connect([&menu] {
        menu.Setting_Manager(LegacySettingsCommand::Open);
        menu.Setting_Tab_Manager(legacySettingsTab::giftCode);
    });
}

}  // namespace qv
