/*
 * Runs a drive from the scene's start to the way out. onStart builds the drive for the handed-over
 * mode and then applies the hub's own set-up, and onLateFrame does the per-frame checks while
 * there is a car and game time runs. A time scale of 0 is the shared mark of a stopped drive:
 * suspendDrive sets it and resumeDrive clears it. A drive that cannot be built goes through
 * refuseDrive back to the garage.
 */
#include "driving/hub/gplay_manager.h"

#include "driving/hub/gplay_animation_manager.h"
#include "driving/hub/gplay_level_manager.h"
#include "driving/music/music_player_x.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/boot/scene_loading.h"
#include "foundation/levels/hand_off.h"
#include "foundation/settings/settings.h"
#include "foundation/texts.h"
#include "foundation/timers/tire_timer_manager.h"
#include "foundation/toast/notification_m.h"

namespace qv {

void GPlay_Manager::onStart() {
    // Controls and city blocks are hidden before buildDrive, because free drive shows the controls
    // again and network play the blocks.
    GPlayAnim_Script->GplayGeneralUI_DeActive();
    if (GLevel_Script->MultiplayerCityBlocks) GLevel_Script->MultiplayerCityBlocks->hide();
    AudioManager::instance->PlayBgAudio_Sounds(ambience::city);
    buildDrive();
    GamePlayLoadData();
}

void GPlay_Manager::buildDrive() {
    switch (handedOverMode()) {
        case GameMode::Story: return GLevel_Script->Story_LoadData();
        case GameMode::FreeDrive: GLevel_Script->FreeRide_LoadData(); return GPlayAnim_Script->GplayGeneralUI_Active();
        case GameMode::Multiplayer: return GLevel_Script->Multiplayer_LoadData();
        case GameMode::Racing: return GLevel_Script->Racing_LoadData();
        case GameMode::Parking: return GLevel_Script->Parking_LoadData();
        // A refusal returns at once and the trip back runs as a routine, so onStart still goes on
        // to GamePlayLoadData.
        default: return refuseDrive("there is no such mode");
    }
}

void GPlay_Manager::GamePlayLoadData() {
    CarRepairMenu_Manager(RepairCommand::SetUp);
    CarFuelMenu_Manager(FuelCommand::SetUp);
    DriftMode_LoadData(false);
    // The first alternative of the gearbox setting is the automatic one. Without a car this call
    // does nothing, so takeNetworkCar repeats it.
    Set_GearType(settings::gearbox.index() == 0);
}

void GPlay_Manager::onLateFrame() {
    // The scene may be left from under an open menu, as when a room breaks up, and loading needs game time.
    if (world().timeScale == 0 && Scene_Loading::instance->isLoading()) resumeDrive();
    // In network play there is no car until takeNetworkCar hands one over.
    if (!PlayerCar || world().timeScale == 0) return;
    watchThrottle();
    Penumatic_ValueCheck();
}

void GPlay_Manager::suspendDrive() {
    pauseMusic();
    if (PlayerCar) AudioManager::instance->Mute_CarAudioSource(PlayerCar);
    AudioManager::instance->MuteAllAudioSource();
    world().timeScale = 0;
}

void GPlay_Manager::pauseMusic() {
    if (MusicPlayerX_Script) MusicPlayerX_Script->PauseXMusic();
}

void GPlay_Manager::resumeDrive() {
    // The player's own music stays paused, since only the clock and the muted sources are restored
    // here.
    world().timeScale = 1;
    AudioManager::instance->UnMuteAllAudioSource();
    AudioManager::instance->UnMute_CarAudioSource(PlayerCar);
}

bool GPlay_Manager::isLevel() {
    const GameMode mode = handedOverMode();
    return mode == GameMode::Story || mode == GameMode::Racing || mode == GameMode::Parking;
}

bool GPlay_Manager::flip(bool& isActive, Node& activeIcon) {
    // Flipped first, so the sound and the mark follow the new state: from false it becomes true,
    // plays buttonClick and shows the mark.
    isActive = !isActive;
    playSfx(isActive ? sfx::buttonClick : sfx::buttonClickBack);
    activeIcon.setShown(isActive);
    return isActive;
}

void GPlay_Manager::refuseDrive(std::string_view reason) {
    logWarning("The drive is refused: {}.", reason);
    run(turnBack());
}

Routine GPlay_Manager::turnBack() {
    // The drive can be refused while the scene is still loading, so the toast waits for that to
    // end and then gets 1.5 s before the garage loads.
    co_await waitUntil([] { return !Scene_Loading::instance->isLoading(); });
    notify("این مرحله در دسترس نیست!");
    co_await wait(1.5s);
    Scene_Loading::LoadSceneStatic(sceneNames::garage);
}

void GPlay_Manager::endDrive() {
    GPlayAnim_Script->GplayGeneralUI_DeActive();
    // Closing the pause menu resumes the drive and unmutes its sounds, so silenceDrive has to come
    // after it.
    if (IsMobilePauseMenuActive) MobilePauseMenu_Manager(PauseCommand::Close);
    closeSidePanels();
    silenceDrive();
}

void GPlay_Manager::leaveMatch() {
    if (carFuel.InFuelStationMenu) CarFuelMenu_Manager(FuelCommand::Close);
    endDrive();
    // The switches are cleared directly, as flip would play a click for each.
    IsCarDanceActive = IsCarCrabWalkActive = false;
    CarDanceActive_Icon->hide();
    CarCrabWalkActive_Icon->hide();
    // Comes after endDrive, which stops all sounds and would cut the ambience off too.
    AudioManager::instance->PlayBgAudio_Sounds(ambience::city);
}

void GPlay_Manager::showDrivingControls() {
    GPlayAnim_Script->GplayGeneralUI_Active();
}

void GPlay_Manager::takeNetworkCar(Node& car) {
    handOver(car);
    GPlayAnim_Script->GplayGeneralUI_Active();
    CarFuelMenu_Manager(FuelCommand::SetUp);
    Set_GearType(settings::gearbox.index() == 0);
}

std::string GPlay_Manager::garageScene() const {
    return sceneNames::garage;
}

void GPlay_Manager::restartForTires(int tires) {
    if (!TireUtility::TryUseTire(tires)) return notify(texts::notEnoughTires);
    Scene_Loading::RestartSceneStatic();
}

void GPlay_Manager::silenceDrive() {
    // Unlike suspendDrive, this leaves the time scale alone, so tweens on game time can still run.
    pauseMusic();
    AudioManager::instance->Mute_CarAudioSource(PlayerCar);
    AudioManager::instance->StopAllSource_Sounds();
}

void GPlay_Manager::notify(const Text& message) {
    NotifM_Script->Set_Notification(message);
    playSfx(sfx::notification);
}

void GPlay_Manager::PlaySoundSfx(std::string_view _soundname) {
    playSfx(_soundname);
}

void GPlay_Manager::ClearList(std::vector<Ref<Node>>& list) {
    destroyAll(list);
}

}  // namespace qv
