/*
 * Adds a small block of icon buttons to the general menu and hands three of them to the hub, while
 * the fourth is connected right here.
 */
#include "scenes/garage/profile/profile_screens.h"

namespace qv {

void buildShortcuts(GarageLayout& garage) {
    constexpr kit::Palette palette = kit::mainPalette;
    constexpr float size = 36;
    Node& block = kit::grid(*garage.navigator.GeneralUI, "shortcuts", Vec2(size), {.spacing = 4});
    // Two buttons and one gap make 2 * 36 + 4 = 76 a side, just enough for the four buttons in two
    // rows of two.
    kit::pin(block, anchor::topRight, {-6, -236}, Vec2(2 * size + 4));
    const auto add = [&](std::string name, Icon icon, Color color) -> Button& {
        Button& button = kit::iconButton(block, std::move(name), icon);
        kit::paint(button, palette.panel, color);
        return button;
    };
    // The hub wires the first three when it starts.
    MenuGame_M& hub = garage.hub;
    hub.AppRateBtn = add("toRating", icons::star, palette.gold);
    hub.InstagramBtn = add("toPage", icons::camera, rgb(0xff7ab8));
    hub.TelegramBtn = add("toChannel", icons::send, rgb(0x62b8ff));
    add("toChat", icons::support, palette.good).clicked.connect([&hub] { hub.SupportUIBtnAction(); });
}

}  // namespace qv
