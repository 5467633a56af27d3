// The hub's list of cars, and the one that the player drives.
#include "driving/hub/gplay_animation_manager.h"
#include "driving/hub/gplay_manager.h"
#include "engine/ui/slider.h"
#include "foundation/keys.h"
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

int GPlay_Manager::FindCarID_WithName(std::string_view _CarName) const {
    const CarRecord* car = FindCarDB_WithName(_CarName);
    return car ? static_cast<int>(car - AllCars_Prefab.data()) : 0;
}

const CarRecord* GPlay_Manager::FindCarDB_WithName(std::string_view _CarName) const {
    return findCar(AllCars_Prefab, _CarName);
}

const Sprite& GPlay_Manager::playerAvatar() const {
    const int index = prefs().get(keys::avatar);
    return ListOF_ProfileAvatars[index >= 0 && index < std::ssize(ListOF_ProfileAvatars) ? index : 0];
}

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

bool GPlay_Manager::CanCarEngineOn() {
    if (!PlayerCar) return false;
    const bool hasFuel = PlayerCar->get<Vehicle>()->engine.fuelTank >= 1;
    if (!hasFuel) notify(texts::outOfFuel);
    return hasFuel;
}

void GPlay_Manager::Set_GearType(bool AutoMode) {
    if (!fleet().activePlayerVehicle) return;
    fleet().activePlayerVehicle->gearbox.automaticGear = AutoMode;
    GPlayAnim_Script->Gear->node().setShown(!AutoMode);
    CheckGearType_Slider();
}

void GPlay_Manager::CheckGearType_Slider() {
    const bool shifts = settings::gearbox.index() == 1 && GPlayAnim_Script->GearSlider->value() == 0;
    GPlayAnim_Script->GearUP->node().setShown(shifts);
    GPlayAnim_Script->GearDown->node().setShown(shifts);
}

bool GPlay_Manager::isNetworkPlay() const {
    return prefs().get(keys::gameMode) == GameMode::Multiplayer;
}

}  // namespace qv
