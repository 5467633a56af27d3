// The city of free drive, test drives and local-network play, with its traffic.
#include "art/cars/static_car.h"
#include "art/city/city.h"
#include "engine/core/random.h"
#include "foundation/levels/hand_off.h"
#include "scenes/driving/driving_parts.h"
#include "scenes/lan/local_network.h"
#include "vehicle/camera/chase_camera.h"
#include "vehicle/dashboard/minimap.h"
#include "vehicle/traffic/traffic.h"

namespace qv {

// Runs as a coroutine. In other modes than these two it ends at once and adds nothing; otherwise
// it passes on the progress of buildCity() and then hands the finished city's data to the level,
// the camera, the minimap and the traffic.
SceneBuild buildFreeDriveCity(DrivingScene& scene) {
    const GameMode mode = handedOverMode();
    if (mode != GameMode::FreeDrive && mode != GameMode::Multiplayer) co_return;

    City city;
    // `city` is filled while this nested build runs, so what reads it has to come after the loop
    // has ended.
    for (SceneBuild build = buildCity(scene.root.addChild("city"), city); build.step();) co_yield build.progress();
    scene.level.List_FreeRideSpawnPos = city.spawnPoints;
    scene.level.MultiplayerCityBlocks = city.networkBlocks;
    overlookStarts(scene.hub._ChaseCamera->node(), city.networkStarts);
    if (mode == GameMode::Multiplayer) {
        buildStartMarkers(scene.root, city.networkStarts);
        scene.level.NetworkManager_Prefab = localNetworkTemplate();
    }
    for (const Route& road : city.roads) scene.controls.minimap.addRoad(road);
    for (const FuelStop& stop : city.fuelStops) markFuelStation(*stop.sign);
    buildCityZones(scene, city);

    scene.hub.Traffic_Spawner = scene.root.addChild("traffic").add<Traffic>(city.lanes, cityTraffic(), rng().bits());
}

namespace {

TrafficModel trafficModel(const char* carId, const StaticCarOptions& look) {
    const Bounds box = carBounds(carId);
    // The builder runs after this function has returned, so it holds its own copy of `look`. Of
    // `carId` it copies just the pointer, so the text must outlive the model, as a string literal
    // does.
    return {{carId, [=](Node& car) { addStaticCar(car, carId, look); }}, box.max - box.min};
}

}  // namespace

std::vector<TrafficModel> cityTraffic() {
    // Ten models in all: two taxis, then one for each pair below. A car id may come more than
    // once, as each paint makes a model of its own.
    std::vector<TrafficModel> models{trafficModel("Dorna", {.taxi = true}), trafficModel("Homa", {.taxi = true})};
    const std::pair<const char*, std::uint32_t> privateCars[] = {
        {"Gonjeshk", 0xeceff2}, {"Gonjeshk", 0xb8372f}, {"Dorna", 0xb9bfc7}, {"Dorna", 0x3f6b52},
        {"Shotor", 0x2f6fc4},   {"Homa", 0xeceff2},     {"Homa", 0x2a2f3a},  {"Goraz", 0xc2a878},
    };
    for (const auto& [carId, paint] : privateCars) models.push_back(trafficModel(carId, {.paint = rgb(paint)}));
    return models;
}

}  // namespace qv
