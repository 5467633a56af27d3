// Joins a room to the driving scene: it serves the hub's requests, clears the drive away when a match ends, and tells
// the player what has happened to the room.
#pragma once

#include "driving/hub/drive_hub.h"
#include "driving/hub/network_drive.h"
#include "lan/lobby/simple_ui.h"

namespace qv {

class RoomDrive : public Component, public NetworkDrive {
public:
    explicit RoomDrive(SimpleUI& lobby) : lobby_(lobby) {}

    bool isHostingRoom() const override { return lobby_->roomManager->isHosting(); }
    void CmdPlayHorn() override;
    void CmdSetDodza(bool state, int dodzaID) override;
    void DisconnectFromGame() override { lobby_->DisconnectFromGame(); }
    Routine LeaveAndReturnToMenu() override { return lobby_->LeaveAndReturnToMenu(); }

private:
    void onStart() override;
    void enterScene();
    Routine watchForOwnCar();
    void leaveRoom(Parting reason);

    Ref<SimpleUI> lobby_;
    Ref<DriveHub> hub_;
    bool isInMatch_ = false;
};

}  // namespace qv
