#include "legacy/driving/game_setting_menu.h"

#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/render/graphics_settings.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/online/store_rating.h"
#include "foundation/texts.h"
#include "legacy/driving/game_animation_manager.h"
#include "legacy/driving/gameplay_manager.h"
#include "legacy/menu/legacy_settings.h"
#include "vehicle/camera/chase_camera.h"
#include "vehicle/vehicle_settings.h"

namespace qv {
namespace {

namespace choices = legacySettings;

template <class Btn>
Label& partThatShows(const Btn& button) {
    if constexpr (requires { button.Title; })
        return *button.Title;
    else
        return *button.Icon;
}

/// Lights button `index` of the row and stores the index.
template <class Btn>
void choose(const Game_SettingMenu& menu, const std::vector<Btn>& row, const choices::Option& option, int index) {
    for (int i = 0; i < std::ssize(row); ++i) {
        const Color color = i == index ? menu.Active_Color : menu.DeActive_Color;
        partThatShows(row[i]).setColor(color);
        row[i].Border->setColor(color);
    }
    prefs().set(option.key, index);
}

float showVolume(const InSlider& input, const choices::Amount<float>& amount) {
    const float volume = input.Slider->value();
    input.Title->setText(std::to_string(settings::percent(volume)));
    prefs().set(amount.key, volume);
    return volume;
}

}  // namespace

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
        case LegacySettingsCommand::Load:
            LoadGamePlaySetting();
            LoadGraphicSetting();
            LoadControlSetting();
            LoadAudioSetting();
            LoadSupport_data();
            return;
    }
}

void Game_SettingMenu::Setting_Tab_Manager(int _ID) {
    playSfx(sfx::selectItemClick);
    for (int i = 0; i < std::ssize(Setting_TitleBtns); ++i) {
        const Color color = i == _ID ? Active_Color : DeActive_Color;
        Setting_TitleBtns[i].Title->setColor(color);
        Setting_TitleBtns[i].Icon->setColor(color);
        Setting_TitleBtns[i].Border->setColor(color);
    }
    for (int i = 0; i < std::ssize(Setting_AllMenu); ++i) Setting_AllMenu[i]->setShown(i == _ID);
}

void Game_SettingMenu::SpeedUnitTypeBtn(int index) {
    choose(*this, SpeedUnit_TypeBtn, choices::speedUnit, index);
    vehicleSettings().speedUnit = index == 0 ? SpeedUnit::MilesPerHour : SpeedUnit::KilometresPerHour;
}

void Game_SettingMenu::ShowFPSTypeBtn(int index) {
    choose(*this, ShowFPS_TypeBtn, choices::frameCounter, index);
}

void Game_SettingMenu::TrafficSystemTypeBtn(int index) {
    choose(*this, TrafficSystem_TypeBtn, choices::traffic, index);
}

void Game_SettingMenu::MinimapSystemTypeBtn(int index) {
    choose(*this, Minimap_TypeBtn, choices::minimap, index);
}

void Game_SettingMenu::SetQualityTypeBTn(int index) {
    choose(*this, QualitySetting_TypeBtn, choices::quality, index);
    if (choices::quality.stored()) graphics().quality = static_cast<Quality>(index);
}

void Game_SettingMenu::SetParticle_StstemTypeBTn(int index) {
    choose(*this, Particle_Ststem_TypeBtn, choices::particles, index);
    if (choices::particles.stored()) graphics().particles = index == 1;
}

void Game_SettingMenu::SetSkidmark_StstemTypeBTn(int index) {
    choose(*this, Skidmark_Ststem_TypeBtn, choices::skidMarks, index);
    if (choices::skidMarks.stored()) vehicleSettings().skidMarks = index == 1;
}

void Game_SettingMenu::SetSteerTypeBTn(int index) {
    choose(*this, Steer_Setting_Type, choices::steering, index);
    if (choices::steering.stored()) vehicleSettings().steeringMode = static_cast<SteeringMode>(index);
}

void Game_SettingMenu::SetGearTypeBtn(int index) {
    choose(*this, Gear_TypeMode, choices::gearbox, index);
    if (GPmanager->CurrentPlayerCar) GPmanager->GearType_Mode();
}

void Game_SettingMenu::SetGasTypeBtn(int index) {
    choose(*this, Gas_TypeMode, choices::throttle, index);
    GPmanager->GasType_Mode();
}

void Game_SettingMenu::CameraDistanceType_Slider() {
    const float distance = CameraDistance_Type.Slider->value();
    CameraDistance_Type.Title->setText(fmt::format("{:.1f}", distance));
    prefs().set(choices::cameraDistance.key, distance);
    if (GPmanager->Current_ChaseCamera) GPmanager->Current_ChaseCamera->distance = distance;
}

void Game_SettingMenu::Set_MusicAudioVolume() {
    AudioManager::instance->Music_Sounds_Volume(showVolume(MusicAudio_type, choices::musicVolume));
}

void Game_SettingMenu::Set_SFXAudioVolume() {
    AudioManager::instance->Sfx_Sounds_Volume(showVolume(FX_Audio_type, choices::effectsVolume));
}

void Game_SettingMenu::Set_BgSFXAudioVolume() {
    AudioManager::instance->BgAudio_Sounds_Volume(showVolume(BG_Audio_type, choices::ambienceVolume));
}

void Game_SettingMenu::LoadGamePlaySetting() {
    SpeedUnitTypeBtn(choices::shown(choices::speedUnit));
    ShowFPSTypeBtn(choices::shown(choices::frameCounter));
    TrafficSystemTypeBtn(choices::shown(choices::traffic));
    MinimapSystemTypeBtn(choices::shown(choices::minimap));
    CameraDistance_Type.Slider->setValueQuietly(choices::cameraDistance.value());
    CameraDistanceType_Slider();
}

void Game_SettingMenu::LoadGraphicSetting() {
    SetQualityTypeBTn(choices::shown(choices::quality));
    SetParticle_StstemTypeBTn(choices::shown(choices::particles));
    SetSkidmark_StstemTypeBTn(choices::shown(choices::skidMarks));
}

void Game_SettingMenu::LoadControlSetting() {
    SetSteerTypeBTn(choices::shown(choices::steering));
    SetGearTypeBtn(choices::shown(choices::gearbox));
    SetGasTypeBtn(choices::shown(choices::throttle));
}

void Game_SettingMenu::LoadAudioSetting() {
    MusicAudio_type.Slider->setValueQuietly(choices::musicVolume.value());
    Set_MusicAudioVolume();
    FX_Audio_type.Slider->setValueQuietly(choices::effectsVolume.value());
    Set_SFXAudioVolume();
    BG_Audio_type.Slider->setValueQuietly(choices::ambienceVolume.value());
    Set_BgSFXAudioVolume();
}

void Game_SettingMenu::LoadSupport_data() {
    VersionText->setText(shape(applicationVersion()) + texts::gameVersion);
}

void Game_SettingMenu::RateUs() {
    PlaySoundEffect();
    AppRateManager::Set_App_RateComment();
}

void Game_SettingMenu::Support_Manager(SupportLink type) {
    // The older panels have no chat.
    if (type != SupportLink::Chat && links.open(type)) PlaySoundEffect();
}

void Game_SettingMenu::PlaySoundEffect() {
    playSfx(sfx::selectItemClick);
}

}  // namespace qv
