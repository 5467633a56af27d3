/*
 * Drives the profile dialog: UserProfileManager takes one command at a time and moves the name and
 * avatar between the saved preferences and the widgets. Opening refreshes both and then builds one
 * button per avatar; a click on a button comes back through ChangeProfile_Avatar, which previews
 * the choice without storing it. Saving writes the choice, then closes and refreshes, so what a
 * refresh shows always comes from the preferences.
 */
#include "legacy/menu/legacy_profile.h"

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/keys.h"
#include "foundation/profile.h"
#include "foundation/texts.h"
#include "legacy/menu/menu_animation_manager.h"
#include "legacy/menu/menu_game_manager.h"

namespace qv {
namespace {

/// "Player" and five digits.
std::string newPlayerName() {
    // Starting from 10000 keeps the number at five digits: a draw of 0 gives Player10000, a draw
    // of 2345 gives Player12345.
    constexpr int least = 10000, limit = 99999;
    return fmt::format("Player{}", least + rng().below(limit - least));
}

bool isBlank(std::string_view text) {
    return text.find_first_not_of(" \t\n") == std::string_view::npos;
}

}  // namespace

void LegacyProfile::UserProfileManager(LegacyProfileCommand _Id) {
    switch (_Id) {
        case LegacyProfileCommand::Open:
            hub_.MAnimM_Script->ProfileMenuEnter();
            playSfx(sfx::buttonClick);
            UserProfileManager(LegacyProfileCommand::Refresh);
            hub_.CameraM_Controller->cameraState = CameraState::Locked;
            return Load_Profile_Avatars();
        case LegacyProfileCommand::Close:
            hub_.MAnimM_Script->ProfileMenuExit();
            playSfx(sfx::buttonClickBack);
            // Refreshing on the way out drops whatever was typed or clicked without saving,
            // because name and avatar are read from the preferences again.
            UserProfileManager(LegacyProfileCommand::Refresh);
            hub_.CameraM_Controller->cameraState = CameraState::Free;
            return;
        case LegacyProfileCommand::Refresh: {
            if (!prefs().has(keys::playerName)) prefs().set(keys::playerName, newPlayerName());
            const std::string name = prefs().get(keys::playerName);
            CurrentName_Txt->setText(name);
            InMenuCurrentName->setText(name);
            CurrentAvatad_ID = savedAvatar(static_cast<int>(AllProfile_Avatars.size()));
            // With no avatars there is no sprite to index, so the images stay as they are.
            if (AllProfile_Avatars.empty()) return;
            InMenuCurrentAvatar->setSprite(AllProfile_Avatars[CurrentAvatad_ID]);
            CurrentAvatar_Img->setSprite(AllProfile_Avatars[CurrentAvatad_ID]);
            return;
        }
        case LegacyProfileCommand::Save: {
            // Both values must be stored before Close, whose refresh reloads the avatar index and
            // the text field from the preferences.
            prefs().set(keys::avatar, CurrentAvatad_ID);
            // A blank field keeps the stored name.
            if (const std::string typed = InMenuCurrentName->text(); !isBlank(typed))
                prefs().set(keys::playerName, typed);
            UserProfileManager(LegacyProfileCommand::Close);
            UserProfileManager(LegacyProfileCommand::Refresh);
            return hub_.confirm(texts::profileSaved, sfx::notification);
        }
    }
}

void LegacyProfile::Load_Profile_Avatars() {
    // Clears the buttons of the previous opening, which would otherwise pile up with each Open.
    destroyAll(Profile_AvatarBtn_List);
    for (int index = 0; index < std::ssize(AllProfile_Avatars); ++index) {
        auto& button = *Profile_avatarsParrent->spawn(Profile_avatarPrefab).get<ProfileIcon_Input>();
        button.node().setName(fmt::format("avatar{}", index));
        button._ID = index;
        button.CurrentProfile->setSprite(AllProfile_Avatars[index]);
        Profile_AvatarBtn_List.push_back(button);
    }
}

void LegacyProfile::ChangeProfile_Avatar(int _ID) {
    playSfx(sfx::selectItemClick);
    if (_ID < 0 || _ID >= std::ssize(AllProfile_Avatars)) return;
    InMenuCurrentAvatar->setSprite(AllProfile_Avatars[_ID]);
    CurrentAvatar_Img->setSprite(AllProfile_Avatars[_ID]);
    CurrentAvatad_ID = _ID;
}

void ProfileIcon_Input::ProfileBtnClick() {
    if (!_gameManager) _gameManager = world().find<Menu_GameManager>();
    _gameManager->ChangeProfile_Avatar(_ID);
}

}  // namespace qv
