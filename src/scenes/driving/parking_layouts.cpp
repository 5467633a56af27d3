// The places of the parking levels, and the sensor and guide arrow that the car carries there.
#include "art/parking/parking_lot.h"
#include "driving/parking/parking_layout.h"
#include "engine/physics/trigger.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/model.h"
#include "foundation/keys.h"
#include "scenes/driving/driving_parts.h"
#include "scenes/kit/theme.h"

namespace qv {
namespace {

constexpr Vec3 aboveRoof{0, 2.2f, 0};  ///< Where the guide arrow floats.

void buildCarSensor(Node& sensor) {
    sensor.setTag(carSensorTag);
    sensor.add<Trigger>(Shape::box(carSensorSize, {0, carSensorSize.y / 2, 0}));

    MeshBuilder shape;
    shape.cylinder({0, 0, -0.4f}, {0, 0, 0.1f}, 0.07f).cone({0, 0, 0.1f}, {0, 0, 0.55f}, 0.19f, 0);
    Node& arrow = sensor.addChild("GPS_Arrow");
    arrow.setPosition(aboveRoof);
    arrow.add<Model>(shape.build(), materials::lit(kit::mainPalette.selection)).castsShadow = false;
}

void furnish(GPlay_ParkingSetup& layout, const ParkingLot& lot) {
    layout.StartPosition = lot.start;
    layout.ParkPosition = layout.ParkArea = lot.bay.position + aboveRoof;
    layout.route = lot.route;
    for (const BaySensor& place : lot.sensors) {
        Node& node = layout.node().addChild("baySensor");
        node.setPose(place.pose);
        node.add<Trigger>(Shape::box(place.size));
        auto& sensor = node.add<GPlay_ParkTrigger>();
        sensor.ParkingSetup_Script = layout;
        layout.AllParkTriggers.push_back(sensor);
    }
    Node& bay = layout.node().addChild("bay");
    bay.setPose(lot.bay);
    markParkingBay(bay);
}

}  // namespace

SceneBuild buildParkingLayouts(DrivingScene& scene) {
    GPlayLevel_Manager& level = scene.level;
    level.PlayerParkTrigger_Prefab = {"sensor", buildCarSensor};
    Node& lots = scene.root.addChild("parking");
    for (const ParkingLevel_Input& stage : levelCatalogue().parkingLevels) {
        auto& layout = lots.addChild(stage.StageName).add<GPlay_ParkingSetup>();
        layout.GPlayLevelM_Script = level;
        layout.node().hide();
        level.ListOf_ParkingLevels.push_back({stage.StageName, layout});
    }
    const ParkingSetupInput* chosen = level.FindParkingByID(prefs().get(keys::parkingLevel));
    if (prefs().get(keys::gameMode) != GameMode::Parking || !chosen) co_return;

    ParkingLot lot;
    const int number = static_cast<int>(chosen - level.ListOf_ParkingLevels.data()) + 1;
    for (SceneBuild build = buildParkingLot(chosen->LevelPark_Input->node(), number, lot); build.step();)
        co_yield build.progress();
    furnish(*chosen->LevelPark_Input, lot);
}

}  // namespace qv
