/*
 * Turns a click or a slider move into up to three steps: the widgets are repainted, the value is
 * written to the preferences, and the running game is told where the choice takes effect at once.
 * Loading goes through the same handlers: it reads the stored choice, or the default, and calls
 * the handler as if the player had made it, so a load also writes and applies. Small helpers share
 * the painting and storing, while virtual hooks let a panel apply gearbox, throttle and camera
 * distance in its own way.
 */
#include "legacy/menu/legacy_settings_panel.h"

#include "engine/device/device.h"
#include "engine/render/graphics_settings.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/texts.h"
#include "legacy/menu/legacy_settings.h"
#include "vehicle/vehicle_settings.h"

namespace qv {
namespace {

namespace choices = legacySettings;

// Picks the widget to tint at compile time: a record with a Title gives its caption, and one
// without, such as InControllBtn, gives its Icon. Both are labels, so one choose serves both kinds
// of row.
template <class Btn>
Label& partThatShows(const Btn& button) {
    if constexpr (requires { button.Title; })
        return *button.Title;
    else
        return *button.Icon;
}

/// Lights button `index` of the row and stores the index.
template <class Btn>
void choose(const LegacySettingsPanel& menu, const std::vector<Btn>& row, const choices::Option& option, int index) {
    for (int i = 0; i < std::ssize(row); ++i) {
        const Color color = i == index ? menu.Active_Color : menu.DeActive_Color;
        partThatShows(row[i]).setColor(color);
        row[i].Border->setColor(color);
    }
    prefs().set(option.key, index);
}

// The label shows a percentage, but the slider's own value is what gets stored and returned for
// the mixer.
float showVolume(const InSlider& input, const choices::Amount<float>& amount) {
    const float volume = input.Slider->value();
    input.Title->setText(std::to_string(settings::percent(volume)));
    prefs().set(amount.key, volume);
    return volume;
}

}  // namespace

void LegacySettingsPanel::loadAll() {
    LoadGamePlaySetting();
    LoadGraphicSetting();
    LoadControlSetting();
    LoadAudioSetting();
    LoadSupport_data();
}

void LegacySettingsPanel::Setting_Tab_Manager(int index) {
    playSfx(sfx::selectItemClick);
    for (int i = 0; i < std::ssize(Setting_TitleBtns); ++i) {
        const Color color = i == index ? Active_Color : DeActive_Color;
        Setting_TitleBtns[i].Title->setColor(color);
        Setting_TitleBtns[i].Icon->setColor(color);
        Setting_TitleBtns[i].Border->setColor(color);
    }
    // The pages have a loop of their own, so the two lists need not be equally long.
    for (int i = 0; i < std::ssize(Setting_AllMenu); ++i) Setting_AllMenu[i]->setShown(i == index);
}

void LegacySettingsPanel::SpeedUnitTypeBtn(int index) {
    choose(*this, SpeedUnit_TypeBtn, choices::speedUnit, index);
    vehicleSettings().speedUnit = index == 0 ? SpeedUnit::MilesPerHour : SpeedUnit::KilometresPerHour;
}

void LegacySettingsPanel::ShowFPSTypeBtn(int index) {
    choose(*this, ShowFPS_TypeBtn, choices::frameCounter, index);
    // Index 0 is on in this row, the reverse of the particle and skid mark rows, where 1 is on. A
    // panel without a counter leaves the reference empty.
    if (FrameCounter) FrameCounter->setShown(index == 0);
}

void LegacySettingsPanel::TrafficSystemTypeBtn(int index) {
    choose(*this, TrafficSystem_TypeBtn, choices::traffic, index);
}

void LegacySettingsPanel::MinimapSystemTypeBtn(int index) {
    choose(*this, Minimap_TypeBtn, choices::minimap, index);
}

void LegacySettingsPanel::SetQualityTypeBTn(int index) {
    choose(*this, QualitySetting_TypeBtn, choices::quality, index);
    // Reads the index back before the cast: stored() has no value for an index outside the row, so
    // with 3 choices 0 to 2 reach the enum and 3 leaves the graphics as they were.
    if (choices::quality.stored()) graphics().quality = static_cast<Quality>(index);
}

void LegacySettingsPanel::SetParticle_StstemTypeBTn(int index) {
    choose(*this, Particle_Ststem_TypeBtn, choices::particles, index);
    if (choices::particles.stored()) graphics().particles = index == 1;
}

void LegacySettingsPanel::SetSkidmark_StstemTypeBTn(int index) {
    choose(*this, Skidmark_Ststem_TypeBtn, choices::skidMarks, index);
    if (choices::skidMarks.stored()) vehicleSettings().skidMarks = index == 1;
}

void LegacySettingsPanel::SetSteerTypeBTn(int index) {
    choose(*this, Steer_Setting_Type, choices::steering, index);
    if (choices::steering.stored()) vehicleSettings().steeringMode = static_cast<SteeringMode>(index);
}

void LegacySettingsPanel::SetGearTypeBtn(int index) {
    choose(*this, Gear_TypeMode, choices::gearbox, index);
    gearboxChosen();
}

void LegacySettingsPanel::SetGasTypeBtn(int index) {
    choose(*this, Gas_TypeMode, choices::throttle, index);
    throttleChosen();
}

void LegacySettingsPanel::CameraDistanceType_Slider() {
    const float distance = CameraDistance_Type.Slider->value();
    CameraDistance_Type.Title->setText(fmt::format("{:.1f}", distance));
    prefs().set(choices::cameraDistance.key, distance);
    cameraDistanceChosen(distance);
}

void LegacySettingsPanel::Set_MusicAudioVolume() {
    AudioManager::instance->Music_Sounds_Volume(showVolume(MusicAudio_type, choices::musicVolume));
}

void LegacySettingsPanel::Set_SFXAudioVolume() {
    AudioManager::instance->Sfx_Sounds_Volume(showVolume(FX_Audio_type, choices::effectsVolume));
}

void LegacySettingsPanel::Set_BgSFXAudioVolume() {
    AudioManager::instance->BgAudio_Sounds_Volume(showVolume(BG_Audio_type, choices::ambienceVolume));
}

void LegacySettingsPanel::LoadGamePlaySetting() {
    // On a first run nothing is stored, so shown gives 1; the handler then lights the second
    // button, writes 1 and selects kilometres per hour.
    SpeedUnitTypeBtn(choices::shown(choices::speedUnit));
    ShowFPSTypeBtn(choices::shown(choices::frameCounter));
    TrafficSystemTypeBtn(choices::shown(choices::traffic));
    loadOwnGameplayRows();
    MinimapSystemTypeBtn(choices::shown(choices::minimap));
    // The slider is set first because the handler takes its value from there; calling the handler
    // by hand then updates the label, the preference and the hook.
    CameraDistance_Type.Slider->setValueQuietly(choices::cameraDistance.value());
    CameraDistanceType_Slider();
}

void LegacySettingsPanel::LoadGraphicSetting() {
    SetQualityTypeBTn(choices::shown(choices::quality));
    SetParticle_StstemTypeBTn(choices::shown(choices::particles));
    SetSkidmark_StstemTypeBTn(choices::shown(choices::skidMarks));
}

void LegacySettingsPanel::LoadControlSetting() {
    SetSteerTypeBTn(choices::shown(choices::steering));
    SetGearTypeBtn(choices::shown(choices::gearbox));
    SetGasTypeBtn(choices::shown(choices::throttle));
}

void LegacySettingsPanel::LoadAudioSetting() {
    MusicAudio_type.Slider->setValueQuietly(choices::musicVolume.value());
    Set_MusicAudioVolume();
    FX_Audio_type.Slider->setValueQuietly(choices::effectsVolume.value());
    Set_SFXAudioVolume();
    BG_Audio_type.Slider->setValueQuietly(choices::ambienceVolume.value());
    Set_BgSFXAudioVolume();
}

void LegacySettingsPanel::LoadSupport_data() {
    VersionText->setText(shape(applicationVersion()) + texts::gameVersion);
}

// The click sounds only when open reports success.
void LegacySettingsPanel::Support_Manager(SupportLink type) {
    // The older panels have no chat.
    if (type != SupportLink::Chat && links.open(type)) playSfx(sfx::selectItemClick);
}

}  // namespace qv
