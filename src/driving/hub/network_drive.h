// What the driving hub asks of local-network play. A component of the networking layer implements it, and makes itself
// the hub's `network`.
#pragma once

#include "engine/core/routine.h"

namespace qv {

class NetworkDrive {
public:
    virtual bool isHostingRoom() const = 0;

    // The player's car does these on every machine of the room.
    virtual void CmdPlayHorn() = 0;
    virtual void CmdSetDodza(bool state, int dodzaID) = 0;

    /// Leaves the room for the list of rooms.
    virtual void DisconnectFromGame() = 0;
    /// Leaves the room for the garage. The hub runs it, so it may outlive the lobby.
    virtual Routine LeaveAndReturnToMenu() = 0;

protected:
    ~NetworkDrive() = default;
};

}  // namespace qv
