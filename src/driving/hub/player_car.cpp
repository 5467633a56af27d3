// The hub's list of cars, and the one that the player drives: its engine, gears and handling.
#include "driving/hub/gplay_animation_manager.h"
#include "driving/hub/gplay_manager.h"
#include "foundation/car/car_db_input.h"
#include "foundation/levels/hand_off.h"
#include "foundation/profile.h"
#include "foundation/settings/settings.h"
#include "foundation/texts.h"
#include "vehicle/camera/chase_camera.h"
#include "vehicle/dashboard/dashboard.h"
#include "vehicle/dashboard/dashboard_inputs.h"
#include "vehicle/dashboard/minimap.h"
#include "vehicle/fleet.h"
#include "vehicle/traffic/traffic.h"
#include "vehicle/vehicle.h"

namespace qv {

// The index comes from pointer subtraction, so FindCarDB_WithName has to return an element of
// AllCars_Prefab itself. An unknown name gives 0, which is also the index of the first car; use
// FindCarDB_WithName where the two must be told apart.
int GPlay_Manager::FindCarID_WithName(std::string_view _CarName) const {
    const CarRecord* car = FindCarDB_WithName(_CarName);
    return car ? static_cast<int>(car - AllCars_Prefab.data()) : 0;
}

const CarRecord* GPlay_Manager::FindCarDB_WithName(std::string_view _CarName) const {
    return findCar(AllCars_Prefab, _CarName);
}

const Sprite& GPlay_Manager::playerAvatar() const {
    return ListOF_ProfileAvatars[savedAvatar(static_cast<int>(ListOF_ProfileAvatars.size()))];
}

// Points the hub, the fleet, the camera, the dashboard and its inputs, the minimap and the traffic
// at the same car, so that none of them goes on following the previous one. The node must carry a
// Vehicle. Traffic_Spawner is the one part that may be absent.
void GPlay_Manager::handOver(Node& car) {
    Vehicle& vehicle = *car.get<Vehicle>();
    PlayerCar = car;
    fleet().activePlayerVehicle = vehicle;
    _ChaseCamera->setTarget(&vehicle);
    _UIDashboard->vehicle = vehicle;
    _UIDashboardInput->vehicle = vehicle;
    MiniMap_Script->target = car;
    if (Traffic_Spawner) Traffic_Spawner->player = car;
}

CarDB_Input& GPlay_Manager::PlayerCarDB() const {
    return *PlayerCar->get<CarDB_Input>();
}

Vehicle& GPlay_Manager::CarController() const {
    return *PlayerCar->get<Vehicle>();
}

// A tank below 1 counts as empty: 0.9 is refused with a message, 1 is accepted. Without a car the
// answer is false and no message appears.
bool GPlay_Manager::CanCarEngineOn() {
    if (!PlayerCar) return false;
    const bool hasFuel = CarController().engine.fuelTank >= 1;
    if (!hasFuel) notify(texts::outOfFuel);
    return hasFuel;
}

void GPlay_Manager::Check_CarEngineOffOn() {
    if (PlayerCar && !CarController().engine.engineRunning) notify(texts::startTheCar);
}

/// The car's own input is watched, so that the pedal, the keys and the gamepad all count.
void GPlay_Manager::watchThrottle() {
    const Vehicle& car = CarController();
    const bool isAccelerating = car.takesPlayerInput() && car.input.throttle > 0;
    // The exchange stands first in the condition so that the new state is stored on each call,
    // also when the throttle is released. Pressing down therefore gives one reminder, and holding
    // the pedal gives no more.
    if (!std::exchange(wasAccelerating_, isAccelerating) && isAccelerating) Check_CarEngineOffOn();
}

bool GPlay_Manager::isNetworkPlay() const {
    return handedOverMode() == GameMode::Multiplayer;
}

// Does nothing while the fleet has no active vehicle, so handOver has to come first.
void GPlay_Manager::Set_GearType(bool AutoMode) {
    if (!fleet().activePlayerVehicle) return;
    fleet().activePlayerVehicle->gearbox.automaticGear = AutoMode;
    GPlayAnim_Script->Gear->node().setShown(!AutoMode);
    CheckGearType_Slider();
}

void GPlay_Manager::CheckGearType_Slider() {
    const GearLever lever{static_cast<int>(GPlayAnim_Script->GearSlider->value())};
    // This reads the stored setting and not the AutoMode given to Set_GearType, so the setting has
    // to be current before that call for the lever and the shift buttons to agree.
    const bool canShift = settings::gearbox.index() == 1 && lever == GearLever::Drive;
    GPlayAnim_Script->GearUP->node().setShown(canShift);
    GPlayAnim_Script->GearDown->node().setShown(canShift);
}

void GPlay_Manager::DriftMode_Switch() {
    // The refusal comes before the flag is flipped, so in a level the flag, the preset and the
    // button stay as they were.
    if (isLevel()) return notify(texts::noDriftInLevels);
    IsDriftModeActive = !IsDriftModeActive;
    DriftMode_LoadData(IsDriftModeActive);
    DriftMode_Btn->setSprite(IsDriftModeActive ? DriftMode_On : DriftMode_Off);
    notify(IsDriftModeActive ? texts::driftOn : texts::driftOff);
}

void GPlay_Manager::DriftMode_LoadData(bool State) {
    // The preset belongs to the fleet and not to one car, and handOver leaves it alone, so it
    // stays in force when the player changes cars.
    fleet().preset = State ? HandlingPreset::Drift : HandlingPreset::Normal;
}

}  // namespace qv
