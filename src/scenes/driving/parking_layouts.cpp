// The places of the parking levels, and the sensor and guide arrow that the car carries there.
#include "driving/parking/parking_layout.h"
#include "engine/physics/trigger.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/model.h"
#include "scenes/driving/driving_parts.h"
#include "scenes/driving/parking_places.h"
#include "scenes/kit/theme.h"

namespace qv {
namespace {

// Turns a finished lot into the layout's rules. It needs buildParkingLot() to have run to its end,
// as it reads the start, the bay, the route and the sensors from `lot`.
void furnish(GPlay_ParkingSetup& layout, const ParkingLot& lot) {
    layout.StartPosition = lot.start;
    // The target is raised as far as the arrow is above the car, so that on level ground the arrow
    // points straight ahead instead of down at the road.
    layout.ParkPosition = layout.ParkArea = lot.bay.position + aboveRoof;
    layout.route = lot.route;
    for (const Ref<Node>& node : buildBay(layout.node(), lot)) {
        auto& sensor = node->add<GPlay_ParkTrigger>();
        sensor.ParkingSetup_Script = layout;
        layout.AllParkTriggers.push_back(sensor);
    }
}

}  // namespace

void buildCarSensor(Node& sensor, std::string sensorTag, std::string arrowName) {
    sensor.setTag(std::move(sensorTag));
    // The box is centred at half its height, which puts its underside at the sensor's origin.
    sensor.add<Trigger>(Shape::box(carSensorSize, {0, carSensorSize.y / 2, 0}));

    MeshBuilder shape;
    // The arrow lies along +z, its shaft from -0.4 to 0.1 and its tip from there to 0.55, so
    // turning the node's z axis to a target points it there.
    shape.cylinder({0, 0, -0.4f}, {0, 0, 0.1f}, 0.07f).cone({0, 0, 0.1f}, {0, 0, 0.55f}, 0.19f, 0);
    Node& arrow = sensor.addChild(std::move(arrowName));
    arrow.setPosition(aboveRoof);
    arrow.add<Model>(shape.build(), materials::lit(kit::mainPalette.selection)).castsShadow = false;
}

// The sensors returned are bare triggers. Each drive adds its own component to them, as furnish()
// does.
std::vector<Ref<Node>> buildBay(Node& layout, const ParkingLot& lot) {
    std::vector<Ref<Node>> sensors;
    for (const BaySensor& place : lot.sensors) {
        Node& node = layout.addChild("baySensor");
        node.setPose(place.pose);
        node.add<Trigger>(Shape::box(place.size));
        sensors.emplace_back(node);
    }
    Node& bay = layout.addChild("bay");
    bay.setPose(lot.bay);
    markParkingBay(bay);
    return sensors;
}

// Every parking level gets a hidden, empty layout and its entry in the list, but only the chosen
// one is furnished.
SceneBuild buildParkingLayouts(DrivingScene& scene) {
    GPlayLevel_Manager& level = scene.level;
    level.PlayerParkTrigger_Prefab = {"sensor",
                                      [](Node& sensor) { buildCarSensor(sensor, carSensorTag, "GPS_Arrow"); }};
    Node& lots = scene.root.addChild("parking");
    for (const ParkingLevel_Input& stage : levelCatalogue().parkingLevels) {
        auto& layout = lots.addChild(stage.StageName).add<GPlay_ParkingSetup>();
        layout.GPlayLevelM_Script = level;
        layout.node().hide();
        level.ListOf_ParkingLevels.push_back({stage.StageName, layout});
    }
    // Has to follow the loop: `chosen` points into the list, and a later push_back could move the
    // entries away from under it. Null means that no parking level was handed over.
    const ParkingSetupInput* chosen = level.handedOverParking();
    if (!chosen) co_return;

    ParkingLot lot;
    // The distance from the start of the list gives the level's number, counted from 1: the third
    // entry is 2 + 1 = 3.
    const int number = static_cast<int>(chosen - level.ListOf_ParkingLevels.data()) + 1;
    for (SceneBuild build = buildParkingLot(chosen->LevelPark_Input->node(), number, lot); build.step();)
        co_yield build.progress();
    furnish(*chosen->LevelPark_Input, lot);
}

}  // namespace qv
