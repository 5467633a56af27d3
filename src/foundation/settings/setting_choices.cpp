// The panel's options and sliders: showing them, saving them and making them act.
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/graphics_settings.h"
#include "engine/ui/slider.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/settings/setting_menu_m.h"
#include "foundation/settings/settings.h"
#include "foundation/settings/settings_hubs.h"
#include "foundation/settings/status_labels.h"
#include "foundation/texts.h"
#include "vehicle/camera/chase_camera.h"
#include "vehicle/controls/touch_controls.h"
#include "vehicle/dashboard/minimap.h"

namespace qv {
namespace {

void choose(const OptionGroup& group, const settings::Option& option, int index) {
    for (int i = 0; i < std::ssize(group); ++i) group[i].ActiveBg->setShown(i == index);
    prefs().set(option.key, index);
}

int shownIndex(const settings::Option& option) {
    return option.stored().value_or(option.panelDefault);
}

void saveNumber(const Set_Slider_Input& input, const settings::Amount<int>& amount) {
    const int number = static_cast<int>(input.Slider->value());
    input.SliderValue_Txt->setText(std::to_string(number));
    prefs().set(amount.key, number);
}

float saveVolume(const Set_Slider_Input& input, const settings::Amount<float>& amount) {
    const float volume = input.Slider->value();
    input.SliderValue_Txt->setText(std::to_string(settings::percent(volume)));
    prefs().set(amount.key, volume);
    return volume;
}

template <class T>
void step(const Set_Slider_Input& input, const settings::Amount<T>& amount, bool up) {
    input.Slider->setValue(input.Slider->value() + (up ? amount.step : -amount.step));
}

void applyQualityAndParticles() {
    if (const auto level = settings::quality.stored()) graphics().quality = static_cast<Quality>(*level);
    if (const auto particles = settings::particles.stored()) graphics().particles = particles != 0;
}

}  // namespace

// The volumes too, or a player who has muted the music would hear it while the game loads.
void SettingMenu_M::applyAtBoot() {
    applyQualityAndParticles();
    AudioManager::instance->Music_Sounds_Volume(settings::musicVolume.value());
    AudioManager::instance->Sfx_Sounds_Volume(settings::effectsVolume.value());
    AudioManager::instance->BgAudio_Sounds_Volume(settings::ambienceVolume.value());
}

void SettingMenu_M::OnMenu_LoadAllData() {
    GarageSettingsHub* hub = garageHub();
    if (!hub) return;
    hub->FPS_Script->node().setShown(settings::frameCounter.index() == 0);
    Load_AudioSetting();
}

void SettingMenu_M::OnGame_LoadAllData() {
    DrivingSettingsHub* hub = drivingHub();
    if (!hub) return;
    logInfo("GamePlay Setting loaded!");
    hub->FPS_Script->node().setShown(settings::frameCounter.index() == 0);
    hub->MiniMap_Script->node().setShown(settings::minimap.index() == 0);
    hub->SetTraffic_Active(settings::traffic.index() == 0);
    hub->SetTraffic_Density(settings::trafficDensity.value());
    hub->_MobileButton->setSteeringMode(settings::steering.index());
    hub->_MobileButton->gradualThrottle = settings::throttle.index() == 1;
    hub->Set_GearType(settings::gearbox.index() == 0);
    graphics().fog = settings::fog.index() == 0;
    hub->_ChaseCamera->camera().farLimit = settings::farDistance.value();
    hub->_ChaseCamera->dynamicMode = settings::cameraShake.index() == 0;
}

void SettingMenu_M::Load_AudioSetting() {
    MusicAudio_type.Slider->setValueQuietly(settings::musicVolume.value());
    Set_MusicAudioVolume();
    FX_Audio_type.Slider->setValueQuietly(settings::effectsVolume.value());
    Set_SFXAudioVolume();
    BG_Audio_type.Slider->setValueQuietly(settings::ambienceVolume.value());
    Set_BgSFXAudioVolume();
}

void SettingMenu_M::reloadPages() {
    Set_FPS(shownIndex(settings::frameCounter));
    Set_Minimap(shownIndex(settings::minimap));
    Set_Traffic(shownIndex(settings::traffic));
    TrafficDensity_TypeSlider.Slider->setValueQuietly(settings::trafficDensity.value());
    Set_TrafficDensity_Slider();
    Set_SteerType(shownIndex(settings::steering));
    Set_GasType(shownIndex(settings::throttle));
    Set_GearType(shownIndex(settings::gearbox));

    Set_Quality(shownIndex(settings::quality));
    Set_Fog(shownIndex(settings::fog));
    CameraDistance_TypeSlider.Slider->setValueQuietly(settings::farDistance.value());
    Set_CameraDistance_Slider();
    Set_CameraShake(shownIndex(settings::cameraShake));
    Set_ParticleSystem(shownIndex(settings::particles));

    Load_AudioSetting();
    VersionText->setText(shape(applicationVersion()) + texts::gameVersion);
}

void SettingMenu_M::Set_FPS(int index) {
    choose(FPS_TypeBtn, settings::frameCounter, index);
    OnMenu_LoadAllData();
    OnGame_LoadAllData();
}

void SettingMenu_M::Set_Minimap(int index) {
    choose(Minimap_TypeBtn, settings::minimap, index);
    OnGame_LoadAllData();
}

void SettingMenu_M::Set_Traffic(int index) {
    choose(Traffic_TypeBtn, settings::traffic, index);
    OnGame_LoadAllData();
}

void SettingMenu_M::Set_SteerType(int index) {
    choose(Steer_TypeBtn, settings::steering, index);
    if (DrivingSettingsHub* hub = drivingHub()) hub->_MobileButton->setSteeringMode(index);
}

void SettingMenu_M::Set_GasType(int index) {
    choose(Gas_TypeBtn, settings::throttle, index);
    OnGame_LoadAllData();
}

void SettingMenu_M::Set_GearType(int index) {
    choose(Gear_TypeBtn, settings::gearbox, index);
    OnGame_LoadAllData();
}

void SettingMenu_M::Set_Quality(int index) {
    choose(Quality_TypeBtn, settings::quality, index);
    applyQualityAndParticles();
}

void SettingMenu_M::Set_Fog(int index) {
    choose(Fog_TypeBtn, settings::fog, index);
    OnGame_LoadAllData();
}

void SettingMenu_M::Set_CameraShake(int index) {
    choose(CameraShake_TypeBtn, settings::cameraShake, index);
    OnGame_LoadAllData();
}

void SettingMenu_M::Set_ParticleSystem(int index) {
    choose(ParticleSystem_TypeBtn, settings::particles, index);
    applyQualityAndParticles();
}

void SettingMenu_M::Set_TrafficDensity_Slider() {
    saveNumber(TrafficDensity_TypeSlider, settings::trafficDensity);
    OnGame_LoadAllData();
}

void SettingMenu_M::Set_CameraDistance_Slider() {
    saveNumber(CameraDistance_TypeSlider, settings::farDistance);
    OnGame_LoadAllData();
}

void SettingMenu_M::Set_MusicAudioVolume() {
    AudioManager::instance->Music_Sounds_Volume(saveVolume(MusicAudio_type, settings::musicVolume));
}

void SettingMenu_M::Set_SFXAudioVolume() {
    AudioManager::instance->Sfx_Sounds_Volume(saveVolume(FX_Audio_type, settings::effectsVolume));
}

void SettingMenu_M::Set_BgSFXAudioVolume() {
    AudioManager::instance->BgAudio_Sounds_Volume(saveVolume(BG_Audio_type, settings::ambienceVolume));
}

void SettingMenu_M::Set_TrafficDensity_Buttons(bool Add) {
    step(TrafficDensity_TypeSlider, settings::trafficDensity, Add);
}

void SettingMenu_M::Set_CameraDistance_Buttons(bool Add) {
    step(CameraDistance_TypeSlider, settings::farDistance, Add);
}

void SettingMenu_M::Set_MusicAudio_Buttons(bool Add) {
    step(MusicAudio_type, settings::musicVolume, Add);
}

void SettingMenu_M::Set_SFXAudio_Buttons(bool Add) {
    step(FX_Audio_type, settings::effectsVolume, Add);
}

void SettingMenu_M::Set_BgSFXAudio_Buttons(bool Add) {
    step(BG_Audio_type, settings::ambienceVolume, Add);
}

}  // namespace qv
