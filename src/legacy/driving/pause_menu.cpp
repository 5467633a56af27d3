/*
 * Carries out the button codes of the pause menu, the full map and the photo menu, by moving
 * panels through GAnimManager and by changing two pieces of shared state: the world's time scale
 * and the mute of all audio sources. PauseMenuManager takes the menu's codes and hands over to
 * Map_Manager and Photoshot_Manager, which take small integers for their steps. Pausing sets the
 * time scale to 0, so a way back to the drive has to set it to 1 again. GAnimManager must be set
 * before these three are called, as each dereferences it at once.
 */
#include "driving/music/music_player_x.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/culture.h"
#include "foundation/keys.h"
#include "foundation/levels/hand_off.h"
#include "foundation/online/screen_shot_manager.h"
#include "legacy/driving/game_animation_manager.h"
#include "legacy/driving/game_setting_menu.h"
#include "legacy/driving/gameplay_level_manager.h"
#include "legacy/driving/gameplay_manager.h"
#include "vehicle/dashboard/minimap.h"

namespace qv {
namespace {

void muteAll() {
    if (AudioManager::instance) AudioManager::instance->MuteAllAudioSource();
}

void unmuteAll() {
    if (AudioManager::instance) AudioManager::instance->UnMuteAllAudioSource();
}

void setTimeScale(float scale) {
    world().timeScale = scale;
}

}  // namespace

void GameplayManager::openDriveSettings() {
    if (GSettingMenu_Script) GSettingMenu_Script->Setting_Manager(LegacySettingsCommand::Open);
}

void GameplayManager::rateUs() {
    if (GSettingMenu_Script) GSettingMenu_Script->RateUs();
}

// ResumeFully and HideUI call this method again with Resume, so the click sound and the coin text
// at the top run twice for them.
void GameplayManager::PauseMenuManager(LegacyPauseCode _ID) {
    playSfx(sfx::buttonClick);
    if (CoinText) CoinText->setText(groupedText(prefs().get(keys::legacyCoins)));
    GameAnimationManager& panels = *GAnimManager;
    switch (_ID) {
        case LegacyPauseCode::Pause:
            panels.MobilePauseMenu_Enter();
            if (MusicPlayer_Script && MusicPlayer_Script->IsPlaying) MusicPlayer_Script->PauseXMusic();
            muteAll();
            setTimeScale(0);
            break;
        case LegacyPauseCode::Resume:
            playSfx(sfx::buttonClickBack);
            panels.MobilePauseMenu_Exit();
            setTimeScale(1);
            unmuteAll();
            break;
        case LegacyPauseCode::ResumeFully:
            setTimeScale(1);
            PauseMenuManager(LegacyPauseCode::Resume);
            unmuteAll();
            break;
        case LegacyPauseCode::Settings:
            panels.MobilePauseMenu_Exit();
            openDriveSettings();
            break;
        case LegacyPauseCode::Map:
            panels.MobilePauseMenu_Exit();
            Map_Manager(0);
            break;
        case LegacyPauseCode::Leave:
            // The time scale belongs to the world and not to this menu, so the 0 set by Pause
            // would otherwise outlast it.
            setTimeScale(1);
            if (isNetworkPlay() && Gplay_LvlM_Script) Gplay_LvlM_Script->Exit_MultiplayerMode();
            unmuteAll();
            // A test drive is over however it is left.
            TestDrive::end();
            break;
        case LegacyPauseCode::PhotoMode: Photoshot_Manager(0); break;
        case LegacyPauseCode::RateUs: rateUs(); break;
        case LegacyPauseCode::Channel: links.open(SupportLink::Channel); break;
        case LegacyPauseCode::Email: SendEmail(links.Support_Email, "Quvaro 3", ""); break;
        case LegacyPauseCode::SocialPage: links.open(SupportLink::SocialPage); break;
        case LegacyPauseCode::HideUI: {
            constexpr float faint = 0.15f;
            // The state flips on each call, even with no canvas: from false, the first call dims
            // the controls to an alpha of 0.15 and the next brings back 1. Resume then closes the
            // menu and lets the drive go on.
            HideUI_state = !HideUI_state;
            if (Group* group = DrivingControls_Canvas ? DrivingControls_Canvas->get<Group>() : nullptr)
                group->setAlpha(HideUI_state ? faint : 1);
            PauseMenuManager(LegacyPauseCode::Resume);
            break;
        }
    }
}

void GameplayManager::Map_Manager(int _ID) {
    GameAnimationManager& panels = *GAnimManager;
    const auto setShown = [](const Ref<Node>& node, bool shown) {
        if (node) node->setShown(shown);
    };
    if (_ID == 0) {
        playSfx(sfx::buttonClick);
        // Roads and target are copied at each opening, so the map follows the car that is the
        // player's at that moment.
        if (FullMap && MiniMap_Script) {
            FullMap->copyRoads(*MiniMap_Script);
            FullMap->target = CurrentPlayerCar;
        }
        setShown(Iphone_Photo, true);
        setShown(MapBg_Black, true);
        setShown(MiniMapBorder, false);
        panels.GeneralUI_DeActive();
        // Coming from the pause menu the scale is 0; with 1 the drive goes on behind the map.
        setTimeScale(1);
        if (IsMirror_Live_Menu) LiveMirror_Manager(1);
        if (IsPenuMenuActive) Penumatic_Manager();
        if (IsMusicPlayerMenuActive) MusicPlayerManager();
    } else if (_ID == 1) {
        playSfx(sfx::buttonClickBack);
        setShown(Iphone_Photo, false);
        setShown(MapBg_Black, false);
        panels.GeneralUI_Active();
        panels.MiniMap_Active();
        setShown(MiniMapBorder, true);
        setTimeScale(1);
        // Opening the map leaves the sound as muted as Pause made it, so it has to come back here.
        unmuteAll();
    }
}

void GameplayManager::Photoshot_Manager(int _ID) {
    GameAnimationManager& panels = *GAnimManager;
    switch (_ID) {
        case 0:
            panels.PhotoShotMenuEnter();
            panels.GeneralUI_DeActive();
            panels.MiniMap_DeActive();
            panels.MobilePauseMenu_Exit();
            setTimeScale(1);
            break;
        case 1:
            panels.PhotoShotMenuExit();
            panels.GeneralUI_Active();
            panels.MiniMap_Active();
            panels.MobilePauseMenu_Enter();
            // The drive goes on slowly behind the menu until it is closed.
            setTimeScale(0.1f);
            break;
        // The photo menu goes and the logo comes up before the shot is asked for, and the callback
        // swaps them back. It captures this, so the hub has to exist until the callback has run.
        case 2:
            panels.PhotoShotMenuExit();
            if (SreenShot_GameLogo) SreenShot_GameLogo->show();
            if (!ScreenShotM_Script) break;
            ScreenShotM_Script->TakeSSAndShare([this] {
                logInfo("Screenshot taken and shared!");
                GAnimManager->PhotoShotMenuEnter();
                if (SreenShot_GameLogo) SreenShot_GameLogo->hide();
            });
            break;
        default: break;
    }
}

void GameplayManager::SendEmail(const std::string& toEmail, const std::string& emailSubject,
                                const std::string& emailBody) {
    // The qualifier is needed: a plain SendEmail would find this member first and call itself
    // without end.
    qv::SendEmail(toEmail, emailSubject, emailBody);
}

}  // namespace qv
