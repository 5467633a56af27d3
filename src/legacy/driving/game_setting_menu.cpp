/*
 * Applies the driver's settings to the running drive through the GPmanager hub. Commands go
 * through Setting_Manager, which takes the hub first, so GPmanager has to be set before onStart
 * issues Load. The handlers for the gearbox, throttle and camera distance then pass single choices
 * on to the hub or its chase camera.
 */
#include "legacy/driving/game_setting_menu.h"

#include "engine/core/world.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/online/store_rating.h"
#include "legacy/driving/game_animation_manager.h"
#include "legacy/driving/gameplay_manager.h"
#include "vehicle/camera/chase_camera.h"

namespace qv {

void Game_SettingMenu::onStart() {
    Setting_Manager(LegacySettingsCommand::Load);
}

void Game_SettingMenu::Setting_Manager(LegacySettingsCommand ID) {
    GameplayManager& hub = *GPmanager;
    switch (ID) {
        case LegacySettingsCommand::Open:
            playSfx(sfx::buttonClick);
            hub.GAnimManager->SettingMenuEnter();
            Setting_Tab_Manager(driveSettingsTab::gameplay);
            // Open ends in Load, so the stored settings are read again at each opening, after the
            // first tab is chosen.
            return Setting_Manager(LegacySettingsCommand::Load);
        case LegacySettingsCommand::Close:
            // Back to the road, not to the pause menu that opened it.
            playSfx(sfx::buttonClickBack);
            hub.GAnimManager->SettingMenuExit();
            world().timeScale = 1;
            hub.GAnimManager->GeneralUI_Active();
            hub.GAnimManager->MiniMap_Active();
            if (hub.MiniMapBorder) hub.MiniMapBorder->show();
            if (AudioManager::instance) AudioManager::instance->UnMuteAllAudioSource();
            return;
        case LegacySettingsCommand::Load: return loadAll();
    }
}

void Game_SettingMenu::gearboxChosen() {
    // Skipped while there is no car; FreeRide_Load runs GearType_Mode itself, through
    // OnGameUI_Manager, once it has one.
    if (GPmanager->CurrentPlayerCar) GPmanager->GearType_Mode();
}

void Game_SettingMenu::throttleChosen() {
    GPmanager->GasType_Mode();
}

void Game_SettingMenu::cameraDistanceChosen(float distance) {
    if (GPmanager->Current_ChaseCamera) GPmanager->Current_ChaseCamera->distance = distance;
}

void Game_SettingMenu::RateUs() {
    PlaySoundEffect();
    AppRateManager::Set_App_RateComment();
}

void Game_SettingMenu::PlaySoundEffect() {
    playSfx(sfx::selectItemClick);
}

}  // namespace qv
