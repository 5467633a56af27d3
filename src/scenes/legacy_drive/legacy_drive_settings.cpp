// The in-game settings panel of the older drive, with its tabs.
#include "legacy/driving/game_setting_menu.h"
#include "scenes/legacy/legacy_settings_rows.h"
#include "scenes/legacy_drive/legacy_drive.h"

namespace qv {
namespace {

using Menu = Game_SettingMenu;
using namespace legacySettingsRows;
using Page = legacySettingsRows::Page<Menu>;

constexpr float bodyHeight = 280, tabsWidth = 140;

void buildGameplay(Page page, Menu& menu) {
    menu.SpeedUnit_TypeBtn =
        page.options("speedUnit", "واحد سرعت", &Menu::SpeedUnitTypeBtn, {{"mph", "مایل"}, {"kmh", "کیلومتر"}});
    menu.ShowFPS_TypeBtn = page.options("fps", "شمارنده فریم", &Menu::ShowFPSTypeBtn);
    menu.TrafficSystem_TypeBtn = page.options("traffic", "ترافیک", &Menu::TrafficSystemTypeBtn);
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

void buildSupport(Page page, Menu& menu) {
    const auto link = [&](const char* name, Icon icon, const char* caption, kit::Action action) {
        kit::sized(kit::button(page.column(), {name, icon, caption, std::move(action)}), {0, 44});
    };
    const auto open = [&menu](SupportLink type) { return [&menu, type] { menu.Support_Manager(type); }; };
    link("channel", icons::send, "کانال ما", open(SupportLink::Channel));
    link("social", icons::camera, "صفحه بازی", open(SupportLink::SocialPage));
    link("email", icons::mail, "ایمیل به پشتیبانی", open(SupportLink::Email));
    link("rate", icons::star, "امتیاز به بازی", [&menu] { menu.RateUs(); });
    menu.VersionText = kit::grow(kit::note(page.column(), "version"));
}

}  // namespace

void buildLegacyDriveSettings(LegacyDrive& drive) {
    Menu& menu = drive.root.find("rules")->add<Menu>();
    menu.GPmanager = drive.hub;
    drive.hub.GSettingMenu_Script = menu;
    menu.links = OnlineServices::load().support;
    const kit::Palette& palette = kit::paletteOf(drive.menuLayer);
    menu.Active_Color = palette.selection;
    menu.DeActive_Color = palette.faintText;

    Node& panel = kit::dialog(drive.menuLayer, "driveSettings", "تنظیمات", 700);
    const kit::DialogParts parts = kit::partsOfDialog(panel);
    GameDialog& dialog = drive.panels.Setting;
    dialog = {.Dialog = parts.root, .Bg = parts.shade, .Panel = parts.panel.rect()};
    parts.shade.setAlpha(0);
    parts.panel.rect().setLocalPosition({0, -400});
    parts.root.hide();

    Button& close =
        kit::iconButton(panel, "close", icons::close, [&menu] { menu.Setting_Manager(LegacySettingsCommand::Close); });
    close.bindKey(Key::Escape);
    close.rect().ignoresLayout = true;
    kit::pin(close.node(), anchor::topLeft, {kit::margin, -kit::margin}, Vec2(40));

    Node& body = kit::sized(kit::area(panel, "body"), {0, bodyHeight});
    legacySettingsRows::buildTabs(kit::dock(kit::column(body, "tabs", {.spacing = 6}), Side::Right, tabsWidth), menu,
                                  {{"gameplay", icons::flag, "بازی"},
                                   {"graphics", icons::screen, "گرافیک"},
                                   {"controls", icons::steering, "کنترل"},
                                   {"audio", icons::volume, "صدا"},
                                   {"support", icons::support, "پشتیبانی"}},
                                  dialog.UIElements);
    Node& pages = kit::stretch(kit::area(body, "pages"), {0, 0, tabsWidth + kit::margin, 0});
    buildGameplay({pages, menu, "gameplay"}, menu);
    buildGraphics({pages, menu, "graphics"}, menu);
    buildControls({pages, menu, "controls"}, menu);
    buildAudio({pages, menu, "audio"}, menu);
    buildSupport({pages, menu, "support"}, menu);
}

}  // namespace qv
