// What the host and a guest have in common.
#include "engine/net/net_session.h"

#include "engine/core/world.h"
#include "engine/net/net_members.h"
#include "engine/net/packets.h"

namespace qv {
namespace {

constexpr int mostEventsAFrame = 512;  ///< A flood must not hold up the frame.

}  // namespace

NetSession::NetSession() {
    world().on(Phase::Input).connect(*this, [this] { receive(); });
    world().on(Phase::FrameEnd).connect(*this, [this] { transmit(); });
}

// Unlike end, this does not call onStopped.
void NetSession::onDestroy() {
    close();
}

Seconds NetSession::roundTrip() const {
    return role_ == Role::Guest ? transport_->roundTrip(host_) : 0s;
}

// transport_ is tested on every turn because handling an event can end the session and reset it.
// Deadlines are checked after the events, so a hello or Welcome already waiting still counts.
void NetSession::receive() {
    for (int count = 0; transport_ && count < mostEventsAFrame; ++count) {
        const std::optional<Transport::Event> event = transport_->nextEvent();
        if (!event) break;
        isHosting() ? serve(*event) : follow(*event);
    }
    if (isHosting()) tendGuests();
    if (role_ == Role::Joining && RealClock::now() > joinDeadline_) end(Parting::Unreachable);
}

void NetSession::transmit() {
    if (isHosting()) sendChanges();
    if (transport_) transport_->flush();
}

// The role is read before close clears it. onStopped comes last, when all is reset, so it may
// start or join a new session.
void NetSession::end(Parting reason) {
    if (!isActive()) return;
    const bool wasHosting = isHosting();
    close();
    onStopped(reason, wasHosting);
}

// The role is cleared before the objects go, so that spawn gives null and stop does nothing if
// onDespawned calls them. Message handlers and the count of refused packets stay.
void NetSession::close() {
    if (transport_) transport_->disconnectAll(static_cast<std::uint32_t>(Parting::HostLeft));
    transport_.reset();
    role_ = Role::None;
    guests_.clear();
    strangers_.clear();
    ownCommands_.clear();
    lastNetId_ = 0;
    while (!objects_.empty()) remove(objects_.rbegin()->first);
}

NetObject* NetSession::find(std::uint64_t netId) const {
    return objects_.contains(netId) ? objects_.at(netId).get() : nullptr;
}

// Links the object to the session before any state is read into it, so hooks that run during the
// first commit find session() and isOwned() set.
NetObject* NetSession::create(const std::string& kind, std::uint64_t netId, bool isOwned, const Pose& pose) {
    const Template recipe = templateFor(kind, isOwned);
    if (!recipe) return nullptr;
    const Ref<NetObject> object = world().scene().spawn(recipe, pose).get<NetObject>();
    object->session_ = *this;
    object->kind_ = kind;
    object->netId_ = netId;
    object->isOwned_ = isOwned;
    object->isOnHost_ = isHosting();
    return (objects_[netId] = object).get();
}

// The entry is erased even when find gives null, or the loop in close would never end. session_ is
// cleared before onDespawned, so calls made there are not sent.
void NetSession::remove(std::uint64_t netId) {
    NetObject* object = find(netId);
    objects_.erase(netId);
    if (!object) return;
    object->session_ = nullptr;
    object->onDespawned();
    object->node().destroy();
}

// The host's own command is stored in packet form and run by tendGuests.
void NetSession::sendCommand(const RemoteCall& call, ByteView arguments) {
    WireWriter packet;
    packet.write(PacketKind::Command, call.object_.netId(), call.id_).append(arguments);
    isHosting() ? ownCommands_.push_back(packet.bytes()) : transport_->send(host_, packet.bytes());
}

// An id without a handler returns false, which a guest counts as a refused packet.
bool NetSession::runMessage(WireReader& in) {
    const auto known = messageHandlers_.find(in.read<CallId>());
    if (known == messageHandlers_.end()) return false;
    const auto handler = known->second;  // It may take itself away.
    handler(in);
    return in.isComplete();
}

// Three silence limits: the default of 5 s allows 15 s.
NetSession::RealClock::time_point NetSession::handshakeDeadline() const {
    return RealClock::now() + std::chrono::duration_cast<RealClock::duration>(3 * settings.silenceLimit);
}

}  // namespace qv
