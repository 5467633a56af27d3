// The hub of the driving scene. It starts the drive that the garage has handed over, links the scene's parts, and takes
// the player's commands. Each topic below has a source file of its own.
#pragma once

#include "driving/fuel/fuel_menu_input.h"
#include "driving/hub/drive_hub.h"
#include "driving/hub/mobile_apps.h"
#include "driving/hub/network_drive.h"
#include "engine/ui/button.h"
#include "engine/ui/group.h"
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
enum class RepairCommand { Open = 0, Close = 1, Pay = 3, Advert = 4, Repair = 5, SetUp = 6 };
enum class FuelCommand { Open = 0, Close = 1, Pay = 2, Advert = 3, Refresh = 4, SetUp = 5, AddPaid = 6, FillTank = 7 };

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

    // Repair: fuel/repair.cpp

    int CarRepairPrice = 0;  ///< Coins.
    Ref<Group> RepairCarBtn_WarIcon;
    Ref<Label> CarRepairEncBtn;  ///< The price on the pay button.

    void CarRepairMenu_Manager(RepairCommand ID);

    // Fuel: fuel/fuel.cpp

    std::vector<FuelMenu_Input> ListOfCarFuel_Data;  ///< By FuelMode.
    FuelMode FuelModeID = FuelMode::Roadside;
    Ref<Node> CarFuelBtn;
    Ref<Image> FuelCarBtn_WarIcon, FuelgaugeUI_Fill;
    Ref<Label> FuelTitle_txt, FuelDescription_txt, FuelCount_Txt;
    Ref<Label> FillFuelEnc_Btn;  ///< The price on the pay button.
    int FuelFull_Price = 0;      ///< Coins for the amount chosen.
    float CarFuelTankValue = 0;  ///< Litres in the tank once that is paid; 0 while nothing is chosen.
    bool IsFuelEnded = false;
    bool InFuelStationMenu = false;  ///< The fuel menu is open, wherever the car is.

    /// Does nothing without a car.
    void CarFuelMenu_Manager(FuelCommand ID);
    void FuelOpenMenu_Manager(FuelMode ModeID);
    void OnChangeCarFuel_Slider();

    // Back to the road: fuel/position_reset.cpp

    Ref<Node> LastSpawnPosition;
    Ref<Group> RP_BlackScreenGroup;
    Ref<Button> ResetPosition_btn;  ///< Its node has a Group.

    /// Only in free drive.
    void ResetPositionBtn();
    /// Puts the car at its last reset point; in a level, starts the level again.
    void ResetPosition_Action();

private:
    void onStart() override;
    void onLateFrame() override;
    void buildDrive();
    Routine turnBack();
    /// For a drive that is over.
    void silenceDrive();
    void pauseMusic();
    /// A story race, a racing level or a parking level.
    static bool isLevel();
    /// Flips a switch, with its sound and the mark on its button, and returns its new state.
    static bool flip(bool& isActive, Node& activeIcon);

    // These need a `PlayerCar`.
    CarDB_Input& PlayerCarDB() const;
    Vehicle& CarController() const;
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

    /// Takes the coins, or refuses with a toast.
    bool charge(int coins);
    void setUpRepair();
    void openRepairMenu();
    void closeRepairMenu();
    bool needsRepair();
    void repairCar();

    void setUpFuel();
    void openFuelMenu();
    void closeFuelMenu();
    void refreshFuelMenu();
    void payForFuel();
    void refuel(float litres);
    void startFuelWatcher();
    Routine CheckCarFuelTank();

    Routine ResetPosition_Delay();

    bool wasAccelerating_ = false;
    RunningRoutine fuelWatcher_, reset_;
};

}  // namespace qv
