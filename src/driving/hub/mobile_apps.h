// The apps on the phone that serves as the pause menu.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace qv {

namespace apps {
inline constexpr auto garage = "Garage", restart = "RestartLevel", lobby = "Lobby", hideUi = "HideUI";
inline constexpr auto settings = "Setting", rate = "RateUs";
inline constexpr auto socialPage = "Instagram", channel = "Telegram", email = "Email";
// These only answer with a sound.
inline constexpr auto map = "Map", photoMode = "PhotoMode", changeCar = "ChangeCar";
}  // namespace apps

struct MobileApp_Input {
    std::string AppID;
    Icon AppIcon;
    Color tileColor{1};
    Text AppName;
};

/// On an app's button.
class MobileAppBtn_Prefab : public Component {
public:
    std::string AppID;
    Ref<Image> tile;
    Ref<Label> AppIcon, AppTitle_Txt;

    void show(const MobileApp_Input& app);
    void MobileAppBtn_Click();
};

}  // namespace qv
