// Moves the driving scene's interface in and out. Each command starts its tweens, in place of any that still run on the
// same elements, and returns at once. Elements that the scene lacks are passed over.
#pragma once

#include <array>
#include <functional>

#include "engine/ui/group.h"
#include "engine/ui/slider.h"

namespace qv {

class GPlayAnimation_Manager : public Component {
public:
    // The driving controls, on unscaled time

    void GplayGeneralUI_Active();
    /// They vanish at once.
    void GplayGeneralUI_DeActive();

    Ref<Node> GeneralUI;
    Ref<Rect> Pause_Btn, ResetPos_Btn, LiveMirror_Btn, MiniMap_Btn, Camera_Btn, RepairCar_Btn, Lights_Btn, Horn_Btn;
    Ref<Rect> SpeedOMeter, Start_KillEngine, Gear, Lavazemi_Group1, Lavazemi_Group2, Lavazemi_Group3;
    Ref<Rect> Dodza_Btn, HeadLight_Btn, NOS_Btn, GearUP, GearDown, Gas, GradualGas, Brake, Handbrake_Btn;
    Ref<Rect> Joystick, SteeringWheel, Left_Arrow, Right_Arrow;
    Ref<Slider> GearSlider;

    // The countdown: 2.4 s of game time

    Routine RaceStartAnimation(std::function<void()> onComplete);

    Ref<Node> RacingStart_Menu;
    std::array<Ref<Rect>, 3> RaceNumbers_Img;  ///< "1", "2" and "3".

    // State panels and results, on game time

    void RacingStateMenu_Open();
    void RacingStateMenu_Close();
    void RacingFinishMenu_Open();
    /// Nothing in the game closes the results: the player leaves them for another scene.
    void RacingFinishMenu_Close();
    void ParkingStateMenu_Open();
    void ParkingStateMenu_Close();
    void ParkingFinishMenu_Open();
    void ParkingFinishMenu_Close();

    Ref<Rect> RacingState_Menu;
    Ref<Node> RacingFinish_Menu;
    Ref<Group> RacingFinishMenu_BlackBG, RacingFinishMenu_BlackBG2;
    Ref<Rect> RacingFinish_RightRobon, RacingFinish_TitleIcon, RacingFinish_RaceState;
    Ref<Rect> RacingFinish_Light1, RacingFinish_Light2, RacingFinish_Light3;
    Ref<Rect> RacingFinish_LeftRobon, RacingFinish_LeftRobonLight, RacingFinish_LeftRobonCup;
    Ref<Rect> RacingFinish_LeftRobonPosID;
    Ref<Rect> RacingFinish_ToGarage_Btn, RacingFinish_RestartLevel_Btn, RacingFinish_NextLevel_Btn;

    Ref<Rect> ParkingState_Menu;
    Ref<Node> ParkingFinish_Menu;
    Ref<Group> ParkingFinishMenu_BlackBG, ParkingFinishMenu_BlackBG2;
    Ref<Rect> ParkingFinish_RightRobon, ParkingFinish_TitleIcon, ParkingFinish_RaceState;
    Ref<Rect> ParkingFinish_Light1, ParkingFinish_Light2, ParkingFinish_Light3;
    Ref<Rect> ParkingFinish_LeftRobon, ParkingFinish_LeftRobonLight, ParkingFinish_LeftRobonCup;
    Ref<Rect> ParkingFinish_ToGarage_Btn, ParkingFinish_RestartLevel_Btn, ParkingFinish_NextLevel_Btn;

    // Side panels, on game time

    void MusicPlayerMenu_Open();
    void MusicPlayerMenu_Close();
    void PneumaticMenu_Open();
    void PneumaticMenu_Close();
    void LiveMirrorMenu_Open();
    void LiveMirrorMenu_Close();

    Ref<Node> MusicPlayerUI, PneumaticUI;
    Ref<Rect> MusicPlayer_Panel, Pneumatic_Panel;
    Ref<Group> LiveMirror_Menu;

    // Menus that stop game time, on unscaled time

    void MobilePauseMenu_Open();
    void MobilePauseMenu_Close();
    void CarRepairMenu_Open();
    void CarRepairMenu_Close();
    void CarFuelMenu_Open();
    void CarFuelMenu_Close();

    Ref<Node> MobilePause_Menu, CarRepair_Menu, CarFuel_Menu;
    Ref<Group> MobilePauseMenu_BlackBG, MobilePauseMenu_LeftBlackBG, CarRepairMenu_BlackBG, CarFuelMenu_BlackBG;
    Ref<Rect> MobilePause_Panel, CarRepair_Panel, CarFuel_Panel;
};

}  // namespace qv
