/*
 * Searches for rooms over one socket and answers searches over another, both polled once a frame.
 * While the asking socket exists, a request goes out at each interval, and the replies fill
 * foundServers, with serversChanged telling listeners to read it again. While the answering socket
 * exists, each complete request gets a description of the room, provided the room is hosted here
 * and its match has not begun. Connecting closes both sockets before it hands the address to the
 * room manager.
 */
#include "lan/rooms/simple_discovery.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "lan/rooms/short_line.h"
#include "lan/rooms/simple_room_manager.h"

namespace qv {
namespace {

// Bounds the list however many hosts reply; at 32 entries new hosts are ignored, while known ones
// are still updated.
constexpr std::size_t mostRooms = 32;
/// A room leaves the list when its host has missed so many searches.
constexpr int missedSearches = 5;

}  // namespace

SimpleDiscovery::SimpleDiscovery(const LanSettings& lan, SimpleRoomManager& room)
    : settings(lan.net), room_(room), askInterval_(lan.askInterval) {
    room.discovery = *this;
}

bool SimpleDiscovery::StartAsServer() {
    if (!answering_.emplace(settings, DiscoverySocket::Role::Answering).isOpen()) return false;
    logInfo("Discovery: Advertising as server on port {}", settings.discoveryPort);
    return true;
}

void SimpleDiscovery::StartAsClient() {
    asking_.emplace(settings, DiscoverySocket::Role::Asking);
    // Unscaled time has already passed zero, so the first request goes out on the next frame and
    // does not wait for an interval.
    nextAsk_ = 0s;
    logInfo("Discovery: Started as client for search on port {}", settings.discoveryPort);
}

void SimpleDiscovery::Stop() {
    asking_.reset();
    answering_.reset();
    logInfo("Discovery: Stopped discovery");
}

void SimpleDiscovery::RefreshServers() {
    logInfo("Discovery: Refreshing servers...");
    // Listeners hear of the empty list at once; rooms that still answer come back as new entries,
    // perhaps in another order.
    foundServers.clear();
    serversChanged();
    StartAsClient();
}

void SimpleDiscovery::ConnectToServer(int serverIndex) {
    if (serverIndex < 0 || serverIndex >= std::ssize(foundServers))
        return logError("[Discovery] Server index {} out of bounds. Found servers count: {}", serverIndex,
                        foundServers.size());
    if (room_->isActive()) return;
    // A copy, so the name and address stay valid whatever the calls below do to the list.
    const DiscoveryResponse server = foundServers[serverIndex];
    logInfo("[Discovery] Connecting to {} at {}", server.serverName, server.EndPoint.text());
    Stop();
    room_->roomName = server.serverName;
    room_->joinRoom(server.EndPoint.address);
}

void SimpleDiscovery::onFrame() {
    if (asking_) search(*asking_);
    if (!answering_) return;
    answering_->receive([this](WireReader& in, const Endpoint& asker) {
        in.read<DiscoveryRequest>();
        // A request that was not read in full gets no answer, and neither does one that
        // ProcessRequest declines.
        if (const auto response = in.isComplete() ? ProcessRequest(asker) : std::nullopt)
            answering_->send(asker, WireWriter().write(*response).bytes());
    });
}

void SimpleDiscovery::search(DiscoverySocket& asking) {
    // Waiting replies are read before old rooms are dropped, so a reply that has already arrived
    // still saves its room.
    asking.receive([this](WireReader& in, const Endpoint& host) {
        const auto response = in.read<DiscoveryResponse>();
        if (in.isComplete()) ProcessResponse(response, host);
    });

    const Seconds now = world().unscaledTime();
    if (now < nextAsk_) return;
    nextAsk_ = now + askInterval_;
    asking.askEverybody(WireWriter().write(DiscoveryRequest()).bytes());
    // With an interval of 2 s the limit is 10 s: a room last heard at 20 s stays at 30 s and goes
    // at the first search after that.
    const auto isGone = [&](const DiscoveryResponse& room) {
        return now - room.heardAt > missedSearches * askInterval_;
    };
    if (std::erase_if(foundServers, isGone) > 0) serversChanged();
}

std::optional<DiscoveryResponse> SimpleDiscovery::ProcessRequest(const Endpoint& asker) const {
    if (!room_->isHosting() || room_->hasMatchStarted()) return {};
    logInfo("Discovery: Received discovery request from {}", asker.text());
    return DiscoveryResponse{.serverName = room_->roomName.empty() ? "Unknown Room" : room_->roomName,
                             .playerCount = static_cast<int>(room_->roomSlots().size()),
                             .maxPlayers = room_->maxPlayers};
}

void SimpleDiscovery::ProcessResponse(DiscoveryResponse response, const Endpoint& host) {
    response.serverName = shortLine(response.serverName);
    response.EndPoint = host;
    response.heardAt = world().unscaledTime();
    logInfo("Discovery: Found {} at {}", response.serverName, host.text());

    // The endpoint identifies a host, not the room name, so two rooms of the same name both stay
    // listed. Overwriting the entry also renews heardAt, which keeps the room from expiring, and
    // leaves its place in the list unchanged.
    const auto known = std::ranges::find(foundServers, host, &DiscoveryResponse::EndPoint);
    if (known != foundServers.end())
        *known = response;
    else if (foundServers.size() < mostRooms)
        foundServers.push_back(response);
    serversChanged();
}

}  // namespace qv
