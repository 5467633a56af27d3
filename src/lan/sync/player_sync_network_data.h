// What every machine of a room shares of one player's car. The owner's machine hands the car to its player; on every
// other, the car is a copy that follows it.
#pragma once

#include "lan/sync/look_sync.h"
#include "lan/sync/motion_sync.h"

namespace qv {

class PlayerSync_NetworkData : public NetObject {
public:
    /// The node must be a whole car already.
    PlayerSync_NetworkData();

    CarDB_Input& CarDBInput;
    Vehicle& carController;
    MotionSync motion;
    LookSync look;

    /// Whether the player at this machine drives it.
    bool isLocalPlayer() const { return isLocalPlayer_; }

    void onPhysicsStep() override;
    void onFrame() override;

private:
    void onSpawned() override;
    void startAsLocalPlayer();
    void startAsCopy();

    bool isLocalPlayer_ = false;
};

}  // namespace qv
