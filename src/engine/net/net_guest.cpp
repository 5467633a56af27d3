// A guest's side of a session.
#include "engine/core/log.h"
#include "engine/net/net_members.h"
#include "engine/net/net_session.h"
#include "engine/net/packets.h"

namespace qv {
namespace {

// With this many objects live, takeSpawn refuses the next Spawn.
constexpr std::size_t mostObjects = 32;

// Reasons 1 (HostLeft) to 6 (Unreachable) are taken as sent. With 0, as after a timeout, or with 7
// and above, the result depends on how far this machine got: Lost once joined, else Unreachable.
Parting partingFor(std::uint32_t reason, bool hadJoined) {
    const bool isGiven = reason > 0 && reason < static_cast<std::uint32_t>(Parting::Left);
    return isGiven ? static_cast<Parting>(reason) : hadJoined ? Parting::Lost : Parting::Unreachable;
}

}  // namespace

// The role is set before connecting because end does nothing without one: a failed connect then
// still reaches onStopped.
void NetSession::join(Address host) {
    if (isActive()) return;
    role_ = Role::Joining;
    joinDeadline_ = handshakeDeadline();
    transport_ = Transport::connect({host, settings.sessionPort}, settings.silenceLimit);
    if (!transport_) end(Parting::Unreachable);
}

// Until the Welcome has come, packets go to takeWelcome, so a Spawn ahead of it is refused and
// counted.
void NetSession::follow(const Transport::Event& event) {
    if (event.kind == Transport::Event::Disconnected) return end(partingFor(event.reason, isConnected()));
    if (event.kind == Transport::Event::Connected) {
        host_ = event.peer;
        return transport_->send(host_, WireWriter().write(PacketKind::Hello, settings.handshake).bytes());
    }
    WireReader in(event.packet);
    if (!(isConnected() ? takeFromHost(in) : takeWelcome(in))) ++refusedPackets_;
}

bool NetSession::takeWelcome(WireReader& in) {
    if (in.read<PacketKind>() != PacketKind::Welcome || !in.isComplete()) return false;
    role_ = Role::Guest;
    onJoined();
    return true;
}

bool NetSession::takeFromHost(WireReader& in) {
    switch (in.read<PacketKind>()) {
        case PacketKind::Spawn: return takeSpawn(in);
        case PacketKind::Despawn: return takeDespawn(in);
        case PacketKind::Changes: return takeState(find(in.read<std::uint64_t>()), in, NetObject::Extent::Changes);
        case PacketKind::Command:
        case PacketKind::ClientCall: return takeCall(in);
        case PacketKind::Message: return runMessage(in);
        default: return false;
    }
}

// The id must be new and the state whole. SpawnHeader::isValid lets the rotation's length be off
// by almost 0.01, hence the normalize.
bool NetSession::takeSpawn(WireReader& in) {
    const auto header = in.read<SpawnHeader>();
    if (in.hasFailed() || objects_.contains(header.netId) || objects_.size() >= mostObjects) return false;
    NetObject* object =
        create(header.kind, header.netId, header.isOwned, {header.pose.position, glm::normalize(header.pose.rotation)});
    if (!object) return false;
    // A bad state undoes the creation directly, not through remove: onSpawned has not run, so
    // onDespawned must not either.
    if (!takeState(object, in, NetObject::Extent::Whole)) {
        objects_.erase(header.netId);
        object->node().destroy();
        return false;
    }
    object->onSpawned();
    return true;
}

bool NetSession::takeDespawn(WireReader& in) {
    const auto netId = in.read<std::uint64_t>();
    if (in.isComplete()) remove(netId);
    return in.isComplete();
}

// Works in two steps: every value is staged first, and commits start only when the packet proved
// complete, so a truncated one changes nothing.
bool NetSession::takeState(NetObject* object, WireReader& in, NetObject::Extent extent) {
    if (!object) return false;
    const NetObject::Members staged = object->stageState(in, extent);
    if (!in.isComplete()) return false;
    // Hooks run inside this loop, lists first. A hook can therefore still see the old value of a
    // member that commits after its own.
    for (ReplicatedState* member : staged) member->commit();
    return true;
}

bool NetSession::takeCall(WireReader& in) {
    const NetObject* object = find(in.read<std::uint64_t>());
    const RemoteCall* call = object ? object->findCall(in.read<CallId>()) : nullptr;
    if (!call) return false;
    if (call->direction_ == RemoteCall::Direction::ToEverybody) return call->invoke(in);
    logError("Command {} called on client.", call->name_);
    return false;
}

}  // namespace qv
