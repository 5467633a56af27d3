#include "legacy/menu/setting_menu.h"

#include "engine/device/device.h"
#include "engine/render/graphics_settings.h"
#include "engine/ui/text_field.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/online/store_rating.h"
#include "legacy/menu/legacy_settings.h"
#include "legacy/menu/legacy_texts.h"
#include "legacy/menu/menu_animation_manager.h"
#include "legacy/menu/menu_game_manager.h"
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
void choose(const Setting_Menu& menu, const std::vector<Btn>& row, const choices::Option& option, int index) {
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

void Setting_Menu::onStart() {
    listenToGiftCodes();
    Setting_Manager(LegacySettingsCommand::Load);
}

void Setting_Menu::Setting_Manager(LegacySettingsCommand ID) {
    Menu_GameManager& hub = *MGameManager_Script;
    switch (ID) {
        case LegacySettingsCommand::Open:
            playSfx(sfx::buttonClick);
            hub.MAnimM_Script->SettingMenuEnter();
            Setting_Tab_Manager(legacySettingsTab::gameplay);
            Setting_Manager(LegacySettingsCommand::Load);
            hub.CameraM_Controller->cameraState = CameraState::Locked;
            return;
        case LegacySettingsCommand::Close:
            playSfx(sfx::buttonClickBack);
            hub.MAnimM_Script->SettingMenuExit();
            hub.CameraM_Controller->cameraState = CameraState::Free;
            return;
        case LegacySettingsCommand::Load:
            LoadGamePlaySetting();
            LoadGraphicSetting();
            LoadControlSetting();
            LoadAudioSetting();
            LoadSupport_data();
    }
}

void Setting_Menu::Setting_Tab_Manager(int index) {
    playSfx(sfx::selectItemClick);
    for (int i = 0; i < std::ssize(Setting_TitleBtns); ++i) {
        const Color color = i == index ? Active_Color : DeActive_Color;
        Setting_TitleBtns[i].Title->setColor(color);
        Setting_TitleBtns[i].Icon->setColor(color);
        Setting_TitleBtns[i].Border->setColor(color);
    }
    for (int i = 0; i < std::ssize(Setting_AllMenu); ++i) Setting_AllMenu[i]->setShown(i == index);
}

void Setting_Menu::SpeedUnitTypeBtn(int index) {
    vehicleSettings().speedUnit = index == 0 ? SpeedUnit::MilesPerHour : SpeedUnit::KilometresPerHour;
    choose(*this, SpeedUnit_TypeBtn, choices::speedUnit, index);
}

void Setting_Menu::ShowFPSTypeBtn(int index) {
    choose(*this, ShowFPS_TypeBtn, choices::frameCounter, index);
}

void Setting_Menu::TrafficSystemTypeBtn(int index) {
    choose(*this, TrafficSystem_TypeBtn, choices::traffic, index);
}

void Setting_Menu::MinimapSystemTypeBtn(int index) {
    choose(*this, Minimap_TypeBtn, choices::minimap, index);
}

void Setting_Menu::SetQualityTypeBTn(int index) {
    choose(*this, QualitySetting_TypeBtn, choices::quality, index);
    if (choices::quality.stored()) graphics().quality = static_cast<Quality>(index);
}

void Setting_Menu::SetParticle_StstemTypeBTn(int index) {
    choose(*this, Particle_Ststem_TypeBtn, choices::particles, index);
    if (choices::particles.stored()) graphics().particles = index == 1;
}

void Setting_Menu::SetSkidmark_StstemTypeBTn(int index) {
    choose(*this, Skidmark_Ststem_TypeBtn, choices::skidMarks, index);
    if (choices::skidMarks.stored()) vehicleSettings().skidMarks = index == 1;
}

void Setting_Menu::SetSteerTypeBTn(int index) {
    choose(*this, Steer_Setting_Type, choices::steering, index);
    if (choices::steering.stored()) vehicleSettings().steeringMode = static_cast<SteeringMode>(index);
}

void Setting_Menu::SetGearTypeBtn(int index) {
    choose(*this, Gear_TypeMode, choices::gearbox, index);
}

void Setting_Menu::SetGasTypeBtn(int index) {
    choose(*this, Gas_TypeMode, choices::throttle, index);
}

void Setting_Menu::TrafficDensityType_Slider() {
    const int density = static_cast<int>(TrafficDensity_Type.Slider->value());
    TrafficDensity_Type.Title->setText(std::to_string(density));
    prefs().set(choices::trafficDensity.key, density);
}

void Setting_Menu::CameraDistanceType_Slider() {
    const float distance = CameraDistance_Type.Slider->value();
    CameraDistance_Type.Title->setText(fmt::format("{:.1f}", distance));
    prefs().set(choices::cameraDistance.key, distance);
}

void Setting_Menu::Set_MusicAudioVolume() {
    AudioManager::instance->Music_Sounds_Volume(showVolume(MusicAudio_type, choices::musicVolume));
}

void Setting_Menu::Set_SFXAudioVolume() {
    AudioManager::instance->Sfx_Sounds_Volume(showVolume(FX_Audio_type, choices::effectsVolume));
}

void Setting_Menu::Set_BgSFXAudioVolume() {
    AudioManager::instance->BgAudio_Sounds_Volume(showVolume(BG_Audio_type, choices::ambienceVolume));
}

void Setting_Menu::LoadGamePlaySetting() {
    SpeedUnitTypeBtn(choices::shown(choices::speedUnit));
    ShowFPSTypeBtn(choices::shown(choices::frameCounter));
    TrafficSystemTypeBtn(choices::shown(choices::traffic));
    TrafficDensity_Type.Slider->setValueQuietly(
        static_cast<float>(choices::trafficDensity.valueOr(choices::trafficDensityDefault)));
    TrafficDensityType_Slider();
    MinimapSystemTypeBtn(choices::shown(choices::minimap));
    CameraDistance_Type.Slider->setValueQuietly(choices::cameraDistance.value());
    CameraDistanceType_Slider();
}

void Setting_Menu::LoadGraphicSetting() {
    SetQualityTypeBTn(choices::shown(choices::quality));
    SetParticle_StstemTypeBTn(choices::shown(choices::particles));
    SetSkidmark_StstemTypeBTn(choices::shown(choices::skidMarks));
}

void Setting_Menu::LoadControlSetting() {
    SetSteerTypeBTn(choices::shown(choices::steering));
    SetGearTypeBtn(choices::shown(choices::gearbox));
    SetGasTypeBtn(choices::shown(choices::throttle));
}

void Setting_Menu::LoadAudioSetting() {
    MusicAudio_type.Slider->setValueQuietly(choices::musicVolume.value());
    Set_MusicAudioVolume();
    FX_Audio_type.Slider->setValueQuietly(choices::effectsVolume.value());
    Set_SFXAudioVolume();
    BG_Audio_type.Slider->setValueQuietly(choices::ambienceVolume.value());
    Set_BgSFXAudioVolume();
}

void Setting_Menu::LoadSupport_data() {
    VersionText->setText(shape(applicationVersion()) + texts::gameVersion);
}

void Setting_Menu::Support_Manager(SupportLink type) {
    // The older panel has no chat.
    if (type != SupportLink::Chat && links.open(type)) playSfx(sfx::selectItemClick);
}

void Setting_Menu::RateUs(LegacyRateCommand ID) {
    MenuAnimationManager& menus = *MGameManager_Script->MAnimM_Script;
    switch (ID) {
        case LegacyRateCommand::Open: menus.RateUsMenuEnter(); return playSfx(sfx::buttonClick);
        case LegacyRateCommand::Close: menus.RateUsMenuExit(); return playSfx(sfx::buttonClickBack);
        case LegacyRateCommand::Rate: playSfx(sfx::selectItemClick); return AppRateManager::Set_App_RateComment();
    }
}

void Setting_Menu::Check_GiftCode() {
    giftCodes->check();
}

void Setting_Menu::listenToGiftCodes() {
    giftCodes->refused.connect(*this, [this](const Text& reason) { MGameManager_Script->refuse(reason); });
    giftCodes->found.connect(*this, [this](const GiftCode& gift) {
        found_ = gift;
        CollectGiftDialog(GiftDialogCommand::Open);
    });
    giftCodes->redeemed.connect(*this, [this](const GiftCode& gift) { grant(gift); });
}

void Setting_Menu::CollectGiftDialog(GiftDialogCommand ID) {
    MenuAnimationManager& menus = *MGameManager_Script->MAnimM_Script;
    if (ID == GiftDialogCommand::Close) {
        // While the use is out the dialog stays, and with it the shade over the garage: leaving the garage before the
        // answer would let the server mark the code used with nobody left to pay it.
        if (!giftCodes->isBusy()) menus.GiftCodeMenuDialog_Exit();
        return;
    }
    menus.GiftCodeMenuDialog_Enter();
    std::string shown;
    if (found_ && found_->coins != 0) shown = (texts::legacy::coins + shape(found_->value)).str();
    if (const CarRecord* car = found_ ? MGameManager_Script->FindCarDB_ByName(found_->car) : nullptr) {
        if (!shown.empty()) shown += "\n";
        shown += shape(car->CarCompanyName + " " + car->CarName).str();
    }
    MyGiftCollect_Txt->setText(Shaped(shown));
}

void Setting_Menu::Collect_GiftCode() {
    giftCodes->redeem();
}

void Setting_Menu::grant(const GiftCode& gift) {
    Menu_GameManager& hub = *MGameManager_Script;
    if (gift.coins != 0) hub.AddOrReduce_QvCoin(gift.coins, true);
    if (hub.FindCarDB_ByName(gift.car)) prefs().add(keys::ownedCopies(gift.car), 1);
    found_.reset();
    CollectGiftDialog(GiftDialogCommand::Close);
    hub.confirm(texts::legacy::giftReceived, sfx::freeCoinCollect);
}

}  // namespace qv
