// The packets of a session. Each opens with its kind, and the comments say what follows.
#pragma once

#include "engine/net/wire.h"

namespace qv {

enum class PacketKind {
    Hello,       ///< From a guest: the handshake number.
    Command,     ///< From an owner: object, call id, arguments.
    Welcome,     ///< From the host, like all below. The guest has a place.
    Spawn,       ///< A SpawnHeader, then the whole state.
    Despawn,     ///< Object.
    Changes,     ///< Object, then what changed of its state.
    ClientCall,  ///< Object, call id, arguments.
    Message,     ///< Call id, fields.
};
constexpr PacketKind lastOnWire(PacketKind) {
    return PacketKind::Message;
}

struct SpawnHeader {
    std::uint64_t netId = 0;
    std::string kind;
    bool isOwned = false;  ///< By the machine that receives it.
    Pose pose;

    static auto wireFields(auto& self) {
        return std::tie(self.netId, self.kind, self.isOwned, self.pose.position, self.pose.rotation);
    }
    bool isValid() const {
        constexpr float worldRadius = 1e4;  // Metres.
        return glm::length(pose.position) < worldRadius && std::abs(glm::length(pose.rotation) - 1) < 0.01f;
    }
};

}  // namespace qv
