/*
 * Puts a small chip in the top bar with a network picture and a battery drawn from three images,
 * and gives the StatusBar component what it updates.
 */
#include "garage/profile/status_bar.h"

#include "scenes/garage/profile/profile_screens.h"

namespace qv {

void buildStatusBar(GarageLayout& garage) {
    constexpr kit::Palette palette = kit::mainPalette;
    Node& chip = kit::sized(kit::card(*garage.topBar, "status"), {36, 0});
    chip.get<Image>()->setColor(palette.panel);
    auto& status = chip.add<StatusBar>();

    Image& signal = kit::image(chip, "network", Sprite::svg("pictures/network.svg"));
    status.WifiState_Imgs = {kit::place(signal, anchor::center, {0, 7}, {18, 14})};

    Image& shell = kit::image(chip, "battery", Sprite::outline(2.5f, 1), palette.faintText);
    kit::place(shell, anchor::center, {-1, -8}, {20, 10});
    kit::place(kit::image(shell, "tip", Sprite::rounded(1), palette.faintText), anchor::right, {1.5f, 0}, {2, 4});
    // The inset of 2 keeps the charge inside the outline: in the 20 by 10 shell it covers 16 by 6.
    status.BatteryFill = kit::stretch(kit::image(shell, "charge", Sprite::rounded(1), palette.text), 2);
}

}  // namespace qv
