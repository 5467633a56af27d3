// Local-network play in the driving scene: the start markers, and the template with the room and its two screens.
#pragma once

#include <span>

#include "engine/core/node.h"
#include "engine/ui/text.h"
#include "scenes/kit/theme.h"

namespace qv {

class SimpleUI;

void buildStartMarkers(Node& scene, std::span<const Pose> starts);
/// The view behind the lobby, until the camera has a car to follow.
void overlookStarts(Node& camera, std::span<const Pose> starts);
/// In the colours of the scene that hosts it. Throws FatalError when the settings are bad.
Template localNetworkTemplate(const kit::Palette& palette = kit::mainPalette);

namespace lanScreens {

/// Places a panel in the middle of the screen, and returns its header, which has an icon and a "title" at the right.
Node& page(Node& panel, Icon icon, Text title);
void buildRoomList(Node& panel, SimpleUI& lobby);
void buildLobby(Node& panel, SimpleUI& lobby);

}  // namespace lanScreens
}  // namespace qv
