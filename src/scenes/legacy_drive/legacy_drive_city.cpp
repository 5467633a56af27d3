// The city of free drive, test drives and local-network play, with its traffic.
#include "art/city/city.h"
#include "engine/core/random.h"
#include "foundation/levels/hand_off.h"
#include "scenes/driving/driving_parts.h"
#include "scenes/legacy_drive/legacy_drive.h"
#include "vehicle/dashboard/minimap.h"
#include "vehicle/traffic/traffic.h"

namespace qv {

SceneBuild buildLegacyCity(LegacyDrive& drive) {
    const GameMode mode = handedOverMode();
    if (mode != GameMode::FreeDrive && mode != GameMode::Multiplayer) co_return;

    City city;
    for (SceneBuild build = buildCity(drive.root.addChild("city"), city); build.step();) co_yield build.progress();
    drive.hub.List_SpawnCarPostion = city.spawnPoints;
    for (const Route& road : city.roads) drive.controls.minimap.addRoad(road);
    for (const FuelStop& stop : city.fuelStops) markFuelStation(*stop.sign);
    buildLegacyCityZones(drive, city);
    buildLegacyNetworkStarts(drive, city);

    // The hub lets it drive when the traffic setting is on; with the setting off the streets stay empty.
    Node& traffic = drive.root.addChild("traffic");
    traffic.add<Traffic>(city.lanes, cityTraffic(), rng().bits());
    traffic.hide();
    drive.hub.GameTraffic_Manager = traffic;
}

}  // namespace qv
