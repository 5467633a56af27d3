// Reliable, ordered packets between a host and its guests, over UDP.
#pragma once

#include <memory>

#include "engine/core/clock.h"
#include "engine/net/address.h"
#include "engine/net/wire.h"

namespace qv {

/// Names one connection. It is never used for another.
using PeerId = std::uint64_t;

class Transport {
public:
    static constexpr std::size_t longestPacket = 1 << 15;  ///< Bytes. A longer one is neither sent nor taken.

    struct Event {
        enum Kind { Connected, Received, Disconnected } kind;
        PeerId peer = 0;
        Bytes packet;
        std::uint32_t reason = 0;  ///< What the other side gave for disconnecting; 0 when it fell silent.
    };

    /// Null when the port is in use.
    static std::unique_ptr<Transport> listen(std::uint16_t port, Seconds silenceLimit);
    /// Null when the host cannot be tried. Otherwise the first event is Connected or Disconnected.
    static std::unique_ptr<Transport> connect(const Endpoint& host, Seconds silenceLimit);
    ~Transport();

    std::optional<Event> nextEvent();
    /// A peer that lets too much pile up is disconnected.
    void send(PeerId peer, ByteView packet);
    /// Puts what `send` has gathered on the wire.
    void flush();
    /// No more events come from that peer.
    void disconnect(PeerId peer, std::uint32_t reason);
    /// Tells every peer once, without waiting for an answer.
    void disconnectAll(std::uint32_t reason);

    std::uint16_t port() const;
    Seconds roundTrip(PeerId peer) const;
    /// With the IP and UDP headers.
    std::uint64_t bytesSent() const;

private:
    struct Native;
    explicit Transport(std::unique_ptr<Native> native);

    std::unique_ptr<Native> native_;
};

}  // namespace qv
