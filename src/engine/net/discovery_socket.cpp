/*
 * Sends and receives small datagrams by which programs find each other on the local network. An
 * asking socket may broadcast and uses any free port, while an answering one listens on the agreed
 * discovery port. Each datagram starts with the handshake, which receive checks before it hands
 * over the rest. The socket does not block, so receive can be called regularly and returns when
 * nothing waits.
 */
#include "engine/net/discovery_socket.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <utility>

namespace qv {
namespace {

constexpr int handshakeBytes = 8;
constexpr int mostDatagramsAtOnce = 64;  ///< A flood must not hold up the frame.
constexpr std::size_t longestDatagram = 1024;

struct SocketAddress {
    sockaddr_in native{.sin_family = AF_INET};
    socklen_t size = sizeof native;

    // Converts to network byte order, and endpoint() converts back; the default is an empty
    // address for the system to fill.
    explicit SocketAddress(const Endpoint& endpoint = {}) {
        native.sin_addr.s_addr = htonl(endpoint.address.number);
        native.sin_port = htons(endpoint.port);
    }
    sockaddr* get() { return reinterpret_cast<sockaddr*>(&native); }
    Endpoint endpoint() const { return {{ntohl(native.sin_addr.s_addr)}, ntohs(native.sin_port)}; }
};

}  // namespace

DiscoverySocket::DiscoverySocket(const NetSettings& settings, Role role)
    : settings_(settings), socket_(socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    const int on = 1;
    // The system refuses to send to a broadcast address without this option.
    if (role == Role::Asking) setsockopt(socket_, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
    // Port 0 lets the system choose a free one, which port() can then tell.
    SocketAddress own({listeningAddress(), role == Role::Answering ? settings.discoveryPort : std::uint16_t{0}});
    if (isOpen() && bind(socket_, own.get(), own.size) != 0) close(std::exchange(socket_, -1));
}

DiscoverySocket::~DiscoverySocket() {
    if (isOpen()) close(socket_);
}

std::uint16_t DiscoverySocket::port() const {
    SocketAddress own;
    getsockname(socket_, own.get(), &own.size);
    return own.endpoint().port;
}

void DiscoverySocket::askEverybody(ByteView payload) {
    // Remembered before anything is sent, because receive needs the list to recognise answers from
    // this machine.
    askedOn_ = networkInterfaces();
    send({loopback, settings_.discoveryPort}, payload);
    // A broadcast address in the settings replaces those of the interfaces.
    if (settings_.broadcast) return send({*settings_.broadcast, settings_.discoveryPort}, payload);
    for (const NetworkInterface& each : askedOn_)
        if (each.broadcast) send({*each.broadcast, settings_.discoveryPort}, payload);
}

void DiscoverySocket::send(const Endpoint& to, ByteView payload) {
    if (!mayReach(to.address)) return;
    WireWriter datagram;
    datagram.writeFixed(settings_.handshake, handshakeBytes);
    datagram.append(payload);
    SocketAddress target(to);
    // The result is not looked at: a datagram may get lost on the way in any case.
    sendto(socket_, datagram.bytes().data(), datagram.bytes().size(), 0, target.get(), target.size);
}

void DiscoverySocket::receive(const std::function<void(WireReader&, const Endpoint&)>& take) {
    std::array<std::uint8_t, longestDatagram> buffer;
    // What exceeds the limit stays in the system's buffer for the next call.
    for (int count = 0; count < mostDatagramsAtOnce; ++count) {
        // Made anew each time, since recvfrom overwrites its size.
        SocketAddress sender;
        const ssize_t size = recvfrom(socket_, buffer.data(), buffer.size(), 0, sender.get(), &sender.size);
        // Usually this means that nothing is waiting. A size of 0 is an empty datagram and fails
        // the handshake below instead.
        if (size < 0) return;
        WireReader datagram(ByteView(buffer).first(size));
        if (datagram.readFixed(handshakeBytes) != settings_.handshake || datagram.hasFailed()) continue;
        Endpoint from = sender.endpoint();
        if (std::ranges::count(askedOn_, from.address, &NetworkInterface::address) > 0) from.address = loopback;
        take(datagram, from);
    }
}

}  // namespace qv
