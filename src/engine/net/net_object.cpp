/*
 * Keeps the register of what a NetObject shares and turns its state into bytes and back. Members
 * enter themselves into the object's lists, variable groups or calls as they are constructed, so
 * declaration order sets the wire order and must match on both sides. writeState and stageState
 * mirror each other step by step: a change to one needs the same change in the other.
 */
#include "engine/net/net_object.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/net/net_members.h"
#include "engine/net/net_session.h"

namespace qv {

// The cast holds because NetSession::create stores nothing but a session here.
NetSession* NetObject::session() const {
    return static_cast<NetSession*>(session_.get());
}

NetObject::Members NetObject::allMembers() const {
    Members all = lists_;
    for (const Members& group : variableGroups_) all.insert(all.end(), group.begin(), group.end());
    return all;
}

bool NetObject::hasChanges() const {
    return std::ranges::any_of(allMembers(), &ReplicatedState::isChanged_);
}

void NetObject::forgetChanges() {
    for (ReplicatedState* member : allMembers()) member->isChanged_ = false;
}

void NetObject::writeState(WireWriter& out, Extent extent) const {
    const bool changesOnly = extent == Extent::Changes;
    std::uint64_t mask = 0;
    // Bits count on across groups. With groups of two and one, a change to the third variable
    // alone gives mask 4, written before both groups; the reader skips bits 0 and 1 and takes bit
    // 2.
    for (int bit = 0; const Members& group : variableGroups_)
        for (const ReplicatedState* variable : group) mask |= std::uint64_t{variable->isChanged_} << bit++;

    for (const ReplicatedState* list : lists_) list->write(out, changesOnly);
    for (const Members& group : variableGroups_) {
        if (changesOnly) out.write(mask);
        for (const ReplicatedState* variable : group)
            if (!changesOnly || variable->isChanged_) variable->write(out, changesOnly);
    }
}

NetObject::Members NetObject::stageState(WireReader& in, Extent extent) {
    Members staged = lists_;
    for (ReplicatedState* list : lists_) list->stage(in);
    for (int bit = 0; const Members& group : variableGroups_) {
        // A whole state carries no mask, so all bits count as set.
        const std::uint64_t mask = extent == Extent::Changes ? in.read<std::uint64_t>() : ~std::uint64_t{0};
        for (ReplicatedState* variable : group)
            if (mask >> bit++ & 1) staged.emplace_back(variable)->stage(in);
    }
    return staged;
}

ReplicatedState::ReplicatedState(NetObject& object, Shape shape, Hook hook) : hook_(std::move(hook)) {
    (shape == Shape::List ? object.lists_ : object.variableGroups_.back()).push_back(this);
}

// Throws std::logic_error on a duplicate id, since findCall could reach only one of the two.
RemoteCall::RemoteCall(NetObject& object, Direction direction, const char* name, CallId id)
    : object_(object), direction_(direction), name_(name), id_(id) {
    if (!object.calls_.emplace(id, this).second) throw std::logic_error(fmt::format("{} has a call id in use.", name));
}

// Does nothing before the spawn or after removal, when there is no session.
void RemoteCall::send(ByteView arguments) const {
    NetSession* session = object_.session();
    if (!session) return;
    if (direction_ == Direction::ToHost && object_.isOwned()) session->sendCommand(*this, arguments);
    if (direction_ == Direction::ToEverybody && object_.isOnHost()) session->sendClientCall(*this, arguments);
}

}  // namespace qv
