// The hub of the driving scene. It starts the drive that the garage has handed over, links the scene's parts, and takes
// the player's commands. Each topic below has a source file of its own.
#pragma once

#include "engine/ui/text.h"
#include "foundation/car/car_record.h"
#include "foundation/settings/settings_hubs.h"
#include "vehicle/dashboard/dashboard_hub.h"

namespace qv {

class Dashboard;
class DashboardInputs;
class GPlayAnimation_Manager;
class GPlayLevel_Manager;
class Notification_M;
class Traffic;

enum class PauseCommand { Open = 0, Close = 1 };

class GPlay_Manager : public Component, public DashboardHub, public DrivingSettingsHub {
public:
    // Links and the course of a drive: gplay_manager.cpp

    Ref<GPlayLevel_Manager> GLevel_Script;
    Ref<GPlayAnimation_Manager> GPlayAnim_Script;
    Ref<Notification_M> NotifM_Script;
    Ref<Dashboard> _UIDashboard;
    Ref<DashboardInputs> _UIDashboardInput;

    /// The hub's own set-up, once the drive is built.
    void GamePlayLoadData();
    /// For a drive that cannot be built: tells the player, and goes back to the garage. `reason` is for the log.
    void refuseDrive(std::string_view reason);
    /// Clears the screen and the air for a results screen.
    void endDrive();
    /// A toast with its sound.
    void notify(const Text& message);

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
    bool isNetworkPlay() const override;

    /// Nothing while the player has no car.
    void Set_GearType(bool AutoMode) override;
    /// The shift buttons show while a manual gearbox's lever is in drive.
    void CheckGearType_Slider();

    // Traffic: traffic_switch.cpp

    Ref<Traffic> Traffic_Spawner;  ///< Only in the city.

    /// Traffic runs only in free drive.
    void SetTraffic_Active(bool active) override;
    void SetTraffic_Density(int Value) override;

    // The pause menu: pause_menu.cpp

    bool IsMobilePauseMenuActive = false;

    void MobilePauseMenu_Manager(PauseCommand ID);
    /// An id that is no app does nothing.
    void MobilePauseAppsBtn_Action(std::string_view AppID);

private:
    void onStart() override;
    void buildDrive();
    Routine turnBack();

    void leaveDrive(const char* scene);
};

}  // namespace qv
