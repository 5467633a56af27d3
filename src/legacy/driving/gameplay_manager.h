// The hub of the older drive ("2_Game"): it holds the scene's references and answers its buttons. Each topic below has
// a source file of its own. The level manager starts each drive; the hub starts first, since the free-drive spawn
// uses the spawn point that it chooses.
#pragma once

#include "driving/hub/drive_hub.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "foundation/car/car_record.h"
#include "foundation/online/online_services.h"
#include "legacy/driving/fuel.h"
#include "legacy/driving/position_reset.h"
#include "legacy/driving/repair.h"
#include "vehicle/dashboard/dashboard_hub.h"
#include "vehicle/effects/car_effect_templates.h"

namespace qv {

class CarDB_Input;
class ChaseCamera;
class Dashboard;
class DashboardInputs;
class GameAnimationManager;
class Game_SettingMenu;
class Gameplay_LevelManager;
class MusicPlayerX;
class Notification_Manager;
class ScreenShotManager;
class TouchControls;
class Minimap;
class Vehicle;

/// The two images of a toggle button.
struct InGameUI {
    Ref<Label> Icon;
    Ref<Image> Border;
};

enum class LegacyPauseCode {
    Pause = 0,
    Resume = 1,
    ResumeFully = 2,
    Settings = 3,
    Map = 4,
    Leave = 5,
    PhotoMode = 6,
    RateUs = 7,
    Channel = 8,
    Email = 9,
    SocialPage = 10,
    HideUI = 11
};

class GameplayManager : public Component, public DashboardHub, public CarEffectTemplates, public DriveHub {
public:
    // Links, start-up, free drive and the test drive: gameplay_manager.cpp

    static constexpr float testDriveLength = 180;  ///< Seconds.

    int Current_CarID = 0;  ///< In `AllCars_Prefab`, of the free-drive car last spawned.
    Ref<Node> CurrentPlayerCar;
    Ref<ChaseCamera> Current_ChaseCamera;
    Ref<Dashboard> Current_UIDashboard;
    Ref<DashboardInputs> Current_DashboardInputs;
    Ref<Node> MainCamera;
    std::vector<Pose> List_SpawnCarPostion;
    Pose LastSpawnCarPostion;  ///< The free-drive start, later the reset point.
    std::vector<CarRecord> AllCars_Prefab;
    Ref<Node> DrivingControls_Canvas;  ///< Has a Group.
    Ref<TouchControls> MobileButtons_Script;
    Ref<ScreenShotManager> ScreenShotM_Script;
    Ref<Gameplay_LevelManager> Gplay_LvlM_Script;
    Ref<Notification_Manager> NotificationManager_Script;
    Ref<Node> GameTraffic_Manager;  ///< Only where there is traffic.
    Ref<GameAnimationManager> GAnimManager;
    Ref<Game_SettingMenu> GSettingMenu_Script;
    Ref<MusicPlayerX> MusicPlayer_Script;
    Ref<Button> MissionRestartBtn;
    Ref<Label> CoinText;  ///< In the pause menu and the fuel menus.
    Color ActiveColor{1}, DeActiveColor{1};
    Ref<Node> FreeDrive_Timer;
    Ref<Label> FreeDrive_TimerTxt;
    float current_FreeDrive_Timer = 0;  ///< Seconds left.

    void TrafficType_Mode();
    void FreeRide_Load();
    void OnGameUI_Manager();
    void ShopFreeDriveMode_Check();
    /// Minutes within the hour, seconds and hundredths.
    static std::string UpdateTimeText(float _timerValue);
    /// The leave step, then the older garage.
    void leaveToGarage();
    void PlaySoundSfx(std::string_view _soundname);
    /// Makes a car the `CurrentPlayerCar`: the camera, the dashboards, the minimap and the traffic turn to it.
    void handOver(Node& car);
    Ref<Minimap> MiniMap_Script;

    // DriveHub, DashboardHub and CarEffectTemplates
    bool CanCarEngineOn() override;
    bool isNetworkPlay() const override;
    bool isHostingRoom() const override;
    void onFogLightsRefused() override;

    // The pause menu, the map and photo mode: pause_menu.cpp

    bool HideUI_state = false;
    Ref<Node> SreenShot_GameLogo;
    Ref<Node> MiniMapBorder, Iphone_Photo, MapBg_Black;
    SupportLinks links;    ///< The channel, the social page and the support address.
    Ref<Minimap> FullMap;  ///< The map's own view of the minimap's roads.

    void PauseMenuManager(LegacyPauseCode _ID);
    void Map_Manager(int _ID);
    void Photoshot_Manager(int _ID);
    void SendEmail(const std::string& toEmail, const std::string& emailSubject, const std::string& emailBody);
    /// The in-game settings panel: opening it, and the store rating that it offers.
    void openDriveSettings();
    void rateUs();

    // Side panels and car features: car_features.cpp

    Ref<Node> Mirror_Live;
    Ref<Label> Mirror_Live_Icon;
    Ref<Image> Mirror_Live_Border;
    InGameUI DriftModeBtn;
    Ref<Node> ManualGear, GearUp, GearDown;
    Ref<Slider> ManualGearSlider;
    bool PenuIsActive = false;
    int PenuBtnID = 0;
    Ref<Node> Pro_Penumatic, Simple_Penumatic;
    Ref<Label> Penu_Icon, CarCrabwalk_BtnIcon, CarDance_BtnIcon, MusicPlayer_BtnIcon;
    Ref<Image> Penu_Border, CarCrabwalk_BtnBorder, CarDance_BtnBorder, MusicPlayer_BtnBorder;
    bool IsMusicPlayerMenuActive = false, IsCarCrabWalkMenuActive = false, IsCarDanceMenuActive = false;
    bool IsPenuMenuActive = false, IsMirror_Live_Menu = false;

    void MusicPlayerManager();
    void Penumatic_Manager();
    void LiveMirror_Manager(int State);
    void CarCrabWalkManager();
    void CarDanceManager();
    void PenumaticBtnManager(bool IsActive);
    void PenumaticBtnIDManager(int BtnID);
    void DodzaBtnsManager(bool IsActive);
    void Horn_Btn();
    void PoliceSiren_Manager();
    void DriftMode_btn(int _ID);
    void GearType_Mode();
    void GasType_Mode();
    void CheckGearTypeSlider();

    Ref<Image> Mirror_Glass;  ///< Shows what the car's mirror camera sees.
    Ref<Image> DriftPicture;  ///< On the drift button.
    Sprite DriftOn, DriftOff;
    /// Every frame: the held pneumatic button moves its wheels.
    void runPenumatic();
    // Fuel, gas stations, repair and the position reset, each with its state: fuel.h, repair.h, position_reset.h.
    // The hub passes on the commands that the rest of the scene gives them.

    LegacyFuel fuel{*this};
    LegacyRepair repair{*this};
    LegacyPositionReset positionReset{*this};

    void CarEndFuelSystem_Manager(int _ID) { fuel.CarEndFuelSystem_Manager(_ID); }
    /// Every frame.
    void CarFuelSystem_Check() { fuel.CarFuelSystem_Check(); }
    void GasStationFuel_Manager(int _ID) { fuel.GasStationFuel_Manager(_ID); }
    void CarDamageSystem_Manager(int _ID) { repair.CarDamageSystem_Manager(_ID); }
    void ResetPosition_Btn() { positionReset.ResetPosition_Btn(); }
    void ResetCarPosition() { positionReset.ResetCarPosition(); }
    void Check_CarEngineOffCheck();
    /// Every frame: the moment that the player gives gas, a car whose engine is off says to start it.
    void watchThrottle();

    // Null without a car.
    Vehicle* playerVehicle() const;
    CarDB_Input* playerCarDb() const;

    bool wasAccelerating_ = false;

    // Local-network play: network_play.cpp

    Ref<NetworkDrive> network;  ///< Only in local-network play.
    std::vector<Sprite> ListOF_ProfileAvatars;

    void setNetwork(NetworkDrive* room) override;
    Node* playerCar() const override { return CurrentPlayerCar.get(); }
    void notify(const Text& message) override;
    void showDrivingControls() override;
    void takeNetworkCar(Node& car) override;
    void leaveMatch() override;
    const std::vector<Sprite>& profileAvatars() const override { return ListOF_ProfileAvatars; }
    std::string garageScene() const override;

private:
    void onStart() override;
    void onLateFrame() override;
};

}  // namespace qv
