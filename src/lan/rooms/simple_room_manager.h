// Runs a room, as its host or as a guest: gives each player a slot, and starts the match once all are ready. The match
// loads no scene; it only puts each player's car on a start marker.
#pragma once

#include "engine/net/net_session.h"
#include "foundation/car/car_record.h"
#include "lan/lan_settings.h"
#include "lan/rooms/simple_network_room_player.h"

namespace qv {

class SimpleDiscovery;

/// Marks its node as a place for a car to start from.
class NetworkStartPosition : public Listed<NetworkStartPosition> {};

/// The match starts.
struct HideUIMessage {
    static constexpr CallId id = callId("HideUIMessage");
    static auto wireFields(auto&) { return std::tie(); }
};

class SimpleRoomManager : public NetSession {
public:
    SimpleRoomManager(const LanSettings& lan, std::vector<CarRecord> spawnableCars);

    std::string roomName = "My Room";
    bool autoStart;
    int minPlayers, maxPlayers;
    Ref<SimpleDiscovery> discovery;

    /// On every machine.
    Signal<> matchStarted;
    Signal<Parting> stopped;
    /// A room could not be opened, or has been closed again because nobody could find it.
    Signal<> portInUse;

    void hostRoom();
    void joinRoom(Address host);

    /// In the order of their slots.
    std::vector<SimpleNetworkRoomPlayer*> roomSlots() const;
    /// These two may be null.
    SimpleNetworkRoomPlayer* playerInSlot(int slot) const;
    SimpleNetworkRoomPlayer* localPlayer() const;
    /// Null when no car has that id.
    const CarRecord* FindCarPrefabByID(std::string_view carID) const { return findCar(spawnableCars_, carID); }

    /// Only ever true on the host.
    bool AllPlayersReady() const;
    /// Starts the match if it starts by itself and all are ready.
    void checkReadiness();
    /// Starts the match: only on the host, and only once.
    void ServerChangeScene();
    bool hasMatchStarted() const { return hasMatchStarted_; }

private:
    Template templateFor(const std::string& kind, bool isOwned) override;
    std::optional<Parting> refusal() const override;
    void onPeerJoined(PeerId peer) override;
    void onPeerLeft(PeerId) override;
    void onStopped(Parting reason, bool wasHosting) override;

    void OnHideUIMessage();
    Routine advertise();
    Routine spawnCars();

    std::vector<CarRecord> spawnableCars_;
    bool hasMatchStarted_ = false;
};

}  // namespace qv
