/*
 * Puts local play together under one root: first the components for the lobby, the room, discovery
 * and the drive, then a canvas with two screens whose builders fill in the refs of the one
 * SimpleUI. The room manager must be set before the screens are built, because the lobby reads its
 * player limits. The other functions mark the starting places and aim the camera at them.
 */
#include "scenes/lan/local_network.h"

#include "lan/room_drive.h"
#include "scenes/cars/car_catalogue.h"
#include "scenes/kit/kit.h"
#include "scenes/shared/canvas_order.h"

namespace qv {
namespace {

void buildRoom(Node& root, const LanSettings& settings, const kit::Palette& palette) {
    auto& lobby = root.add<SimpleUI>();
    lobby.roomManager = root.add<SimpleRoomManager>(settings, carCatalogue());
    root.add<SimpleDiscovery>(settings, *lobby.roomManager);
    root.add<RoomDrive>(lobby);

    Node& canvas = kit::canvas(root, "screens", canvasOrder::lobby, palette);
    lobby.CanvasPanel = canvas;
    Image& veil = kit::image(canvas, "veil", {}, withAlpha(kit::paletteOf(canvas).shade, 0.4f));
    // Stops presses from reaching what lies behind the two screens.
    veil.blocksInput = true;
    lobby.menuPanel = kit::area(canvas, "rooms");
    lobby.lobbyPanel = kit::area(canvas, "lobby");
    lanScreens::buildRoomList(*lobby.menuPanel, lobby);
    lanScreens::buildLobby(*lobby.lobbyPanel, lobby);
}

}  // namespace

void buildStartMarkers(Node& scene, std::span<const Pose> starts) {
    const Template marker{"start", [](Node& node) { node.add<NetworkStartPosition>(); }};
    Node& markers = scene.addChild("start markers");
    for (const Pose& start : starts) markers.spawn(marker, start);
}

void overlookStarts(Node& camera, std::span<const Pose> starts) {
    // Takes the middle start, such as index 2 of 5, or of 4. The span must not be empty, as there
    // would be no element to refer to.
    const Pose& start = starts[starts.size() / 2];
    // The offsets turn with the start, so the camera stands 12 above and 24 behind it and looks at
    // a point 30 ahead, whichever way the start faces.
    camera.setPosition(start.position + start.rotation * Vec3(0, 12, -24));
    camera.lookAt(start.position + start.rotation * Vec3(0, 0, 30));
}

Template localNetworkTemplate(const kit::Palette& palette) {
    // The settings are loaded when the template is made, so bad ones throw here and not at a later
    // spawn. The palette is copied, so the caller's need not outlive the call.
    return {"lan", [settings = LanSettings::load(), palette](Node& root) { buildRoom(root, settings, palette); }};
}

Node& lanScreens::page(Node& panel, Icon icon, Text title) {
    // The seats of the lobby and the rows of the room list are measured to fit this fixed size.
    kit::place(panel, anchor::center, Vec2(0), {768, 424});
    Node& header = kit::dock(kit::panel(panel, "header"), Side::Top, 52);
    kit::pin(kit::icon(header, "icon", icon, 26).setColor(kit::paletteOf(panel).selection), anchor::right, {-14, 0},
             Vec2(30));
    kit::pin(kit::title(header, "title", std::move(title)).setAlignment(anchor::right), anchor::right, {-54, 0},
             {400, 36});
    return header;
}

}  // namespace qv
