// The hub's pause menu and its apps.
#include "driving/hub/gplay_animation_manager.h"
#include "driving/hub/gplay_manager.h"
#include "engine/core/world.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/boot/scene_loading.h"
#include "foundation/keys.h"

namespace qv {

void GPlay_Manager::MobilePauseMenu_Manager(PauseCommand ID) {
    AudioManager& sounds = *AudioManager::instance;
    IsMobilePauseMenuActive = ID == PauseCommand::Open;
    if (IsMobilePauseMenuActive) {
        playSfx(sfx::buttonClick);
        GPlayAnim_Script->MobilePauseMenu_Open();
        sounds.Mute_CarAudioSource(PlayerCar);
        sounds.MuteAllAudioSource();
        world().timeScale = 0;
    } else {
        playSfx(sfx::buttonClickBack);
        GPlayAnim_Script->MobilePauseMenu_Close();
        world().timeScale = 1;
        sounds.UnMuteAllAudioSource();
        sounds.UnMute_CarAudioSource(PlayerCar);
    }
}

void GPlay_Manager::MobilePauseAppsBtn_Action(std::string_view AppID) {
    const bool isTestDrive = prefs().get(keys::isTestDrive) == Flag::Yes;
    if (AppID == "Garage") {
        if (isTestDrive) prefs().remove(keys::isTestDrive);
        leaveDrive(sceneNames::garage);
    } else if (AppID == "RestartLevel") {
        isTestDrive ? playSfx(sfx::notification) : leaveDrive(sceneNames::driving);
    }
}

void GPlay_Manager::leaveDrive(const char* scene) {
    MobilePauseMenu_Manager(PauseCommand::Close);
    AudioManager::instance->Mute_CarAudioSource(PlayerCar);
    Scene_Loading::LoadSceneStatic(scene);
}

}  // namespace qv
