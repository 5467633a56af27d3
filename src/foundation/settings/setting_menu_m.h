// The settings and support panel, which lasts the whole run. It saves the player's choices and makes them act, at once
// and after every scene load. All of it works while game time is stopped.
//
//     SettingMenu_M::Instance->Setting_Manager(SettingsCommand::Open, settingsTab::giftCode);
#pragma once

#include "engine/core/node.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "foundation/online/online_services.h"

namespace qv {

class Button;
class DrivingSettingsHub;
class GarageSettingsHub;
class GiftCodeExchange;
class Group;
class Label;
class Rect;
class Slider;
struct GiftCode;

enum class SettingsCommand { Open = 0, Close = 1, RebuildTabs = 2, ReloadPages = 3 };
enum class RateCommand { Open = 0, Close = 1, Rate = 2 };

/// The tabs that other screens open.
namespace settingsTab {
constexpr int first = 0, giftCode = 4;
}

struct Setting_Input {
    std::string Name;
    Icon TabIcon;
    Ref<Node> MenuUI;
};

struct Set_OnOff_Input {
    Ref<Button> Btn;
    Ref<Node> ActiveBg;
};

/// A button's index is the value that it saves.
using OptionGroup = std::vector<Set_OnOff_Input>;

struct Set_Slider_Input {
    Ref<qv::Slider> Slider;
    Ref<Label> SliderValue_Txt;
};

class SettingTabBtn_Input : public Component {
public:
    int BtnID = 0;
    Ref<Button> TabBtn;
    Ref<Node> BtnBg;
    Ref<Label> Title_Txt, Btn_Icon;

    void SettingTabBtn_BtnAction() const;
    void SettingTabBtn_Active(bool active) const { BtnBg->setShown(active); }
};

class SettingMenu_M : public Component {
public:
    static inline Ref<SettingMenu_M> Instance;

    bool inMenu_Scene = false, inGame_Scene = false;
    bool inSettingMenu = false;  ///< Fully open.

    // The panel and its tabs: setting_menu_m.cpp

    Ref<Node> SettingMenu;
    Ref<Group> SettingBg;
    Ref<Rect> SetingPanel, SettingBack_Btn;
    std::vector<Setting_Input> ListOfAllSetting;
    Template SettingBtn_Prefab;
    Ref<Node> AllSettingsBtn_Parrent;
    Ref<Label> VersionText;

    void Setting_Manager(SettingsCommand ID, int TabID = settingsTab::first);
    void SettingMenuClose_BtnAction() { Setting_Manager(SettingsCommand::Close); }
    void SettingTabBtn_Manager(int index);

    // The choices: setting_choices.cpp. What their indices mean is in settings.h.

    OptionGroup FPS_TypeBtn, Minimap_TypeBtn, Traffic_TypeBtn, Steer_TypeBtn, Gas_TypeBtn, Gear_TypeBtn;
    OptionGroup Quality_TypeBtn, Fog_TypeBtn, CameraShake_TypeBtn, ParticleSystem_TypeBtn;
    Set_Slider_Input TrafficDensity_TypeSlider, CameraDistance_TypeSlider;
    Set_Slider_Input MusicAudio_type, FX_Audio_type, BG_Audio_type;

    void Set_FPS(int index);
    void Set_Minimap(int index);
    void Set_Traffic(int index);
    void Set_SteerType(int index);
    void Set_GasType(int index);
    void Set_GearType(int index);
    void Set_Quality(int index);
    void Set_Fog(int index);
    void Set_CameraShake(int index);
    void Set_ParticleSystem(int index);

    // These read their slider.
    void Set_TrafficDensity_Slider();
    void Set_CameraDistance_Slider();
    void Set_MusicAudioVolume();
    void Set_SFXAudioVolume();
    void Set_BgSFXAudioVolume();

    // These move their slider one step, up or down.
    void Set_TrafficDensity_Buttons(bool Add);
    void Set_CameraDistance_Buttons(bool Add);
    void Set_MusicAudio_Buttons(bool Add);
    void Set_SFXAudio_Buttons(bool Add);
    void Set_BgSFXAudio_Buttons(bool Add);

    // Each of the first two acts only in its own scene.
    void OnMenu_LoadAllData();
    void OnGame_LoadAllData();
    void Load_AudioSetting();

    // Gift codes, rating and support: setting_support.cpp

    Ref<GiftCodeExchange> giftCodes;
    Sprite RiwardCoinIcon;
    SupportLinks links;
    Ref<Node> AppRate_PopUp;
    Ref<Group> AppRate_BgBlack, AppRate_BG;
    Template Notification_Prefab;
    Ref<Node> AllNotification_Parrent;

    void Check_GiftCode();
    void AppRate_Manager(RateCommand ID);
    void Support_Manager(SupportLink type);
    /// A toast with its sound, but only in the garage.
    void SendNotification(const Text& message);

private:
    void onCreate() override;
    void enterScene(const std::string& name);
    /// Null outside its scene.
    GarageSettingsHub* garageHub();
    DrivingSettingsHub* drivingHub();
    Ref<GarageSettingsHub> MG_MScript;
    Ref<DrivingSettingsHub> GM_Script;

    void open();
    void close();
    void stopPanelTweens();
    void rebuildTabs(int selected);
    std::vector<Ref<SettingTabBtn_Input>> AllSettingsBtn_List;

    void applyAtBoot();
    void reloadPages();

    void listenToGiftCodes();
    void grant(const GiftCode& gift);
    void showRating(bool shown);
    Ref<Node> Current_Notification;
};

}  // namespace qv
