/*
 * Takes a room from opening or joining, through the lobby, to the spawning of cars and back to
 * idle. Hosting starts the session first and then advertises it through discovery. Each peer gets
 * a room player in the lowest free slot, and each change of readiness or departure of a guest
 * leads to checkReadiness. A start broadcasts HideUIMessage, whose handler sets hasMatchStarted_,
 * and spawns the cars shortly after. That flag then refuses newcomers and further starts until
 * onStopped clears it.
 */
#include "lan/rooms/simple_room_manager.h"

#include "engine/core/log.h"
#include "engine/render/graphics_settings.h"
#include "lan/rooms/simple_discovery.h"
#include "lan/sync/player_sync_network_data.h"

namespace qv {
namespace {

/// Every other kind of object is a car, by its id.
constexpr auto roomPlayerKind = "room player";

// The close-up model is for the player's own car when graphics quality is above Low; other cars
// get the plain prefab. The returned builder keeps a reference into the car record, so the record
// must outlive the template.
Template networkCar(const CarRecord& model, bool isOwned) {
    const Template& plain = isOwned && graphics().quality != Quality::Low ? model.closeUpPrefab : model.prefab;
    return {plain.name, [&plain](Node& car) {
                plain.build(car);
                car.add<PlayerSync_NetworkData>();
            }};
}

}  // namespace

SimpleRoomManager::SimpleRoomManager(const LanSettings& lan, std::vector<CarRecord> spawnableCars)
    : autoStart(lan.autoStart),
      minPlayers(lan.minPlayers),
      maxPlayers(lan.maxPlayers),
      spawnableCars_(std::move(spawnableCars)) {
    settings = lan.net;
    onMessage<HideUIMessage>([this](const HideUIMessage&) { OnHideUIMessage(); });
}

void SimpleRoomManager::hostRoom() {
    if (isActive()) return;
    if (!startHost()) return portInUse();
    logInfo("[RoomManager] Server started - starting Discovery.");
    if (discovery) run(advertise());
}

Routine SimpleRoomManager::advertise() {
    // Hosting may follow a search, so the sockets are closed first, and the half second passes
    // before the answering one is opened.
    discovery->Stop();
    co_await waitUnscaled(0.5s);
    if (discovery->StartAsServer()) co_return;
    stop();
    portInUse();
}

void SimpleRoomManager::joinRoom(Address host) {
    if (isActive()) return;
    logInfo("[RoomManager] Client started.");
    join(host);
}

void SimpleRoomManager::onStopped(Parting reason, bool wasHosting) {
    // Ends a pending advertise or spawnCars, which would otherwise go on for a room that no longer
    // exists.
    stopRoutines();
    hasMatchStarted_ = false;
    if (wasHosting) logInfo("[RoomManager] Server stopped.");
    logInfo("[RoomManager] Client stopped.");
    if (discovery) discovery->Stop();
    // Comes last, so listeners find the flag cleared and discovery stopped.
    stopped(reason);
}

// The kind is either the room player's or a car id; an id that no record has gives an empty
// template.
Template SimpleRoomManager::templateFor(const std::string& kind, bool isOwned) {
    if (kind == roomPlayerKind) return {kind, [](Node& node) { node.add<SimpleNetworkRoomPlayer>(); }};
    const CarRecord* model = FindCarPrefabByID(kind);
    return model ? networkCar(*model, isOwned) : Template();
}

std::optional<Parting> SimpleRoomManager::refusal() const {
    if (hasMatchStarted_) return Parting::Closed;
    // With maxPlayers at 4, a peer is still let in while three are present and refused once there
    // are four.
    if (std::ssize(roomSlots()) >= maxPlayers) return Parting::Full;
    return {};
}

// Slots freed by guests are used again: with 0, 1 and 3 taken, the loop passes 0 and 1 and gives
// the newcomer 2.
void SimpleRoomManager::onPeerJoined(PeerId peer) {
    // The host comes first and leaves last, so no guest ever gets its slot.
    int slot = SimpleNetworkRoomPlayer::hostSlot;
    while (playerInSlot(slot)) ++slot;
    static_cast<SimpleNetworkRoomPlayer*>(spawn(roomPlayerKind, peer))->slot.set(slot);
}

void SimpleRoomManager::onPeerLeft(PeerId) {
    logInfo("[RoomManager] A guest has left.");
    // The one who left may have been the last who was not ready, so a departure can start the
    // match.
    checkReadiness();
}

std::vector<SimpleNetworkRoomPlayer*> SimpleRoomManager::roomSlots() const {
    std::vector<SimpleNetworkRoomPlayer*> players = objects<SimpleNetworkRoomPlayer>();
    std::ranges::stable_sort(players, {}, [](const SimpleNetworkRoomPlayer* player) { return player->slot.get(); });
    return players;
}

SimpleNetworkRoomPlayer* SimpleRoomManager::playerInSlot(int slot) const {
    for (SimpleNetworkRoomPlayer* player : objects<SimpleNetworkRoomPlayer>())
        if (player->slot == slot) return player;
    return nullptr;
}

SimpleNetworkRoomPlayer* SimpleRoomManager::localPlayer() const {
    for (SimpleNetworkRoomPlayer* player : objects<SimpleNetworkRoomPlayer>())
        if (player->isOwned()) return player;
    return nullptr;
}

bool SimpleRoomManager::AllPlayersReady() const {
    const std::vector<SimpleNetworkRoomPlayer*> players = roomSlots();
    // The minimum matters because all_of is true for an empty list, and a lone ready host would
    // pass too. With minPlayers at 2, one ready player is not enough.
    return isHosting() && std::ssize(players) >= minPlayers &&
           std::ranges::all_of(players, [](const SimpleNetworkRoomPlayer* player) { return player->isReady.get(); });
}

void SimpleRoomManager::checkReadiness() {
    if (hasMatchStarted_ || !AllPlayersReady()) return;
    logInfo("[RoomManager] All players are ready!");
    if (autoStart) ServerChangeScene();
}

void SimpleRoomManager::ServerChangeScene() {
    // The flag is not set here but in OnHideUIMessage, when the message is handled.
    if (!isHosting() || hasMatchStarted_) return;
    logInfo("[RoomManager] Single Scene: Starting game (hiding UI, spawning players)");
    broadcast(HideUIMessage());
    run(spawnCars());
}

void SimpleRoomManager::OnHideUIMessage() {
    logInfo("[RoomManager] Received HideUI message");
    // The flag is set before the signal goes out, and a repeated message does not signal a second
    // start.
    if (!std::exchange(hasMatchStarted_, true)) matchStarted();
}

Routine SimpleRoomManager::spawnCars() {
    logInfo("Starting to spawn players at start positions");
    co_await waitUnscaled(0.1s);
    const std::vector<NetworkStartPosition*> markers = NetworkStartPosition::allLive();
    // Without markers no car is spawned at all, although the match already counts as started.
    if (markers.empty()) co_return logWarning("No NetworkStartPosition found in scene!");

    std::size_t count = 0;
    for (const SimpleNetworkRoomPlayer* player : roomSlots()) {
        // Matters when the match is started without the readiness check, as ServerChangeScene
        // itself does not ask for it.
        if (!player->isReady) continue;
        logInfo("Spawning player {}", player->slot.get());
        const std::string& carID = player->selectedCarID;
        // The count grows only when a car is spawned, so skipped players leave no marker unused.
        // With three markers, the fourth car has count 3, and 3 % 3 puts it on the first marker
        // again.
        if (FindCarPrefabByID(carID))
            spawn(carID, player->owner(), markers[count++ % markers.size()]->node().worldPose());
        else
            logError("Car prefab with ID '{}' not found in spawnable prefabs!", carID);
    }
    logInfo("Spawned {} players", count);
}

}  // namespace qv
