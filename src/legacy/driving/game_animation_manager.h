// How the older drive's controls and panels come and go. Each operation starts a fixed set of tweens and returns; it
// keeps no state of its own, and elements that the scene lacks are passed over. Where the elements go is in `places`,
// which the builders read too.
#pragma once

#include <vector>

#include <unordered_map>

#include "engine/tween/tween.h"
#include "engine/ui/group.h"
#include "legacy/driving/drive_places.h"

namespace qv {

/// A dialog whose panel slides in and whose elements pop in.
struct GameDialog {
    Ref<Node> Dialog;
    Ref<Group> Bg;
    Ref<Rect> Panel;
    std::vector<Ref<Rect>> UIElements;
};

class GameAnimationManager : public Component {
public:
    LegacyDrivePlaces places;

    // The controls of the drive, on unscaled time

    Ref<Node> Moible_Drag;
    Ref<Rect> Pause_Btn, Camera_Btn, LiveMirror_Btn, RepairCar_Btn, Lights_Btn, SpeedOMeter, DriftMode_Btn;
    Ref<Rect> ResetPos_Btn, ReFuel_Btn, Horn_Btn, Start_KillEngine_Btn, Gear_Btn, GearUP_Btn, GearDown_Btn, Gas_Btn;
    Ref<Rect> GradualGas_Btn, Brake_Btn, HandBrake_Btn, NOS_Btn, Dodza_Btn;
    Ref<Group> Joystick_Btn, StreengWheel_Btn;
    Ref<Rect> LeftArrow_Btn, RightArrow_Btn, Penumatic_Btn, CarDance_Btn, MusicPlayer_Btn, PoliceSiren_Btn;
    Ref<Rect> CarCrabWalk_Btn;

    void GeneralUI_Active();
    void GeneralUI_DeActive();
    /// Puts the controls and the minimap where they wait, off the screen, before they first come in.
    void placeHidden();

    // Side panels, on unscaled time

    Ref<Rect> MusicPlayer_UI, Penumatic_UI, MiniMap_UI;

    void MiniMap_Active();
    void MiniMap_DeActive();
    void MusicPlayer_Active();
    void MusicPlayer_DeActive();
    void Penumatic_Active();
    void Penumatic_DeActive();

    // Dialogs

    GameDialog FuelEnd, FuelStationEnd, MobilePause, Setting;  ///< Their fields' prefixes.
    Ref<Node> PhotoShot_MenuDialog;
    Ref<Rect> PhotoShot_RightMenu;
    std::vector<Ref<Rect>> PhotoShot_UIElement;
    Ref<Node> LiveMirror_MenuDialog;
    Ref<Rect> LiveMirror_Menu;
    Ref<Node> CarRepair_MenuDialog;
    Ref<Group> CarRepair_MenuBg;
    Ref<Rect> CarRepair_Menu;

    void FuelEndMenu_Enter();
    void FuelEndMenu_Exit();
    void FuelStationEndMenu_Enter();
    void FuelStationEndMenu_Exit();
    void MobilePauseMenu_Enter();
    void MobilePauseMenu_Exit();
    void PhotoShotMenuEnter();
    void PhotoShotMenuExit();
    void SettingMenuEnter();
    void SettingMenuExit();
    void LiveMirrorMenuEnter();
    void LiveMirrorMenuExit();
    void CarRepairMenuEnter();
    void CarRepairMenuExit();

    // Results screens, on game time

    Ref<Group> RaceFinish_MenuBg;
    Ref<Rect> Race_PlayerTime, Race_PlayerPosition, Race_WinLogo, Race_WinLogoBg, Race_WinCollect;
    Ref<Rect> Race_WinToGarageBtn, Race_LoseLogo, Race_LoseLogoBg, Race_LoseRestartBtn, Race_LoseToGarageBtn;
    Ref<Group> ParkFinish_MenuBg;
    Ref<Rect> Park_PlayerTime, Park_PlayerCollision, Park_WinLogo, Park_WinLogoBg, Park_WinCollect;
    Ref<Rect> Park_WinToGarageBtn, Park_WinNextLvlBtn, Park_LoseLogo, Park_LoseLogoBg, Park_LoseRestartBtn;
    Ref<Rect> Park_LoseToGarageBtn;

    void RaceFinishMenuEnter();
    /// Nothing closes the results yet: the player leaves them for another scene.
    void RaceFinishMenuExit();
    void ParkFinishMenuEnter();
    void ParkFinishMenuExit();

private:
    void onStart() override;
    /// Shows the dialog, and keeps an earlier closing from hiding it.
    void opened(const Ref<Node>& dialog);
    void hideOnDone(Tween closing, const Ref<Node>& dialog);
    // The fuel-end and gas-station menus
    void enterUpkeep(GameDialog& menu);
    void exitUpkeep(GameDialog& menu);

    std::unordered_map<const Node*, int> openings_;
    /// The scale that each element that pops in comes to rest at.
    std::unordered_map<const Rect*, Vec2> restScales_;
};

}  // namespace qv
