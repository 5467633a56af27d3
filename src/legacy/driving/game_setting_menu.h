// The older drive's settings panel, opened from the pause menu. It writes the same keys with the same button records
// as the older garage's panel, and applies each choice at once: to every car of the drive, the chase camera, the
// quality level and the sound. When the scene starts it applies them all, so they hold without the panel opening.
#pragma once

#include "foundation/online/online_services.h"
#include "legacy/menu/setting_menu.h"

namespace qv {

class GameplayManager;

/// Its tabs, in order.
namespace driveSettingsTab {
constexpr int gameplay = 0, graphics = 1, controls = 2, audio = 3, support = 4;
}

class Game_SettingMenu : public Component {
public:
    Ref<GameplayManager> GPmanager;

    std::vector<SettingBtn> Setting_TitleBtns;
    Color Active_Color, DeActive_Color;
    std::vector<Ref<Node>> Setting_AllMenu;  ///< The tabs' pages, in the same order.

    // A button's index is the value that it stores.
    std::vector<InSettingBtn> SpeedUnit_TypeBtn, ShowFPS_TypeBtn, TrafficSystem_TypeBtn, Minimap_TypeBtn;
    InSlider CameraDistance_Type;
    std::vector<InSettingBtn> QualitySetting_TypeBtn, Particle_Ststem_TypeBtn, Skidmark_Ststem_TypeBtn;
    std::vector<InControllBtn> Steer_Setting_Type;
    std::vector<InSettingBtn> Gear_TypeMode;
    std::vector<InControllBtn> Gas_TypeMode;
    InSlider MusicAudio_type, FX_Audio_type, BG_Audio_type;

    Ref<Label> VersionText;
    SupportLinks links;

    void Setting_Manager(LegacySettingsCommand ID);
    /// For the pause menu's code: 0 opens, 1 closes, 2 loads; others do nothing.
    void Setting_Manager(int _ID) { Setting_Manager(static_cast<LegacySettingsCommand>(_ID)); }
    void Setting_Tab_Manager(int _ID);

    void SpeedUnitTypeBtn(int index);
    void ShowFPSTypeBtn(int index);
    void TrafficSystemTypeBtn(int index);
    void MinimapSystemTypeBtn(int index);
    void SetQualityTypeBTn(int index);
    void SetParticle_StstemTypeBTn(int index);
    void SetSkidmark_StstemTypeBTn(int index);
    void SetSteerTypeBTn(int index);
    void SetGearTypeBtn(int index);
    void SetGasTypeBtn(int index);

    // These read their slider.
    void CameraDistanceType_Slider();
    void Set_MusicAudioVolume();
    void Set_SFXAudioVolume();
    void Set_BgSFXAudioVolume();

    void LoadGamePlaySetting();
    void LoadGraphicSetting();
    void LoadControlSetting();
    void LoadAudioSetting();
    void LoadSupport_data();

    /// The store's rating page.
    void RateUs();
    void Support_Manager(SupportLink type);
    void PlaySoundEffect();

private:
    void onStart() override;
};

}  // namespace qv
