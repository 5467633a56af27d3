// The older garage's settings and support panel. It lives with the garage scene, loads and applies the stored settings
// when the scene starts and whenever it opens, and holds the support links, the rating dialog and the gift codes.
// The older drive's settings write the same keys with the same button records.
#pragma once

#include "engine/core/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "foundation/online/gift_code_exchange.h"

namespace qv {

class Menu_GameManager;

enum class LegacySettingsCommand { Open = 0, Close = 1, Load = 2 };
enum class LegacyRateCommand { Open = 0, Close = 1, Rate = 2 };
enum class GiftDialogCommand { Open = 0, Close = 1 };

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

/// The tabs, in order; the gift codes have one of their own.
namespace legacySettingsTab {
constexpr int gameplay = 0, graphics = 1, controls = 2, audio = 3, giftCode = 4, support = 5;
}

class Setting_Menu : public Component {
public:
    Ref<Menu_GameManager> MGameManager_Script;

    std::vector<SettingBtn> Setting_TitleBtns;
    std::vector<Ref<Node>> Setting_AllMenu;  ///< The tabs' pages, in the same order.
    Color Active_Color, DeActive_Color;

    // A button's index is the value that it stores.
    std::vector<InSettingBtn> SpeedUnit_TypeBtn, ShowFPS_TypeBtn, TrafficSystem_TypeBtn, Minimap_TypeBtn;
    std::vector<InSettingBtn> QualitySetting_TypeBtn, Particle_Ststem_TypeBtn, Skidmark_Ststem_TypeBtn, Gear_TypeMode;
    std::vector<InControllBtn> Steer_Setting_Type, Gas_TypeMode;
    InSlider TrafficDensity_Type, CameraDistance_Type, MusicAudio_type, FX_Audio_type, BG_Audio_type;

    Ref<Label> VersionText;
    SupportLinks links;

    Ref<GiftCodeExchange> giftCodes;  ///< Holds the field that the code is typed into.
    Ref<Label> MyGiftCollect_Txt;

    void Setting_Manager(LegacySettingsCommand ID);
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
    void TrafficDensityType_Slider();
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
    void RateUs(LegacyRateCommand ID);

    void Check_GiftCode();
    void Collect_GiftCode();
    void CollectGiftDialog(GiftDialogCommand ID);

    void onStart() override;

private:
    void listenToGiftCodes();
    void grant(const GiftCode& gift);
    /// What the reward dialog shows.
    std::optional<GiftCode> found_;
};

}  // namespace qv
