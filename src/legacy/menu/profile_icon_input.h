// The older garage's profile: the player's name and avatar, shown on the main screen and chosen in a dialog.
#pragma once

#include "engine/ui/image.h"

namespace qv {

class Menu_GameManager;

enum class LegacyProfileCommand { Open = 0, Close = 1, Refresh = 2, Save = 3 };

/// One avatar of the profile dialog.
class ProfileIcon_Input : public Component {
public:
    int _ID = 0;                         ///< In the hub's list of avatars.
    Ref<Menu_GameManager> _gameManager;  ///< Looked up in the scene on the first click when not set.
    Ref<Image> CurrentProfile;

    void ProfileBtnClick();
};

}  // namespace qv
