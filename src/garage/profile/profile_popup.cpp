/*
 * Keeps the player's name, avatar and private id in the preferences and edits the first two in a
 * popup. Nothing chosen there counts until save writes it: the name waits in the text field and
 * the avatar in the carousel. load fills in missing values and copies the saved ones to the
 * labels, so it has to run after each change to them.
 */
#include "garage/profile/profile_popup.h"

#include "engine/core/random.h"
#include "engine/device/device.h"
#include "engine/ui/ui.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/keys.h"
#include "foundation/profile.h"
#include "foundation/texts.h"
#include "garage/hub/all_menu_animation_m.h"
#include "garage/hub/menu_game_m.h"

namespace qv {
namespace {

std::string newPlayerName() {
    // The lower bound keeps the number at six digits.
    constexpr int least = 100000, limit = 999999;
    return fmt::format("Player{}", least + rng().below(limit - least));
}

/// A random UUID: its "4" is the version, and "y" the variant.
std::string newPrivateId() {
    constexpr std::string_view digits = "0123456789abcdef", variants = "89ab";
    std::string id = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& place : id)
        if (place == 'x' || place == 'y') place = rng().pick(place == 'x' ? digits : variants);
    return id;
}

}  // namespace

void ProfilePopup::Profile_Manager(ProfileCommand ID) {
    switch (ID) {
        case ProfileCommand::Open: return open();
        case ProfileCommand::Close: return close();
        case ProfileCommand::Build: return build();
        case ProfileCommand::Load: return load();
        case ProfileCommand::Save: return save();
        case ProfileCommand::CopyId:
            device().copyToClipboard(prefs().get(keys::privateId));
            return hub->confirm(texts::idCopied, sfx::notification);
        case ProfileCommand::EditName: return showNameField(true);
    }
}

void ProfilePopup::open() {
    hub->AllMenuAnimM_Script->ProfilePopup_AnimOpen();
    playSfx(sfx::buttonClick);
    // Locked while the popup is open; close has to free it again.
    hub->CameraCM_Script->cameraState = CameraState::Locked;
    build();
}

void ProfilePopup::close() {
    hub->AllMenuAnimM_Script->ProfilePopup_AnimClose();
    playSfx(sfx::buttonClickBack);
    hub->CameraCM_Script->cameraState = CameraState::Free;
    hub->CameraCM_Script->ResetCamera();
}

void ProfilePopup::build() {
    MenuGame_M::ClearList(Profile_AvatarBtns_List);
    for (int index = 0; index < std::ssize(ListOF_AllAvatars); ++index) {
        auto& button = *Profile_AvatarsParrent->spawn(Profile_AvatarPrefab).get<ProfileBtnPrefab_Input>();
        button.node().setName(fmt::format("avatar{}", index));
        button.ItemID = index;
        button.Icon->setSprite(ListOF_AllAvatars[index]);
        Profile_AvatarBtns_List.push_back(button);
    }
    // The carousel counts its children, so the buttons must be spawned first, and SelectItem
    // refuses to work without the snap points made here. Only the first call counts, so the number
    // of avatars must not change between builds.
    ProfScrollSnap->InitializeSnapPoints();
    ProfScrollSnap->SelectItem(savedAvatar());
    showNameField(false);
}

void ProfilePopup::load() {
    // Each value is made up only if its key is missing, so a later load keeps the player's name
    // and id.
    if (!prefs().has(keys::avatar)) prefs().set(keys::avatar, 0);
    if (!prefs().has(keys::playerName)) prefs().set(keys::playerName, newPlayerName());
    if (!prefs().has(keys::privateId)) prefs().set(keys::privateId, newPrivateId());
    ProfileAvatar_Icon->setSprite(ListOF_AllAvatars[savedAvatar()]);
    const std::string name = prefs().get(keys::playerName);
    ProfileNameInUI_Txt->setText(name);
    ProfileName_Txt->setText(name);
    ProfileName_InputField->setText(name);
    ProfileUniqID_Txt->setText(prefs().get(keys::privateId));
}

void ProfilePopup::save() {
    const std::string name = ProfileName_InputField->text();
    const int avatar = ProfScrollSnap->GetSelectedItemId();
    if (name.empty()) return hub->refuse(texts::enterYourName);
    // Compares with the stored index, not with the corrected one from savedAvatar. If 9 is stored
    // and there are 5 avatars, the popup shows avatar 0, and saving it counts as a change.
    if (avatar == prefs().get(keys::avatar) && name == prefs().get(keys::playerName))
        return hub->refuse(texts::makeAChange);
    prefs().set(keys::avatar, avatar);
    prefs().set(keys::playerName, name);
    // Reads the preferences again, so it has to follow both writes.
    load();
    close();
    hub->confirm(texts::profileSaved, sfx::freeCoinCollect);
}

// A hidden field also gets the saved name: an edit that was abandoned must not be saved with the next avatar.
void ProfilePopup::showNameField(bool shown) {
    ProfileName_InputField->setText(prefs().get(keys::playerName));
    ProfileName_InputField->node().setShown(shown);
    ProfileName_Txt->node().setShown(!shown);
    // Comes last, when the field already has its text and is visible.
    if (shown) ui().focus().set(ProfileName_InputField.get(), false);
}

// Moves the carousel only; the preferences stay untouched until save.
void ProfilePopup::ProfileBtn_Select(int ID) {
    playSfx(sfx::selectItemClick);
    ProfScrollSnap->SelectItem(ID);
}

void ProfilePopup::CheckProfileBtn_IsSelect() {
    for (const Ref<ProfileBtnPrefab_Input>& button : Profile_AvatarBtns_List)
        button->ActiveBorder->setShown(button->ItemID == ProfScrollSnap->GetSelectedItemId());
}

int ProfilePopup::savedAvatar() const {
    // The qualifier is needed: inside the class the plain name finds this method, which takes no
    // argument.
    return qv::savedAvatar(static_cast<int>(ListOF_AllAvatars.size()));
}

}  // namespace qv
