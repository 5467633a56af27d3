// The host's side of a session.
#include "engine/core/log.h"
#include "engine/net/net_members.h"
#include "engine/net/net_session.h"
#include "engine/net/packets.h"

namespace qv {

// The role is in place before onPeerJoined, so that the game can already spawn there; spawn gives
// null unless hosting.
bool NetSession::startHost() {
    if (isActive()) return false;
    transport_ = Transport::listen(settings.sessionPort, settings.silenceLimit);
    if (!transport_) return false;
    role_ = Role::Host;
    onPeerJoined(hostPeer);
    return true;
}

// Sends nothing itself: isAnnounced_ is still false, and the next sendChanges announces the
// object. Ids start at 1, and an unknown kind uses one up too.
NetObject* NetSession::spawn(const std::string& kind, PeerId owner, const Pose& pose) {
    NetObject* object = isHosting() ? create(kind, ++lastNetId_, owner == hostPeer, pose) : nullptr;
    if (!object) return nullptr;
    object->owner_ = owner;
    object->onSpawned();
    return object;
}

void NetSession::kick(PeerId guest) {
    if (guests_.contains(guest)) sendAway(guest, Parting::Kicked);
}

void NetSession::serve(const Transport::Event& event) {
    if (event.kind == Transport::Event::Disconnected) return forget(event.peer);
    if (event.kind == Transport::Event::Connected) {
        strangers_[event.peer] = handshakeDeadline();
        return;
    }
    WireReader in(event.packet);
    if (!(guests_.contains(event.peer) ? takeFromPlayer(event.peer, in) : takeHello(event.peer, in))) ++refusedPackets_;
}

// Loops over a copy, since sendAway erases from strangers_.
void NetSession::tendGuests() {
    for (const auto& [stranger, deadline] : std::map(strangers_))
        if (RealClock::now() > deadline) sendAway(stranger, Parting::Unreachable);
    // The queue is emptied before it runs: a command that a handler issues lands in the fresh
    // queue and waits for the next frame.
    for (const Bytes& command : std::exchange(ownCommands_, {})) {
        WireReader in(command);
        takeFromPlayer(hostPeer, in);
    }
}

// Returns true for a valid hello that refusal() turns down, so that only foreign or malformed ones
// count as refused packets.
bool NetSession::takeHello(PeerId stranger, WireReader& in) {
    const bool isOurs =
        in.read<PacketKind>() == PacketKind::Hello && in.read<std::uint64_t>() == settings.handshake && in.isComplete();
    if (const std::optional<Parting> reason = isOurs ? refusal() : Parting::OtherVersion) {
        sendAway(stranger, *reason);
        return isOurs;
    }
    // Must come before the insert. Otherwise the newcomer would get pending changes twice: a
    // list's one unsent entry would arrive in its Spawn and again as a change, leaving two
    // entries. Unannounced objects would be spawned twice.
    sendChanges();
    strangers_.erase(stranger);
    guests_.insert(stranger);
    // Goes ahead of the Spawns, which a guest refuses until it has been welcomed.
    transport_->send(stranger, WireWriter().write(PacketKind::Welcome).bytes());
    for (const NetObject* object : objects<NetObject>()) announce(*object, stranger);
    onPeerJoined(stranger);
    return true;
}

// Only the object's owner gets through, and only with a Command packet for a ToHost call. The
// host's own queued commands pass the same checks.
bool NetSession::takeFromPlayer(PeerId sender, WireReader& in) {
    const auto kind = in.read<PacketKind>();
    const NetObject* object = find(in.read<std::uint64_t>());
    const RemoteCall* call = object ? object->findCall(in.read<CallId>()) : nullptr;
    if (!call || object->owner() != sender) return false;
    if (call->direction_ == RemoteCall::Direction::ToHost) return kind == PacketKind::Command && call->invoke(in);
    logError("RPC {} called on server.", call->name_);
    return false;
}

// The transport reports no Disconnected event for a peer that is dropped this way, so forget has
// to be called here.
void NetSession::sendAway(PeerId peer, Parting reason) {
    transport_->disconnect(peer, static_cast<std::uint32_t>(reason));
    forget(peer);
}

// Leaves guests_ first, so that the Despawns go to the others only. Objects never announced need
// none. For a stranger it ends after the first line, without onPeerLeft.
void NetSession::forget(PeerId peer) {
    strangers_.erase(peer);
    if (!guests_.erase(peer)) return;
    for (const NetObject* object : objects<NetObject>()) {
        if (object->owner() != peer) continue;
        if (object->isAnnounced_) sendToGuests(WireWriter().write(PacketKind::Despawn, object->netId()).bytes());
        remove(object->netId());
    }
    onPeerLeft(peer);
}

// Ownership is worked out for each receiver: with owner 3, guest 3 reads isOwned as true and guest
// 4 as false.
void NetSession::announce(const NetObject& object, PeerId guest) {
    WireWriter packet;
    packet.write(PacketKind::Spawn,
                 SpawnHeader{object.netId(), object.kind_, object.owner() == guest, object.node().worldPose()});
    object.writeState(packet, NetObject::Extent::Whole);
    transport_->send(guest, packet.bytes());
}

// An object's first pass sends it whole, later ones only what changed. It is marked as announced
// even with no guests, since takeHello gives newcomers everything.
void NetSession::sendChanges() {
    for (NetObject* object : objects<NetObject>()) {
        if (!std::exchange(object->isAnnounced_, true)) {
            for (const PeerId guest : guests_) announce(*object, guest);
        } else if (object->hasChanges()) {
            WireWriter packet;
            object->writeState(packet.write(PacketKind::Changes, object->netId()), NetObject::Extent::Changes);
            sendToGuests(packet.bytes());
        }
        object->forgetChanges();
    }
}

void NetSession::sendToGuests(ByteView packet) {
    for (const PeerId guest : guests_) transport_->send(guest, packet);
}

// Guests are sent the call before it runs here, so whatever its handler sends in turn follows it
// on the wire.
void NetSession::sendClientCall(const RemoteCall& call, ByteView arguments) {
    sendChanges();  // What was set before the call arrives before it.
    WireWriter packet;
    packet.write(PacketKind::ClientCall, call.object_.netId(), call.id_).append(arguments);
    sendToGuests(packet.bytes());
    WireReader in(arguments);
    call.invoke(in);
}

void NetSession::broadcastMessage(ByteView message) {
    if (!isHosting()) return;
    sendChanges();
    WireWriter packet;
    packet.write(PacketKind::Message).append(message);
    sendToGuests(packet.bytes());
    WireReader in(message);
    runMessage(in);
}

}  // namespace qv
