// The hub of the driving scene. It starts the drive that the garage has handed over, links the scene's parts, and takes
// the player's commands. Each topic below has a source file of its own.
#pragma once

#include "driving/fuel/fuel.h"
#include "driving/fuel/position_reset.h"
#include "driving/fuel/repair.h"
#include "driving/hub/drive_hub.h"
#include "driving/hub/mobile_apps.h"
#include "driving/hub/network_drive.h"
#include "foundation/car/car_record.h"
#include "foundation/settings/settings_hubs.h"
#include "vehicle/dashboard/dashboard_hub.h"
#include "vehicle/effects/car_effect_templates.h"

namespace qv {

class CarDB_Input;
class Dashboard;
class DashboardInputs;
class GPlayAnimation_Manager;
class GPlayLevel_Manager;
class MusicPlayerX;
class Notification_M;
class RewardedAdsGame_Manager;
class ScrollView;
class Traffic;
class Vehicle;

enum class PauseCommand { Open = 0, Close = 1, Fill = 2 };

class GPlay_Manager : public Component,
                      public DashboardHub,
                      public DrivingSettingsHub,
                      public CarEffectTemplates,
                      public DriveHub {
public:
    // Links and the course of a drive: gplay_manager.cpp

    Ref<GPlayLevel_Manager> GLevel_Script;
    Ref<GPlayAnimation_Manager> GPlayAnim_Script;
    Ref<Notification_M> NotifM_Script;
    Ref<Dashboard> _UIDashboard;
    Ref<DashboardInputs> _UIDashboardInput;
    Ref<RewardedAdsGame_Manager> RewardedAdsGame_Script;
    Ref<NetworkDrive> network;              ///< Only in local-network play.
    Ref<MusicPlayerX> MusicPlayerX_Script;  ///< The player's own music, which pauses whenever the drive stops.

    /// The hub's own set-up, once the drive is built.
    void GamePlayLoadData();
    /// For a drive that cannot be built: tells the player, and goes back to the garage. `reason` is for the log.
    void refuseDrive(std::string_view reason);
    /// Clears the screen and the air for a results screen.
    void endDrive();
    void leaveMatch() override;
    /// From a results screen. Without that many tyres, it refuses with a toast.
    void restartForTires(int tires);
    /// For a menu: stops game time and all sounds but the effects.
    void suspendDrive();
    void resumeDrive();
    /// For a drive that is over.
    void silenceDrive();
    /// A story race, a racing level or a parking level.
    static bool isLevel();
    void notify(const Text& message) override;
    void PlaySoundSfx(std::string_view _soundname);

    /// Destroys the nodes, and empties the list.
    static void ClearList(std::vector<Ref<Node>>& list);

    // Cars: player_car.cpp

    std::vector<CarRecord> AllCars_Prefab;
    std::vector<Sprite> ListOF_ProfileAvatars;
    Ref<Node> PlayerCar;

    /// The first car when none has that id.
    int FindCarID_WithName(std::string_view _CarName) const;
    /// Null when none has that id.
    const CarRecord* FindCarDB_WithName(std::string_view _CarName) const;
    /// The first avatar when the saved one does not exist.
    const Sprite& playerAvatar() const;
    // These need a `PlayerCar`.
    CarDB_Input& PlayerCarDB() const;
    Vehicle& CarController() const;
    /// Makes a car the `PlayerCar`: the camera, the controls, the minimap and the traffic all turn to it.
    void handOver(Node& car);
    /// Not with an empty tank, which a toast then says.
    bool CanCarEngineOn() override;
    /// Reminds the player to start the engine, if it is off.
    void Check_CarEngineOffOn();
    bool isNetworkPlay() const override;
    bool isHostingRoom() const override { return network && network->isHostingRoom(); }

    // Local-network play: gplay_manager.cpp

    void setNetwork(NetworkDrive* room) override { network = room; }
    Node* playerCar() const override { return PlayerCar.get(); }
    void showDrivingControls() override;
    void takeNetworkCar(Node& car) override;
    const std::vector<Sprite>& profileAvatars() const override { return ListOF_ProfileAvatars; }
    std::string garageScene() const override;

    // Gears and drift mode: player_car.cpp

    bool IsDriftModeActive = false;
    Ref<Image> DriftMode_Btn;
    Sprite DriftMode_On, DriftMode_Off;

    /// Nothing while the player has no car.
    void Set_GearType(bool AutoMode) override;
    /// The shift buttons show only while a manual gear lever is in drive.
    void CheckGearType_Slider();
    /// Refused in levels.
    void DriftMode_Switch();
    void DriftMode_LoadData(bool State);

    // Accessories: car_features.cpp

    bool IsCarDanceActive = false, IsCarCrabWalkActive = false;
    Ref<Node> CarDanceActive_Icon, CarCrabWalkActive_Icon;

    void PlayHorn_Btn();
    void PoliceSiren_Manager();
    void Dodza_Manager(bool IsActive);
    void CarCrabWalk_Manager();
    void CarDance_Manager();

    // Side panels, of which one at most is open: side_panels.cpp

    bool IsLiveMirrorActive = false, IsPenumaticActive = false, IsMusicPlayerActive = false;
    Ref<Node> LiveMirrorActive_Icon, PenumaticActive_Icon, MusicPlayerActive_Icon;
    Ref<Image> mirrorGlass;
    Ref<Node> Penumatic_Pro, Penumatic_Simple;
    Ref<Image> PenuAxisFill_Front, PenuAxisFill_Rear;
    Ref<Image> PenuAxisFill_FL, PenuAxisFill_FR, PenuAxisFill_RL, PenuAxisFill_RR;
    bool IsPenumaticRun = false;  ///< A button of the pneumatic panel is held.
    int PenumaticID = 0;          ///< Which one, as CarDB_Input::SetPenumatic numbers them.

    // Each opens its panel, or closes it when it is open.
    void LiveMirrorMenu_Manager();
    void PenumaticMenu_Manager();
    void MusicPlayer_Manager();

    void SetPenumatic_ActiveState(bool _State) { IsPenumaticRun = _State; }
    void SetPenumatic_AxisID(int _ID) { PenumaticID = _ID; }
    void Penumatic_ResetAll();
    /// Shows the height of each wheel.
    void Penumatic_PenuAxisCheck(const CarDB_Input& _carDB);

    // Traffic: traffic_switch.cpp

    Ref<Traffic> Traffic_Spawner;  ///< Only in the city.

    /// Traffic runs only in free drive.
    void SetTraffic_Active(bool active) override;
    void SetTraffic_Density(int Value) override;

    // The pause menu: pause_menu.cpp

    std::vector<MobileApp_Input> ListOF_AllMobileApps;
    bool IsMobilePauseMenuActive = false, IsHideUiActive = false;
    Ref<ScrollView> MobilePause_ScrollRect;
    Ref<Image> MobilePauseProfile_Icon;
    Ref<Label> MobilePauseName_Txt, MobilePauseEncVal_Txt;
    Template appButton;  ///< With a MobileAppBtn_Prefab.
    Ref<Node> MobileAppBtns_Parrent;
    std::vector<Ref<Node>> MobileAppBtns_List;

    void MobilePauseMenu_Manager(PauseCommand ID);
    /// An id that is no app does nothing.
    void MobilePauseAppsBtn_Action(std::string_view AppID);
    /// Null when there is none.
    Node* FindMobileAppsBtn(std::string_view _AppID) const;

    // Fuel, repair and the way back to the road, each with its state: fuel/. The hub passes on the commands that the
    // rest of the scene gives them.

    CarRepair carRepair{*this};
    CarFuel carFuel{*this};
    PositionReset positionReset{*this};

    void CarRepairMenu_Manager(RepairCommand ID) { carRepair.CarRepairMenu_Manager(ID); }
    void CarFuelMenu_Manager(FuelCommand ID) { carFuel.CarFuelMenu_Manager(ID); }
    void FuelOpenMenu_Manager(FuelMode ModeID) { carFuel.FuelOpenMenu_Manager(ModeID); }
    void OnChangeCarFuel_Slider() { carFuel.OnChangeCarFuel_Slider(); }
    void ResetPositionBtn() { positionReset.ResetPositionBtn(); }
    void ResetPosition_Action() { positionReset.ResetPosition_Action(); }

private:
    void onStart() override;
    void onLateFrame() override;
    void buildDrive();
    Routine turnBack();
    void pauseMusic();
    /// Flips a switch, with its sound and the mark on its button, and returns its new state.
    static bool flip(bool& isActive, Node& activeIcon);

    void watchThrottle();

    void closeSidePanels();
    void Penumatic_ValueCheck();

    void openPauseMenu();
    void closePauseMenu();
    void fillPauseMenu();
    void leaveForGarage();
    void restartLevel();
    void leaveForLobby();
    void toggleHiddenUi();

    bool wasAccelerating_ = false;
};

}  // namespace qv
