// Fuel stations and reset zones, and the black screen of a reset.
#include "art/city/city.h"
#include "driving/fuel/fuel_station_trigger.h"
#include "driving/fuel/reset_position_trigger.h"
#include "engine/physics/trigger.h"
#include "scenes/driving/driving_parts.h"
#include "scenes/kit/displays.h"

namespace qv {
namespace {

// The node stands at the centre of the volume, and the box is centred on the node. Returning it
// lets the caller put its script beside the Trigger.
Node& addVolume(Node& parent, std::string name, const CityVolume& volume) {
    Node& node = parent.addChild(std::move(name));
    node.setPosition(volume.centre);
    node.add<Trigger>(Shape::box(volume.size));
    return node;
}

// A plan without a reset point leaves `SpwanPos` unset.
void addResetZone(Node& parent, const ResetZone& plan) {
    auto& zone = addVolume(parent, "resetZone", plan.volume).add<ResetPosition_Trigger>();
    zone.IsAutoResetPos = plan.automatic;
    if (!plan.resetPoint) return;
    zone.SpwanPos = zone.node().addChild("resetPoint");
    // The pose is given in world space. Set as a local pose, it would be shifted by the zone's own
    // position.
    zone.SpwanPos->setWorldPose(*plan.resetPoint);
}

}  // namespace

void buildCityZones(DrivingScene& scene, const City& city) {
    Node& zones = scene.root.addChild("zones");
    for (const ResetZone& zone : city.resetZones) addResetZone(zones, zone);
    for (const FuelStop& stop : city.fuelStops) {
        auto& station = addVolume(zones, "fuelStation", stop.forecourt).add<FuelStation_Trigger>();
        station.GPM_Script = scene.hub;
        station.GasSation_Icon = stop.sign;
    }
}

// Needs the reset button of the controls to exist. The black screen gets a Group, so that it can
// fade as a whole, and starts hidden.
void buildPositionReset(DrivingScene& scene) {
    PositionReset& reset = scene.hub.positionReset;
    reset.ResetPosition_btn = scene.controls.reset;
    GPlay_Manager& hub = scene.hub;
    reset.ResetPosition_btn->clicked.connect(hub, [&hub] { hub.ResetPositionBtn(); });
    reset.RP_BlackScreenGroup = kit::image(scene.canvas, "blackScreen", {}, rgb(0x000000)).node().add<Group>();
    reset.RP_BlackScreenGroup->node().hide();

    // A catch-all under the city: 200 high around y = -200, it spans -300 to -100, and 4000 to
    // each side of the origin. A car that falls off the world ends up in it and is reset without
    // pressing the button.
    constexpr CityVolume belowEveryPlace{{0, -200, 0}, {8000, 200, 8000}};
    addResetZone(scene.root, {.volume = belowEveryPlace, .automatic = true});
}

}  // namespace qv
