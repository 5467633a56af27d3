/*
 * Introduces a player to the room and applies the requests that player sends. On spawning, the
 * owner's copy sends its name, car, profile and address as commands; the handlers clean or check
 * the texts and store the results in replicated variables. Readiness goes on to the room manager,
 * which may start the match because of it. Kicking also goes through the manager, after a check of
 * who owns this object.
 */
#include "lan/rooms/simple_network_room_player.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/keys.h"
#include "lan/rooms/short_line.h"
#include "lan/rooms/simple_room_manager.h"

namespace qv {
namespace {

std::string ownName() {
    if (prefs().has(keys::playerName)) return shortLine(prefs().get(keys::playerName));
    // Without a saved name the player gets "Player" and a four-digit number from 1000 up.
    return fmt::format("Player{}", 1000 + rng().below(8999));
}

std::string ownAddress() {
    const std::vector<NetworkInterface> interfaces = networkInterfaces();
    // "Unknown" is also what ipAddress starts with, so the lobby shows the same text when no
    // interface is found.
    return interfaces.empty() ? "Unknown" : interfaces.front().address.text();
}

}  // namespace

SimpleNetworkRoomPlayer::SimpleNetworkRoomPlayer()
    : CmdSetReady(*this, "CmdSetReady", callId("CmdSetReady(bool)"), [this](bool ready) { setReady(ready); }),
      CmdSetDisplayName(*this, "CmdSetDisplayName", 0xbcc2,
                        [this](const std::string& name) { displayName.set(shortLine(name)); }),
      CmdSetSelectedCar(*this, "CmdSetSelectedCar", 0x483a, [this](const std::string& carID) { selectCar(carID); }),
      CmdSetSelectedProfile(*this, "CmdSetSelectedProfile", 0xbbfa, [this](int id) { selectProfile(id); }),
      CmdSetIpAddress(*this, "CmdSetIpAddress", 0xf240, [this](const std::string& ip) { setAddress(ip); }),
      CmdKickPlayer(*this, "CmdKickPlayer", 0x7847, [this](int playerIndex) { kick(playerIndex); }) {}

void SimpleNetworkRoomPlayer::onSpawned() {
    // Copies of other players' objects stop here; otherwise each machine would send its own name
    // and car for them.
    if (!isOwned()) return;
    CmdSetDisplayName(ownName());
    CmdSetSelectedCar(prefs().has(keys::currentCarId) ? shortLine(prefs().get(keys::currentCarId)) : "DefaultCar");
    CmdSetSelectedProfile(prefs().get(keys::avatar));
    CmdSetIpAddress(ownAddress());
}

void SimpleNetworkRoomPlayer::onStart() {
    logInfo("SimpleRoomManager OnStartClient - {} (isLocalPlayer: {})", shortLine(displayName.get()), isOwned());
    OnPlayerUpdated();
}

SimpleRoomManager& SimpleNetworkRoomPlayer::room() const {
    // The cast is unchecked: this object must live in a session that is a SimpleRoomManager.
    return static_cast<SimpleRoomManager&>(*session());
}

void SimpleNetworkRoomPlayer::setReady(bool ready) {
    // Readiness is frozen once the match has started, because spawnCars reads it after a short
    // wait to decide who gets a car.
    if (room().hasMatchStarted()) return;
    isReady.set(ready);
    room().checkReadiness();
}

void SimpleNetworkRoomPlayer::selectCar(const std::string& carID) {
    // The id is shortened but not looked up here; spawnCars finds out whether such a car exists.
    selectedCarID.set(shortLine(carID));
    logInfo("Player {} selected car: {}", netId(), selectedCarID.get());
}

void SimpleNetworkRoomPlayer::selectProfile(int ProfileID) {
    PlayerProfileID.set(ProfileID);
    logInfo("Player {} selected Profile: {}", netId(), ProfileID);
}

void SimpleNetworkRoomPlayer::setAddress(const std::string& ip) {
    // Text that does not parse as an address leaves the earlier value in place.
    if (const std::optional<Address> address = Address::parse(ip)) ipAddress.set(address->text());
}

void SimpleNetworkRoomPlayer::kick(int playerIndex) {
    // The owner of this object is the player who asks, so a guest's request ends here. An empty
    // slot gives null below, and nobody is kicked.
    if (owner() != hostPeer) return;
    if (const SimpleNetworkRoomPlayer* player = room().playerInSlot(playerIndex)) room().kick(player->owner());
}

}  // namespace qv
