// What the older generation's two settings panels, the garage's and the drive's, have in common: the button records,
// the tabs, the rows of options with their handlers, and the loading of the stored choices into them. Both write the
// same keys; a panel that applies a choice further, to the car on the road or its camera, does so in its hooks.
#pragma once

#include "engine/core/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "foundation/online/online_services.h"

namespace qv {

enum class LegacySettingsCommand { Open = 0, Close = 1, Load = 2 };

/// A tab's button.
struct SettingBtn {
    Ref<Label> Title, Icon;
    Ref<Image> Border;
};

/// A button of a row of options, with a caption.
struct InSettingBtn {
    Ref<Label> Title;
    Ref<Image> Border;
};

/// A button of a row of controls, with a picture.
struct InControllBtn {
    Ref<Label> Icon;
    Ref<Image> Border;
};

struct InSlider {
    Ref<qv::Slider> Slider;
    Ref<Label> Title;  ///< Shows the value.
};

class LegacySettingsPanel : public Component {
public:
    std::vector<SettingBtn> Setting_TitleBtns;
    std::vector<Ref<Node>> Setting_AllMenu;  ///< The tabs' pages, in the same order.
    Color Active_Color, DeActive_Color;

    // A button's index is the value that it stores.
    std::vector<InSettingBtn> SpeedUnit_TypeBtn, ShowFPS_TypeBtn, TrafficSystem_TypeBtn, Minimap_TypeBtn;
    std::vector<InSettingBtn> QualitySetting_TypeBtn, Particle_Ststem_TypeBtn, Skidmark_Ststem_TypeBtn, Gear_TypeMode;
    std::vector<InControllBtn> Steer_Setting_Type, Gas_TypeMode;
    InSlider CameraDistance_Type, MusicAudio_type, FX_Audio_type, BG_Audio_type;

    Ref<Label> VersionText;
    Ref<Node> FrameCounter;  ///< The garage's, shown only when it is chosen.
    SupportLinks links;

    /// Lights tab `index` and shows its page alone.
    void Setting_Tab_Manager(int index);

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

    void Support_Manager(SupportLink type);

protected:
    /// Every page, from the stored choices.
    void loadAll();

    /// The gameplay rows that only this panel has, loaded after the traffic's.
    virtual void loadOwnGameplayRows() {}
    // A choice has been stored; the panel applies it further.
    virtual void gearboxChosen() {}
    virtual void throttleChosen() {}
    virtual void cameraDistanceChosen(float /*distance*/) {}
};

}  // namespace qv
