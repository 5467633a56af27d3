// The settings of local-network play, from data/services.toml and the variable QUVARO_LAN.
#pragma once

#include "engine/net/net_settings.h"

namespace qv {

struct LanSettings {
    static constexpr int mostPlayers = 8;

    NetSettings net;
    Seconds askInterval{1};
    int minPlayers = 2, maxPlayers = mostPlayers;
    bool autoStart = true;

    /// Throws FatalError.
    static LanSettings load();
};

}  // namespace qv
