// The older garage's profile dialog, with the tile on the main screen that shows the saved name and avatar.
#pragma once

#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "legacy/menu/profile_icon_input.h"

namespace qv {

/// Owned by the hub, for as long as the scene lasts.
class LegacyProfile {
public:
    explicit LegacyProfile(Menu_GameManager& hub) : hub_(hub) {}

    std::vector<Sprite> AllProfile_Avatars;
    Template Profile_avatarPrefab;
    Ref<Node> Profile_avatarsParrent;
    std::vector<Ref<ProfileIcon_Input>> Profile_AvatarBtn_List;
    Ref<Image> InMenuCurrentAvatar, CurrentAvatar_Img;  ///< In the dialog, and on the main screen.
    Ref<Label> CurrentName_Txt;
    Ref<TextField> InMenuCurrentName;
    int CurrentAvatad_ID = 0;  ///< Chosen in the dialog; stored only when it is saved.

    void UserProfileManager(LegacyProfileCommand _Id);
    void Load_Profile_Avatars();
    void ChangeProfile_Avatar(int _ID);

private:
    Menu_GameManager& hub_;
};

}  // namespace qv
