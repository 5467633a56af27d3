// What the machines of one network must agree on to find each other and play.
#pragma once

#include "engine/core/clock.h"
#include "engine/net/address.h"

namespace qv {

struct NetSettings {
    std::uint16_t sessionPort = 0;  ///< 0 lets a host take any that is free.
    std::uint16_t discoveryPort = 0;
    std::optional<Address> broadcast;  ///< Where to ask for hosts, in place of each interface's own broadcast address.
    std::uint64_t handshake = 0;       ///< Opens every connection and every discovery datagram.
    Seconds silenceLimit = 5s;         ///< Real time. A peer that does not answer for so long is gone.
};

}  // namespace qv
