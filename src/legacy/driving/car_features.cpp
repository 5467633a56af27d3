/*
 * Handles buttons of the driving screen, for the player's car and for the screen's own menus. The
 * toggles share `flipToggle`, which changes a flag, plays a sound and repaints the button. The
 * music, Penumatic and live mirror menus close each other: the one that opens calls the toggles of
 * those still open. Drift and gear modes are read from the preferences and applied from there, and
 * in network play the horn and Dodza handlers leave the car alone.
 */
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/car/car_db_input.h"
#include "foundation/keys.h"
#include "foundation/levels/hand_off.h"
#include "legacy/driving/drive_texts.h"
#include "legacy/driving/game_animation_manager.h"
#include "legacy/driving/gameplay_manager.h"
#include "legacy/menu/legacy_keys.h"
#include "legacy/menu/notification_manager.h"
#include "vehicle/controls/touch_controls.h"
#include "vehicle/fleet.h"
#include "vehicle/vehicle.h"

namespace qv {
namespace {

bool isRace() {
    const GameMode mode = handedOverMode();
    return mode == GameMode::Story || mode == GameMode::Racing;
}

void paintToggle(const GameplayManager& hub, const Ref<Label>& icon, const Ref<Image>& border, bool isOn) {
    if (icon) icon->setColor(isOn ? hub.ActiveColor : Color(1));
    if (border) border->setColor(isOn ? hub.ActiveColor : hub.DeActiveColor);
}

/// Flips a toggle, with its sound and colours, and returns its new state.
bool flipToggle(const GameplayManager& hub, bool& isOn, const Ref<Label>& icon, const Ref<Image>& border) {
    isOn = !isOn;
    playSfx(isOn ? sfx::buttonClick : sfx::buttonClickBack);
    paintToggle(hub, icon, border, isOn);
    return isOn;
}

Camera* mirrorCamera(const GameplayManager& hub) {
    const CarDB_Input* car = hub.CurrentPlayerCar ? hub.CurrentPlayerCar->get<CarDB_Input>() : nullptr;
    return car ? car->Car_LiveCamera.get() : nullptr;
}

}  // namespace

void GameplayManager::MusicPlayerManager() {
    if (flipToggle(*this, IsMusicPlayerMenuActive, MusicPlayer_BtnIcon, MusicPlayer_BtnBorder)) {
        GAnimManager->MusicPlayer_Active();
        // The flag is flipped before the others are called, which keeps this from going round in
        // circles: a menu that was open flips to closed and returns without calling back.
        if (IsPenuMenuActive) Penumatic_Manager();
        if (IsMirror_Live_Menu) LiveMirror_Manager(1);
    } else {
        GAnimManager->MusicPlayer_DeActive();
    }
}

void GameplayManager::Penumatic_Manager() {
    if (!flipToggle(*this, IsPenuMenuActive, Penu_Icon, Penu_Border)) return GAnimManager->Penumatic_DeActive();
    GAnimManager->Penumatic_Active();
    const Vehicle* vehicle = CurrentPlayerCar ? CurrentPlayerCar->get<Vehicle>() : nullptr;
    // -1 stands for no vehicle and leaves both panels as they were; 0 shows the simple one and 1
    // the pro one.
    const int type = vehicle ? vehicle->features.CurrentPenuID : -1;
    if (type == 0 || type == 1) {
        if (Pro_Penumatic) Pro_Penumatic->setShown(type == 1);
        if (Simple_Penumatic) Simple_Penumatic->setShown(type == 0);
    }
    if (IsMusicPlayerMenuActive) MusicPlayerManager();
    if (IsMirror_Live_Menu) LiveMirror_Manager(1);
}

void GameplayManager::LiveMirror_Manager(int State) {
    Camera* camera = mirrorCamera(*this);
    // State 0 only hides the picture and stops the camera, without touching the flag or the
    // button; state 1 toggles, and other values do nothing.
    if (State == 0) {
        if (Mirror_Live) Mirror_Live->hide();
        if (camera) camera->setEnabled(false);
        return;
    }
    if (State != 1) return;
    const bool isOn = flipToggle(*this, IsMirror_Live_Menu, Mirror_Live_Icon, Mirror_Live_Border);
    isOn ? GAnimManager->LiveMirrorMenuEnter() : GAnimManager->LiveMirrorMenuExit();
    if (camera) {
        camera->setEnabled(isOn);
        // The glass shows what the camera draws into its target. It is set on each toggle, so it
        // follows a change of car.
        if (Mirror_Glass) Mirror_Glass->setSprite(TexturePtr(camera->target));
    }
    if (!isOn) return;
    if (IsPenuMenuActive) Penumatic_Manager();
    if (IsMusicPlayerMenuActive) MusicPlayerManager();
}

void GameplayManager::CarCrabWalkManager() {
    const bool isOn = flipToggle(*this, IsCarCrabWalkMenuActive, CarCrabwalk_BtnIcon, CarCrabwalk_BtnBorder);
    if (CarDB_Input* car = CurrentPlayerCar ? CurrentPlayerCar->get<CarDB_Input>() : nullptr) car->SetCarCrabWalk(isOn);
}

void GameplayManager::CarDanceManager() {
    const bool isOn = flipToggle(*this, IsCarDanceMenuActive, CarDance_BtnIcon, CarDance_BtnBorder);
    if (CarDB_Input* car = CurrentPlayerCar ? CurrentPlayerCar->get<CarDB_Input>() : nullptr) car->SetCarDance(isOn);
}

void GameplayManager::PenumaticBtnManager(bool IsActive) {
    // While this is true, `runPenumatic` moves the wheels that `PenuBtnID` names in each frame.
    // Only letting go makes a sound.
    PenuIsActive = IsActive;
    if (!IsActive) playSfx(sfx::buttonClick);
}

void GameplayManager::PenumaticBtnIDManager(int BtnID) {
    PenuBtnID = BtnID;
}

void GameplayManager::runPenumatic() {
    // The wheels of the held button move a little each frame.
    if (!PenuIsActive || !CurrentPlayerCar) return;
    if (CarDB_Input* car = CurrentPlayerCar->get<CarDB_Input>()) car->SetPenumatic(true, PenuBtnID);
}

void GameplayManager::DodzaBtnsManager(bool IsActive) {
    if (!CurrentPlayerCar) return;
    logInfo("SetDodza!!!!");
    // Network play has its own path: `LookSync` replicates the state, with `CmdSetDodza` to ask
    // the host for it.
    if (isNetworkPlay()) return;
    CurrentPlayerCar->get<CarDB_Input>()->SetDodza(IsActive, CurrentPlayerCar->get<Vehicle>()->features.CurrentDodzaID);
}

void GameplayManager::Horn_Btn() {
    if (!CurrentPlayerCar) return;
    CarDB_Input& car = *CurrentPlayerCar->get<CarDB_Input>();
    const int horn = prefs().get(keys::carHorn.fitted(car.copy()));
    // In network play the host's word sounds the horn, for its owner too, so playing it here would
    // double it.
    if (!isNetworkPlay()) car.PlayHorn(horn);
}

void GameplayManager::PoliceSiren_Manager() {
    constexpr std::array sirens{sfx::policeSiren1, sfx::policeSiren2, sfx::policeSiren3};
    playSfx(rng().pick(sirens));
}

void GameplayManager::DriftMode_btn(int _ID) {
    // 1 flips the saved mode and then calls again with 0, which applies the save to the handling
    // and the button. 0 alone changes nothing saved. In races the flip is refused.
    if (_ID == 1) {
        playSfx(sfx::notification);
        if (isRace()) {
            NotificationManager_Script->warn(texts::legacy::drive::noDriftInRaces);
            return playSfx(sfx::notification);
        }
        if (prefs().has(keys::legacy::driftMode)) {
            prefs().remove(keys::legacy::driftMode);
            NotificationManager_Script->warn(texts::driftOff);
        } else {
            prefs().set(keys::legacy::driftMode, 2);
            NotificationManager_Script->succeed(texts::driftOn);
        }
        return DriftMode_btn(0);
    }
    if (_ID != 0) return;
    // A race runs with normal handling but leaves a saved 2 in place, so drifting is back on in
    // the next mode that allows it.
    const bool isOn = prefs().get(keys::legacy::driftMode) == 2 && !isRace();
    fleet().preset = isOn ? HandlingPreset::Drift : HandlingPreset::Normal;
    paintToggle(*this, DriftModeBtn.Icon, DriftModeBtn.Border, isOn);
    if (DriftPicture) DriftPicture->setSprite(isOn ? DriftOn : DriftOff);
}

void GameplayManager::GearType_Mode() {
    const bool isManual = prefs().get(keys::gearMode) != 0;
    if (ManualGear) ManualGear->setShown(isManual);
    if (Vehicle* vehicle = CurrentPlayerCar ? CurrentPlayerCar->get<Vehicle>() : nullptr)
        vehicle->gearbox.automaticGear = !isManual;
    CheckGearTypeSlider();
}

void GameplayManager::GasType_Mode() {
    if (MobileButtons_Script) MobileButtons_Script->gradualThrottle = prefs().get(keys::gasMode) == 1;
}

void GameplayManager::CheckGearTypeSlider() {
    // The shift buttons need a mode of exactly 1 and a slider that exists and stands at 0, while
    // `ManualGear` is shown for any mode but 0.
    const bool canShift = prefs().get(keys::gearMode) == 1 && ManualGearSlider && ManualGearSlider->value() == 0;
    if (GearUp) GearUp->setShown(canShift);
    if (GearDown) GearDown->setShown(canShift);
}

}  // namespace qv
