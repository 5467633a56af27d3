// The player's profile: a name, an avatar and a private id. The first start makes one up, and the popup changes it.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text_field.h"
#include "garage/profile/profile_scroll_snap.h"

namespace qv {

class MenuGame_M;

enum class ProfileCommand { Open = 0, Close = 1, Build = 2, Load = 3, Save = 4, CopyId = 5, EditName = 6 };

class ProfileBtnPrefab_Input : public Component {
public:
    int ItemID = 0;
    Ref<Image> Icon;
    Ref<Node> ActiveBorder;
};

class ProfilePopup : public Component {
public:
    Ref<MenuGame_M> hub;
    std::vector<Sprite> ListOF_AllAvatars;

    // On the general menu
    Ref<Image> ProfileAvatar_Icon;
    Ref<Label> ProfileNameInUI_Txt;

    // In the popup
    Ref<Label> ProfileName_Txt, ProfileUniqID_Txt;
    Ref<TextField> ProfileName_InputField;  ///< Takes the name's place while it is edited.
    Ref<ProfileScrollSnap> ProfScrollSnap;
    Template Profile_AvatarPrefab;
    Ref<Node> Profile_AvatarsParrent;

    void Profile_Manager(ProfileCommand ID);
    void ProfileBtn_Select(int ID);
    void CheckProfileBtn_IsSelect();

private:
    void open();
    void close();
    void build();
    void load();
    void save();
    void showNameField(bool shown);
    /// The first for a saved index that is not in the list.
    int savedAvatar() const;

    std::vector<Ref<ProfileBtnPrefab_Input>> Profile_AvatarBtns_List;
};

}  // namespace qv
