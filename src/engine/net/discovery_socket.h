// A UDP socket for finding hosts: one machine asks everybody, and the hosts answer it. Every datagram opens with the
// handshake number, and one that does not is ignored.
#pragma once

#include <functional>

#include "engine/net/net_settings.h"
#include "engine/net/wire.h"

namespace qv {

class DiscoverySocket {
public:
    enum class Role { Asking, Answering };

    DiscoverySocket(const NetSettings& settings, Role role);
    ~DiscoverySocket();
    DiscoverySocket(const DiscoverySocket&) = delete;
    DiscoverySocket& operator=(const DiscoverySocket&) = delete;

    /// False when the port is in use.
    bool isOpen() const { return socket_ >= 0; }
    std::uint16_t port() const;

    /// Sends to the discovery port of every network that this machine is on, and of this machine itself.
    void askEverybody(ByteView payload);
    void send(const Endpoint& to, ByteView payload);
    /// Hands over what has arrived. When asking, all addresses of this machine are reported as loopback, so that a
    /// host on it counts once.
    void receive(const std::function<void(WireReader& payload, const Endpoint& from)>& take);

private:
    NetSettings settings_;
    int socket_;
    std::vector<NetworkInterface> askedOn_;
};

}  // namespace qv
