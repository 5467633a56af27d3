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

constexpr float bodyHeight = 290, tabsWidth = 140;

using namespace legacySettingsRows;
using Page = legacySettingsRows::Page<Menu>;

void buildGameplay(Page page, Menu& menu) {
    menu.SpeedUnit_TypeBtn =
        page.options("speedUnit", "واحد سرعت", &Menu::SpeedUnitTypeBtn, {{"mph", "مایل"}, {"kmh", "کیلومتر"}});
    menu.ShowFPS_TypeBtn = page.options("fps", "شمارنده فریم", &Menu::ShowFPSTypeBtn);
    menu.TrafficSystem_TypeBtn = page.options("traffic", "ترافیک", &Menu::TrafficSystemTypeBtn);
    menu.TrafficDensity_Type = page.slider("density", "شلوغی ترافیک", {1, 30, true}, &Menu::TrafficDensityType_Slider);
    menu.Minimap_TypeBtn = page.options("minimap", "نقشه کوچک", &Menu::MinimapSystemTypeBtn);
    menu.CameraDistance_Type = page.slider("distance", "فاصله دوربین", {4, 10}, &Menu::CameraDistanceType_Slider);
}

void buildGraphics(Page page, Menu& menu) {
    menu.QualitySetting_TypeBtn = page.options("quality", "کیفیت تصویر", &Menu::SetQualityTypeBTn,
                                               {{"low", "کم"}, {"medium", "متوسط"}, {"high", "زیاد"}});
    menu.Particle_Ststem_TypeBtn =
        page.options("particles", "جلوه‌های ذره‌ای", &Menu::SetParticle_StstemTypeBTn, offOn);
    menu.Skidmark_Ststem_TypeBtn = page.options("skidMarks", "رد لاستیک", &Menu::SetSkidmark_StstemTypeBTn, offOn);
    kit::grow(kit::area(page.column(), "rest"), 2);
}

void buildControls(Page page, Menu& menu) {
    menu.Steer_Setting_Type = page.controls("steering", "نوع فرمان", &Menu::SetSteerTypeBTn,
                                            {{"buttons", icons::gamepad},
                                             {"wheel", icons::steering},
                                             {"joystick", icons::joystick},
                                             {"tilt", icons::tilt}});
    menu.Gear_TypeMode =
        page.options("gearbox", "گیربکس", &Menu::SetGearTypeBtn, {{"automatic", "اتوماتیک"}, {"manual", "دستی"}});
    menu.Gas_TypeMode =
        page.controls("throttle", "پدال گاز", &Menu::SetGasTypeBtn, {{"full", icons::bolt}, {"gradual", icons::speed}});
    kit::grow(kit::area(page.column(), "rest"), 2);
}

void buildAudio(Page page, Menu& menu) {
    menu.MusicAudio_type = page.slider("music", "موسیقی", {}, &Menu::Set_MusicAudioVolume);
    menu.FX_Audio_type = page.slider("effects", "جلوه‌های صوتی", {}, &Menu::Set_SFXAudioVolume);
    menu.BG_Audio_type = page.slider("ambience", "صدای محیط", {}, &Menu::Set_BgSFXAudioVolume);
    kit::grow(kit::area(page.column(), "rest"), 1);
}

void buildGiftCode(Page page, Menu& menu) {
    buildGiftCodeForm(page.column(), *menu.giftCodes,
                      {"check", icons::check, "بررسی کد", [&menu] { menu.Check_GiftCode(); }, kit::Primary});
}

void buildSupport(Page page, Menu& menu) {
    const auto link = [&](const char* name, Icon icon, const char* caption, SupportLink type) {
        kit::sized(kit::button(page.column(), {name, icon, caption, [&menu, type] { menu.Support_Manager(type); }}),
                   {0, 46});
    };
    link("channel", icons::send, "کانال ما", SupportLink::Channel);
    link("social", icons::camera, "صفحه بازی", SupportLink::SocialPage);
    link("email", icons::mail, "ایمیل به پشتیبانی", SupportLink::Email);
    menu.VersionText = kit::grow(kit::note(page.column(), "version"));
}

void buildTabs(Node& tabs, Menu& menu, std::vector<Ref<Rect>>& popping) {
    legacySettingsRows::buildTabs(tabs, menu,
                                  {{"gameplay", icons::flag, "بازی"},
                                   {"graphics", icons::screen, "گرافیک"},
                                   {"controls", icons::steering, "کنترل"},
                                   {"audio", icons::volume, "صدا"},
                                   {"giftCode", icons::gift, "کد هدیه"},
                                   {"support", icons::support, "پشتیبانی"}},
                                  popping);
}

void buildPanel(LegacyGarageLayout& garage, Menu& menu) {
    LegacyDialog& dialog = garage.menus.Setting_Menu = garage.addDialog("settings", "تنظیمات", 700);
    Node& panel = dialog.Panel->node();
    Button& close =
        kit::iconButton(panel, "close", icons::close, [&menu] { menu.Setting_Manager(LegacySettingsCommand::Close); });
    close.bindKey(Key::Escape);
    close.rect().ignoresLayout = true;
    kit::pin(close.node(), anchor::topLeft, {kit::margin, -kit::margin}, Vec2(40));

    Node& body = kit::sized(kit::area(panel, "body"), {0, bodyHeight});
    buildTabs(kit::dock(kit::column(body, "tabs", {.spacing = 6}), Side::Right, tabsWidth), menu, dialog.UIElement);
    Node& pages = kit::stretch(kit::area(body, "pages"), {0, 0, tabsWidth + kit::margin, 0});
    buildGameplay({pages, menu, "gameplay"}, menu);
    buildGraphics({pages, menu, "graphics"}, menu);
    buildControls({pages, menu, "controls"}, menu);
    buildAudio({pages, menu, "audio"}, menu);
    buildGiftCode({pages, menu, "giftCode"}, menu);
    buildSupport({pages, menu, "support"}, menu);
}

void buildGiftDialog(LegacyGarageLayout& garage, Menu& menu) {
    LegacyDialog& dialog = garage.menus.GiftCode_Menu = garage.addDialog("gift", "هدیه شما", 340);
    Node& panel = dialog.Panel->node();
    kit::icon(panel, "icon", icons::gift, 56).setColor(kit::paletteOf(panel).gold);
    menu.MyGiftCollect_Txt = kit::sized(kit::title(panel, "items"), {0, 64});
    Node& buttons = kit::buttonRow(
        panel, {{"collect", icons::check, "دریافت", [&menu] { menu.Collect_GiftCode(); }, kit::Primary},
                {"close", icons::close, "بستن", [&menu] { menu.CollectGiftDialog(GiftDialogCommand::Close); }}});
    buttons.find("close")->get<Button>()->bindKey(Key::Escape);
}

void buildRateUs(LegacyGarageLayout& garage, Menu& menu) {
    LegacyDialog& dialog = garage.menus.RateUs_Menu = garage.addDialog("rateUs", "از بازی راضی هستید؟");
    Node& panel = dialog.Panel->node();
    Node& stars = kit::sized(kit::row(panel, "stars", {.spacing = 4, .align = 0.5f}), {0, 48});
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

void buildLegacySettings(LegacyGarageLayout& garage) {
    const OnlineServices services = OnlineServices::load();
    Menu& menu = garage.scene.add<Menu>();
    menu.MGameManager_Script = garage.hub;
    garage.hub.SettingM_Script = menu;
    menu.links = services.support;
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
    entries.giftCode->clicked.connect([&menu] {
        menu.Setting_Manager(LegacySettingsCommand::Open);
        menu.Setting_Tab_Manager(legacySettingsTab::giftCode);
    });
}

}  // namespace qv
