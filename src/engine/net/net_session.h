// One machine's part in a game over the network: the host, who is a player too, or a guest. The game derives from it to
// say what can be spawned and who may join. It receives as each frame begins and sends as it ends, paused or not.
#pragma once

#include <chrono>
#include <set>

#include "engine/core/node.h"
#include "engine/net/net_object.h"
#include "engine/net/net_settings.h"

namespace qv {

/// Why a machine's part in a session ended.
enum class Parting {
    Lost,  ///< The host fell silent.
    HostLeft,
    Kicked,
    Full,
    Closed,        ///< The host takes no more guests.
    OtherVersion,  ///< The handshake numbers differ.
    Unreachable,
    Left,  ///< Of its own accord.
};

class NetSession : public Component {
public:
    NetSettings settings;

    /// False when the port is in use, or a session is under way.
    [[nodiscard]] bool startHost();
    /// Leads to onJoined or to onStopped. Does nothing while a session is under way.
    void join(Address host);
    /// Takes all objects away, here and for the others.
    void stop() { end(Parting::Left); }

    /// Hosting, joined, or trying to join.
    bool isActive() const { return role_ != Role::None; }
    bool isHosting() const { return role_ == Role::Host; }
    bool isConnected() const { return role_ == Role::Host || role_ == Role::Guest; }
    /// To the host; zero for the host itself.
    Seconds roundTrip() const;
    /// Null while no session is under way.
    const Transport* transport() const { return transport_.get(); }
    /// How many packets were malformed or not the sender's to send. They had no effect.
    long refusedPackets() const { return refusedPackets_; }

    /// In the order in which they were spawned.
    template <class T>
    std::vector<T*> objects() const {
        std::vector<T*> found;
        for (const auto& [id, object] : objects_)
            if (auto* match = dynamic_cast<T*>(object.get())) found.push_back(match);
        return found;
    }

    /// A message is a struct for the wire with a `static constexpr CallId id`. An empty handler takes the last away.
    template <class Message>
    void onMessage(std::function<void(const Message&)> handler) {
        messageHandlers_.erase(Message::id);
        if (handler)
            messageHandlers_[Message::id] = [handler](WireReader& in) {
                const auto message = in.read<Message>();
                if (in.isComplete()) handler(message);
            };
    }

    // Only for the host: net_host.cpp

    /// Makes an object in the running scene, for as long as its owner stays. The guests get it as the frame ends, with
    /// whatever has been set by then. Null when the kind has no template.
    NetObject* spawn(const std::string& kind, PeerId owner, const Pose& pose = {});
    void kick(PeerId guest);
    /// Sends a message to every machine, this one included.
    template <class Message>
    void broadcast(const Message& message) {
        broadcastMessage(WireWriter().write(Message::id, message).bytes());
    }

protected:
    NetSession();
    void onDestroy() override;

    /// With one NetObject on its top node; empty for a kind that is unknown.
    virtual Template templateFor(const std::string& kind, bool isOwned) = 0;
    /// On the host: why a guest who has shaken hands gets no place, if so.
    virtual std::optional<Parting> refusal() const { return {}; }
    /// On the host, first for `hostPeer` itself.
    virtual void onPeerJoined(PeerId) {}
    /// On the host, when the guest's objects are gone.
    virtual void onPeerLeft(PeerId) {}
    /// On a guest that has got its place.
    virtual void onJoined() {}
    virtual void onStopped(Parting, bool /*wasHosting*/) {}

private:
    friend class RemoteCall;

    enum class Role { None, Host, Joining, Guest };
    using RealClock = std::chrono::steady_clock;

    // net_session.cpp
    void receive();
    void transmit();
    void end(Parting reason);
    void close();
    NetObject* find(std::uint64_t netId) const;
    NetObject* create(const std::string& kind, std::uint64_t netId, bool isOwned, const Pose& pose);
    void remove(std::uint64_t netId);
    void sendCommand(const RemoteCall& call, ByteView arguments);
    bool runMessage(WireReader& in);
    RealClock::time_point handshakeDeadline() const;

    // net_host.cpp. Those that take a packet return whether it was accepted.
    void serve(const Transport::Event& event);
    void tendGuests();
    bool takeHello(PeerId stranger, WireReader& in);
    bool takeFromPlayer(PeerId sender, WireReader& in);
    void sendAway(PeerId peer, Parting reason);
    void forget(PeerId peer);
    void announce(const NetObject& object, PeerId guest);
    void sendChanges();
    void sendToGuests(ByteView packet);
    void sendClientCall(const RemoteCall& call, ByteView arguments);
    void broadcastMessage(ByteView message);

    // net_guest.cpp
    void follow(const Transport::Event& event);
    bool takeFromHost(WireReader& in);
    bool takeWelcome(WireReader& in);
    bool takeSpawn(WireReader& in);
    bool takeDespawn(WireReader& in);
    bool takeState(NetObject* object, WireReader& in, NetObject::Extent extent);
    bool takeCall(WireReader& in);

    Role role_ = Role::None;
    std::unique_ptr<Transport> transport_;
    std::map<std::uint64_t, Ref<NetObject>> objects_;
    std::map<CallId, std::function<void(WireReader&)>> messageHandlers_;
    long refusedPackets_ = 0;

    std::set<PeerId> guests_;
    std::map<PeerId, RealClock::time_point> strangers_;  ///< Connected, with the time by which they must say hello.
    std::vector<Bytes> ownCommands_;
    std::uint64_t lastNetId_ = 0;

    PeerId host_ = 0;
    RealClock::time_point joinDeadline_;
};

}  // namespace qv
