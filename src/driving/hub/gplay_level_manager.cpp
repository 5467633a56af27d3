/*
 * Builds free drive and local-network play, spawns the player's car, and holds cars still for a
 * countdown. Each frame it advances the race, parking and test-drive clocks in turn. A free drive
 * has its car as soon as it is loaded, while network play only gets its room manager here and its
 * car later, through the hub.
 */
#include "driving/hub/gplay_level_manager.h"

#include "driving/hub/gplay_animation_manager.h"
#include "driving/hub/gplay_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/graphics_settings.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/car/car_db_input.h"
#include "foundation/keys.h"
#include "foundation/race_texts.h"
#include "vehicle/vehicle.h"

namespace qv {
namespace {

void restartEngine(Vehicle& car) {
    car.engine.stop();
    car.engine.start();
}

}  // namespace

void GPlayLevel_Manager::onFrame() {
    runRaceClock();
    runParkingClock();
    runTestDriveClock();
}

void GPlayLevel_Manager::FreeRide_LoadData() {
    const std::optional<TestDrive> testDrive = TestDrive::read();
    const Pose& start = rng().pick(List_FreeRideSpawnPos);
    CarDB_Input& car = testDrive ? spawnPlayerCar(testDrive->Car_ID, start) : spawnOwnCar(start);
    restartEngine(*car._carController);
    // The menu doubles as the switch for runTestDriveClock, which does nothing while it is hidden.
    FreeDriveMode_Menu->setShown(testDrive.has_value());
    if (!testDrive) return;
    car.showFactoryColors();
    FreeDrive_Timer = testDriveLength;
}

void GPlayLevel_Manager::runTestDriveClock() {
    if (!FreeDriveMode_Menu->isShown() || !TestDrive::isOn()) return;
    // The test comes before the subtraction: with 0.01 s left and a frame of 0.02 s, the timer
    // drops to -0.01 and the label is set once more, and the next frame ends the drive.
    if (FreeDrive_Timer > 0) {
        FreeDrive_Timer -= world().frameTime();
        return FreeDriveTimer_Txt->setText(TimerShowToST(FreeDrive_Timer));
    }
    logInfo("FreeDriveMode : Time Is Up!");
    GPlay_Script->MobilePauseAppsBtn_Action(apps::garage);
}

void GPlayLevel_Manager::Multiplayer_LoadData() {
    MultiplayerCityBlocks->show();
    if (!NetworkManager_Prefab) return GPlay_Script->refuseDrive("there is no room manager");
    // A room manager that is already linked is kept, so a second call spawns no other.
    if (!CurrentNetworkManager) CurrentNetworkManager = world().scene().spawn(NetworkManager_Prefab);
}

CarDB_Input& GPlayLevel_Manager::spawnPlayerCar(std::string_view Car_ID, const Pose& pose) {
    // An id that no car has gives index 0, so the player still gets a car.
    const CarRecord& model = GPlay_Script->AllCars_Prefab[GPlay_Script->FindCarID_WithName(Car_ID)];
    Node& node = world().scene().spawn(graphics().quality == Quality::Low ? model.prefab : model.closeUpPrefab, pose);
    node.setTag("Player");
    GPlay_Script->handOver(node);
    CarDB_Input& car = *node.get<CarDB_Input>();
    car.Car_PosId = prefs().get(keys::currentCarPosId);
    return car;
}

CarDB_Input& GPlayLevel_Manager::spawnOwnCar(const Pose& pose) {
    CarDB_Input& car = spawnPlayerCar(prefs().get(keys::currentCarId), pose);
    car.LoadCustomize_SavedValues(car.copy());
    car.LoadUpgrades_SavedValues(car.copy());
    car.LoadLavazemi_SavedValue(car.copy());
    return car;
}

void GPlayLevel_Manager::countDown(std::vector<Ref<Node>> cars, std::function<void()> start) {
    for (const Ref<Node>& car : cars) {
        car->get<Body>()->freeze({.x = true, .z = true});
        restartEngine(*car->get<Vehicle>());
    }
    GPlayAnimation_Manager& panels = *GPlay_Script->GPlayAnim_Script;
    panels.GplayGeneralUI_Active();
    // The list is moved into the callback, so the loop above has to come first. The callback calls
    // start before it releases the cars, so what start sets up is in place once they can move.
    run(panels.RaceStartAnimation([cars = std::move(cars), start = std::move(start)] {
        start();
        AudioManager::instance->PlayMusic_Sounds(music::race);
        for (const Ref<Node>& car : cars) car->get<Body>()->release();
    }));
}

}  // namespace qv
