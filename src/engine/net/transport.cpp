/*
 * Carries packets over ENet, reliably and in order, and names each peer by an id of its own. The
 * game's thread queues with send, pushes out with flush and drains nextEvent, while a keeper
 * thread services the connection whenever polling pauses. Both share the ENet host, so its use
 * after construction goes through the mutex, port() aside. A peer that is dropped here loses its
 * id at once, and later sends to it do nothing.
 */
#include "engine/net/transport.h"

#include <enet/enet.h>
#include <fcntl.h>

#include <array>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace qv {
namespace {

constexpr std::size_t mostPeers = 32;          ///< With those that have yet to shake hands.
constexpr std::size_t mostWaitingBytes = 4e6;  ///< For each peer, in each direction.
constexpr std::size_t packetOverhead = 128;    ///< Bytes of bookkeeping for a packet that waits.
constexpr std::uint64_t datagramHeaders = 28;  ///< Bytes.

// Counting overhead bounds tiny packets too: one byte weighs 129, so 31,008 of them waiting come
// to 4,000,032 and pass mostWaitingBytes.
std::size_t weight(const ENetPacket& packet) {
    return packet.dataLength + packetOverhead;
}

}  // namespace

struct Transport::Native {
    Native(const Endpoint& own, std::size_t peerCount, Seconds silenceLimit)
        : patience(static_cast<enet_uint32>(silenceLimit / 1ms)) {
        [[maybe_unused]] static const int started = enet_initialize();
        // ENet wants the address in network byte order but the port in the machine's own.
        const ENetAddress address{ENET_HOST_TO_NET_32(own.address.number), own.port};
        host.reset(enet_host_create(&address, peerCount, 1, 0, 0));
        // Creation fails when the port is taken, for instance; listen and connect check host for
        // null.
        if (!host) return;
        // A browser that the game opens must not inherit the port.
        fcntl(host->socket, F_SETFD, FD_CLOEXEC);
        host->maximumPacketSize = longestPacket;
        host->maximumWaitingData = mostWaitingBytes;
    }

    /// Acknowledges packets while the game is held up in a long frame, so that only a process that is gone falls
    /// silent. The events stay queued for the game's thread.
    void keepAlive(const std::stop_token& stop) {
        std::condition_variable_any sleeper;
        std::unique_lock lock(mutex);
        // The wait releases the mutex, and a stop request ends it early. ENet is serviced only if
        // nextEvent was not called since the last round; the null event leaves arrivals queued.
        while (!sleeper.wait_for(lock, stop, 100ms, [&] { return stop.stop_requested(); }))
            if (!std::exchange(wasPolled, false)) enet_host_service(host.get(), nullptr, 0);
    }

    PeerId adopt(ENetPeer* peer) {
        // Equal minimum and maximum make the time without an answer decide alone, not the number
        // of resends. The 0 keeps ENet's default for the latter.
        enet_peer_timeout(peer, 0, patience, patience);
        // Ids start at 1 and are not reused, so none equals hostPeer or the 0 that idOf returns
        // for unknown peers.
        peers[++lastId] = peer;
        return lastId;
    }
    ENetPeer* find(PeerId id) const { return peers.contains(id) ? peers.at(id) : nullptr; }
    /// 0 for one that is not adopted, or no longer.
    PeerId idOf(const ENetPeer* peer) const {
        for (const auto& [id, known] : peers)
            if (known == peer) return id;
        return 0;
    }

    // Takes ownership of the packet, freeing it on every path. Events of a peer without an id
    // yield nothing, which swallows the late disconnect event of one that disconnect() dropped. An
    // outgoing peer already has its id when its connect event comes.
    std::optional<Event> translate(const ENetEvent& event) {
        const std::unique_ptr<ENetPacket, decltype(&enet_packet_destroy)> packet(event.packet, enet_packet_destroy);
        const PeerId id = idOf(event.peer);
        if (event.type == ENET_EVENT_TYPE_CONNECT) return Event{Event::Connected, id ? id : adopt(event.peer)};
        if (!id) return {};
        if (packet) return Event{Event::Received, id, Bytes(packet->data, packet->data + packet->dataLength)};
        peers.erase(id);
        return Event{Event::Disconnected, id, {}, event.data};
    }

    enet_uint32 patience;  ///< Milliseconds.
    // Indexed by ENet's peer slot. Declared before host so that it outlives it: destroying the
    // host frees waiting packets, and their callbacks write here.
    std::array<std::size_t, mostPeers> unsentBytes{};
    std::unique_ptr<ENetHost, decltype(&enet_host_destroy)> host{nullptr, enet_host_destroy};
    std::map<PeerId, ENetPeer*> peers;
    // Peers that send cut off, still to be reported by nextEvent.
    std::vector<PeerId> choked;
    PeerId lastId = 0;
    bool wasPolled = false;
    std::mutex mutex;
    // Declared last, so destroyed first: the thread is stopped and joined while the mutex and the
    // host still exist.
    std::jthread keeper;
};

std::unique_ptr<Transport> Transport::listen(std::uint16_t port, Seconds silenceLimit) {
    auto native = std::make_unique<Native>(Endpoint{listeningAddress(), port}, mostPeers, silenceLimit);
    return std::unique_ptr<Transport>(native->host ? new Transport(std::move(native)) : nullptr);
}

std::unique_ptr<Transport> Transport::connect(const Endpoint& host, Seconds silenceLimit) {
    auto native = std::make_unique<Native>(Endpoint{listeningAddress()}, 1, silenceLimit);
    if (!native->host || !mayReach(host.address)) return nullptr;
    const ENetAddress address{ENET_HOST_TO_NET_32(host.address.number), host.port};
    native->adopt(enet_host_connect(native->host.get(), &address, 1, 0));
    return std::unique_ptr<Transport>(new Transport(std::move(native)));
}

Transport::Transport(std::unique_ptr<Native> native) : native_(std::move(native)) {
    native_->keeper = std::jthread([kept = native_.get()](const std::stop_token& stop) { kept->keepAlive(stop); });
}

Transport::~Transport() = default;

std::optional<Transport::Event> Transport::nextEvent() {
    const std::lock_guard lock(native_->mutex);
    native_->wasPolled = true;
    // ENet raises no event for a peer cut off with enet_peer_disconnect_now, so it is made up
    // here, with reason 0.
    if (!native_->choked.empty()) {
        const Event event{Event::Disconnected, native_->choked.back()};
        native_->choked.pop_back();
        return event;
    }
    // Goes on past events that translate to nothing; returning there would look like an empty
    // queue.
    for (ENetEvent event; enet_host_service(native_->host.get(), &event, 0) > 0;)
        if (std::optional<Event> translated = native_->translate(event)) return translated;
    return {};
}

void Transport::send(PeerId peer, ByteView bytes) {
    const std::lock_guard lock(native_->mutex);
    ENetPeer* target = native_->find(peer);
    if (!target) return;
    std::size_t& unsent = native_->unsentBytes[target->incomingPeerID];
    // Tested before adding, so the packet that crosses the limit still goes out and the next send
    // cuts the peer off. The reset frees its waiting packets, which brings the slot's count back
    // down for the next peer.
    if (unsent > mostWaitingBytes) {
        enet_peer_disconnect_now(target, 0);
        native_->peers.erase(peer);
        return native_->choked.push_back(peer);
    }
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    unsent += weight(*packet);
    packet->userData = &unsent;
    // Runs when ENet frees the packet, which for a reliable one is after its acknowledgement.
    packet->freeCallback = [](ENetPacket* sent) { *static_cast<std::size_t*>(sent->userData) -= weight(*sent); };
    // ENet does not take over a packet it fails to queue. Destroying it runs the callback, which
    // undoes the addition above.
    if (enet_peer_send(target, 0, packet) != 0) enet_packet_destroy(packet);
}

void Transport::flush() {
    const std::lock_guard lock(native_->mutex);
    enet_host_flush(native_->host.get());
}

// The reason reaches the other side as the data of its disconnect event.
void Transport::disconnect(PeerId peer, std::uint32_t reason) {
    const std::lock_guard lock(native_->mutex);
    if (ENetPeer* target = native_->find(peer)) enet_peer_disconnect(target, reason);
    native_->peers.erase(peer);
}

// Notifies at once, without waiting for an answer, because the session destroys the transport
// right after.
void Transport::disconnectAll(std::uint32_t reason) {
    const std::lock_guard lock(native_->mutex);
    for (const auto& [id, peer] : std::exchange(native_->peers, {})) enet_peer_disconnect_now(peer, reason);
}

std::uint16_t Transport::port() const {
    return native_->host->address.port;
}

// ENet's running estimate in milliseconds; 0 for an unknown peer.
Seconds Transport::roundTrip(PeerId peer) const {
    const std::lock_guard lock(native_->mutex);
    const ENetPeer* target = native_->find(peer);
    return (target ? target->roundTripTime : 0) * 1ms;
}

// Adds the headers of each datagram: 10 datagrams with 1,000 bytes in all count as 1,280.
std::uint64_t Transport::bytesSent() const {
    const std::lock_guard lock(native_->mutex);
    return native_->host->totalSentData + native_->host->totalSentPackets * datagramHeaders;
}

}  // namespace qv
