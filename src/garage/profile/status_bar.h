// Shows the device's battery level and whether it has a network.
#pragma once

#include "engine/device/device.h"
#include "engine/ui/image.h"

namespace qv {

// Reads the device again late in each frame and writes the result straight to the images, so it
// keeps no state of its own. When the battery level is unknown the fill stays as it was, while the
// wifi images turn green or grey.
class StatusBar : public Component {
public:
    static constexpr Color online = rgb(0x00f66d), offline{0.5f, 0.5f, 0.5f, 1};

    Ref<Image> BatteryFill;
    std::vector<Ref<Image>> WifiState_Imgs;

    void onLateFrame() override {
        ShowBatteryValue();
        ShowWIFIstate();
    }

private:
    void ShowBatteryValue() const {
        if (const std::optional<float> level = device().batteryLevel()) BatteryFill->setFill(*level);
    }
    void ShowWIFIstate() const {
        for (const Ref<Image>& image : WifiState_Imgs) image->setColor(device().hasNetwork() ? online : offline);
    }
};

}  // namespace qv
