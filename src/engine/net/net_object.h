// The component that makes a node exist on every machine of a session. The host spawns it and holds its true state;
// one machine owns it. What it shares, it declares as members (net_members.h):
//
//     class Lamp : public NetObject {
//     public:
//         Replicated<bool> lit{*this, false, [this] { bulb->setShown(lit); }};
//         Command<bool> CmdSwitch{*this, "CmdSwitch", 0x51ab, [this](bool on) { lit.set(on); }};
//     };
#pragma once

#include <map>

#include "engine/core/component.h"
#include "engine/net/transport.h"

namespace qv {

class NetSession;
class RemoteCall;
class ReplicatedState;

/// The owner of what the host's own player owns.
constexpr PeerId hostPeer = 0;

class NetObject : public Component {
public:
    /// The same on every machine, and never that of an earlier object of the session.
    std::uint64_t netId() const { return netId_; }
    /// By the player at this machine.
    bool isOwned() const { return isOwned_; }
    bool isOnHost() const { return isOnHost_; }
    /// Known only on the host.
    PeerId owner() const { return owner_; }
    /// Null before it is spawned, and once it is taken away.
    NetSession* session() const;

protected:
    /// On every machine, between onCreate and onStart, when all of the above are known and the state has arrived.
    virtual void onSpawned() {}
    /// On every machine, just before the session destroys the node.
    virtual void onDespawned() {}

private:
    friend class NetSession;
    friend class RemoteCall;
    friend class ReplicatedState;
    friend struct VariableGroup;

    enum class Extent { Whole, Changes };
    using Members = std::vector<ReplicatedState*>;

    bool hasChanges() const;
    /// The lists, then the variables. As changes, each group of variables opens with a mask of all that changed.
    void writeState(WireWriter& out, Extent extent) const;
    void forgetChanges();
    /// The members that have read a value, for `commit`. Nothing has changed yet.
    Members stageState(WireReader& in, Extent extent);
    Members allMembers() const;
    RemoteCall* findCall(CallId id) const { return calls_.contains(id) ? calls_.at(id) : nullptr; }

    Members lists_;
    std::vector<Members> variableGroups_{1};
    std::map<CallId, RemoteCall*> calls_;

    Ref<Component> session_;
    std::string kind_;
    std::uint64_t netId_ = 0;
    PeerId owner_ = hostPeer;
    bool isOwned_ = false, isOnHost_ = false;
    bool isAnnounced_ = false;
};

}  // namespace qv
