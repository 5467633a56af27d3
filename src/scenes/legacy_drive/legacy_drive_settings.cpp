// The in-game settings panel of the older drive, with its tabs.
#include "legacy/driving/game_setting_menu.h"
#include "scenes/legacy/legacy_settings_rows.h"
#include "scenes/legacy_drive/legacy_drive.h"

namespace qv {
namespace {

using Menu = Game_SettingMenu;
using namespace legacySettingsRows;
using Page = legacySettingsRows::Page<Menu>;

constexpr float bodyHeight = 280;

void buildSupport(Page page, Menu& menu) {
    buildSupportLinks(page.column(), menu, 44);
    supportButton(page.column(), 44, "rate", icons::star, "امتیاز به بازی", [&menu] { menu.RateUs(); });
    // Takes the room left in the column; the menu gets the label to fill in.
    menu.VersionText = kit::grow(kit::note(page.column(), "version"));
}

}  // namespace

// Needs the node named "rules" to exist, since the menu is added there, beside the hub. The menu
// and the hub then refer to each other.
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
    // Assigns the whole struct, which leaves UIElements empty. It must therefore come before
    // buildFrame, which is handed that list.
    dialog = {.Dialog = parts.root, .Bg = parts.shade, .Panel = parts.panel.rect()};
    // Shade clear and panel at its hidden place: the closed state, from which an opening starts.
    parts.shade.setAlpha(0);
    parts.panel.rect().setLocalPosition(drive.panels.places.settingsHidden);
    parts.root.hide();

    Node& pages = buildFrame(panel, menu, bodyHeight, optionTabsAnd({supportTab}), dialog.UIElements);
    buildOptionPages(pages, menu);
    buildSupport({pages, menu, "support"}, menu);
}

}  // namespace qv
