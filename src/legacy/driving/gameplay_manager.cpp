/*
 * Ties the older drive to one player car. FreeRide_Load spawns it at the point that onStart
 * picked, or keeps the car there is; handOver then turns the camera, dashboards, minimap and
 * traffic to it. From then on onLateFrame polls the fuel, the throttle, the test-drive clock and
 * the pneumatics. The TestDrive state decides which car is spawned, whether it wears factory
 * colours, and whether a clock runs that ends in the garage.
 */
#include "legacy/driving/gameplay_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/body.h"
#include "engine/render/graphics_settings.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/boot/scene_loading.h"
#include "foundation/car/car_db_input.h"
#include "foundation/keys.h"
#include "foundation/levels/hand_off.h"
#include "foundation/scene_names.h"
#include "foundation/texts.h"
#include "legacy/driving/gameplay_level_manager.h"
#include "legacy/menu/legacy_keys.h"
#include "legacy/menu/notification_manager.h"
#include "vehicle/camera/chase_camera.h"
#include "vehicle/dashboard/dashboard.h"
#include "vehicle/dashboard/dashboard_inputs.h"
#include "vehicle/dashboard/minimap.h"
#include "vehicle/fleet.h"
#include "vehicle/traffic/traffic.h"
#include "vehicle/vehicle.h"

namespace qv {
namespace {

/// At least two digits, after the sign.
std::string twoDigits(int value) {
    // The sign is written apart because the width of 02 counts it: -5 would come out as "-5", and
    // here it gives "-05".
    return value < 0 ? fmt::format("-{:02}", -value) : fmt::format("{:02}", value);
}

}  // namespace

void GameplayManager::onStart() {
    TrafficType_Mode();
    CarDamageSystem_Manager(4);
    if (!List_SpawnCarPostion.empty()) LastSpawnCarPostion = rng().pick(List_SpawnCarPostion);
}

void GameplayManager::onLateFrame() {
    CarFuelSystem_Check();
    watchThrottle();
    ShopFreeDriveMode_Check();
    runPenumatic();
}

void GameplayManager::TrafficType_Mode() {
    // A traffic preference other than 0 leaves the node as the scene has it; with 0, the mode
    // decides.
    if (!GameTraffic_Manager || prefs().get(keys::traffic) != 0) return;
    const GameMode mode = handedOverMode();
    GameTraffic_Manager->setShown(mode == GameMode::FreeDrive || mode == GameMode::Parking);
}

void GameplayManager::FreeRide_Load() {
    // A car that exists already is kept, and only the steps after this block run again for it.
    if (!CurrentPlayerCar) {
        const std::optional<TestDrive> testDrive = TestDrive::read();
        const std::string id = testDrive ? testDrive->Car_ID : prefs().get(keys::currentCarId);
        // An id that is not in the list leaves Current_CarID as it was, 0 at first, so some car is
        // still spawned.
        if (const CarRecord* model = findCar(AllCars_Prefab, id))
            Current_CarID = static_cast<int>(model - AllCars_Prefab.data());
        if (AllCars_Prefab.empty()) return logWarning("There are no cars to drive.");
        const CarRecord& model = AllCars_Prefab[Current_CarID];
        Node& car = world().scene().spawn(graphics().quality == Quality::Low ? model.prefab : model.closeUpPrefab,
                                          LastSpawnCarPostion);
        car.setTag("Player");
        car.get<CarDB_Input>()->Car_PosId = prefs().get(keys::currentCarPosId);
        CurrentPlayerCar = car;
    }

    if (DrivingControls_Canvas) DrivingControls_Canvas->show();
    handOver(*CurrentPlayerCar);
    if (Body* body = CurrentPlayerCar->get<Body>()) body->release();
    Vehicle& vehicle = *CurrentPlayerCar->get<Vehicle>();
    vehicle.engine.stop();
    vehicle.engine.start();
    prefs().remove(keys::legacy::driftMode);
    OnGameUI_Manager();

    CarDB_Input& car = *CurrentPlayerCar->get<CarDB_Input>();
    if (TestDrive::isOn()) {
        car.showFactoryColors();
        if (FreeDrive_Timer) FreeDrive_Timer->show();
        // The clock starts at 180 seconds, shown as "03:00:00". It has to be set before
        // ShopFreeDriveMode_Check next runs, since a clock at 0 ends the test drive.
        current_FreeDrive_Timer = testDriveLength;
    } else {
        car.LoadLavazemi_SavedValue({prefs().get(keys::currentCarId), prefs().get(keys::currentCarPosId)});
        if (FreeDrive_Timer) FreeDrive_Timer->hide();
    }
    CarEndFuelSystem_Manager(0);
}

void GameplayManager::handOver(Node& car) {
    Vehicle* vehicle = car.get<Vehicle>();
    CurrentPlayerCar = car;
    fleet().activePlayerVehicle = vehicle;
    if (Current_ChaseCamera) Current_ChaseCamera->setTarget(vehicle);
    if (Current_UIDashboard) Current_UIDashboard->vehicle = vehicle;
    if (Current_DashboardInputs) Current_DashboardInputs->vehicle = vehicle;
    if (MiniMap_Script) MiniMap_Script->target = car;
    // Traffic is optional twice over: the scene may have no traffic node, and the node may lack
    // the component.
    if (Traffic* traffic = GameTraffic_Manager ? GameTraffic_Manager->get<Traffic>() : nullptr) traffic->player = car;
}

void GameplayManager::OnGameUI_Manager() {
    DriftMode_btn(0);
    GearType_Mode();
    GasType_Mode();
}

void GameplayManager::ShopFreeDriveMode_Check() {
    if (!TestDrive::isOn()) return;
    // With 0.01 seconds left and a frame of 0.016, this frame shows "00:00:00" and returns; the
    // next one finds the clock below 0 and leaves.
    if (current_FreeDrive_Timer > 0) {
        current_FreeDrive_Timer -= world().frameTime();
        // The last frame takes it past nought, which the clock does not show while the garage loads.
        if (FreeDrive_TimerTxt) FreeDrive_TimerTxt->setText(UpdateTimeText(std::max(current_FreeDrive_Timer, 0.f)));
        return;
    }
    // Ended before leaving, so that the test at the top stops this method in the frames that still
    // run while the garage loads.
    TestDrive::end();
    leaveToGarage();
    logInfo("FreeDriveMode Time IS Up!!!");
}

std::string GameplayManager::UpdateTimeText(float _timerValue) {
    const double t = _timerValue;
    const auto whole = [](double value) { return static_cast<int>(std::floor(value)); };
    // 75.5 gives "01:15:50". Whole hours drop out: 3725 gives "02:05:00". Floor rounds downwards,
    // so a negative time puts a sign on each part, -0.25 giving "-01:-01:-25"; the test-drive
    // clock clamps to 0 before calling.
    return fmt::format("{}:{}:{}", twoDigits(whole(std::fmod(t, 3600) / 60)), twoDigits(whole(std::fmod(t, 60))),
                       twoDigits(whole(std::fmod(t, 1) * 100)));
}

void GameplayManager::leaveToGarage() {
    PauseMenuManager(LegacyPauseCode::Leave);
    Scene_Loading::LoadSceneStatic(sceneNames::legacyGarage);
}

void GameplayManager::PlaySoundSfx(std::string_view _soundname) {
    playSfx(_soundname);
}

bool GameplayManager::CanCarEngineOn() {
    // An empty tank has its own menu, which says why.
    return CurrentPlayerCar && !fuel.FuelEnded;
}

bool GameplayManager::isNetworkPlay() const {
    return handedOverMode() == GameMode::Multiplayer;
}

bool GameplayManager::isHostingRoom() const {
    // False outside local-network play, where there is no network to ask.
    return network && network->isHostingRoom();
}

void GameplayManager::onFogLightsRefused() {
    if (NotificationManager_Script) NotificationManager_Script->warn(texts::turnOnSmallLights);
    playSfx(sfx::notification);
}

}  // namespace qv
