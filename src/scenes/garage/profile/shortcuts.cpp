#include "foundation/settings/setting_menu_m.h"
#include "scenes/garage/profile/profile_screens.h"

namespace qv {

void buildShortcuts(GarageLayout& garage) {
    constexpr kit::Palette palette = kit::mainPalette;
    constexpr float size = 36;
    Node& block = kit::grid(*garage.navigator.GeneralUI, "shortcuts", Vec2(size), {.spacing = 4});
    kit::pin(block, anchor::topRight, {-6, -236}, Vec2(2 * size + 4));
    const auto add = [&](std::string name, Icon icon, Color color, kit::Action action) {
        kit::paint(kit::iconButton(block, std::move(name), icon, std::move(action)), palette.panel, color);
    };
    const auto link = [](SupportLink to) { return [to] { SettingMenu_M::Instance->Support_Manager(to); }; };
    add("toRating", icons::star, palette.gold, [] { SettingMenu_M::Instance->AppRate_Manager(RateCommand::Open); });
    add("toPage", icons::camera, rgb(0xff7ab8), link(SupportLink::SocialPage));
    add("toChannel", icons::send, rgb(0x62b8ff), link(SupportLink::Channel));
    add("toChat", icons::support, palette.good, link(SupportLink::Chat));
}

}  // namespace qv
