// Local-network play in the older drive: the room with its lobby, the cars' start markers, and the walls that close the
// city while a match runs.
#include "art/city/city.h"
#include "foundation/levels/hand_off.h"
#include "scenes/lan/local_network.h"
#include "scenes/legacy_drive/legacy_drive.h"
#include "scenes/shared/avatars.h"
#include "vehicle/camera/chase_camera.h"

namespace qv {

void buildLegacyNetworkPlay(LegacyDrive& drive) {
    drive.hub.ListOF_ProfileAvatars = profileAvatars();
    if (handedOverMode() == GameMode::Multiplayer)
        drive.level.NetworkManager_Prefab = localNetworkTemplate(kit::legacyPalette);
}

void buildLegacyNetworkStarts(LegacyDrive& drive, const City& city) {
    drive.level.Multiplayer_LimitWalls = city.networkBlocks;
    if (handedOverMode() != GameMode::Multiplayer) return;
    buildStartMarkers(drive.root, city.networkStarts);
    overlookStarts(drive.hub.Current_ChaseCamera->node(), city.networkStarts);
}

}  // namespace qv
