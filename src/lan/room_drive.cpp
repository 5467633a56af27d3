/*
 * Listens to the room manager and to scene loads, and turns what they report into calls on the
 * drive hub of the current scene. Each scene entry stops the room, looks up the hub anew and
 * registers this object with it. From then on the hub's horn and dodza requests go to the player's
 * own car. When the room stops, leaveRoom undoes the match, if one was running, and shows the
 * reason.
 */
#include "lan/room_drive.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "lan/sync/player_sync_network_data.h"

namespace qv {
namespace {

struct Notice {
    const char *logged, *shown;
};

constexpr Notice portInUse{"The port is in use.", "اتاق ساخته نشد: درگاه شبکه در دست برنامه دیگری است!"};

// Parting::Left yields nothing, so a parting for that reason shows the player no message.
std::optional<Notice> noticeFor(Parting reason) {
    switch (reason) {
        case Parting::Lost: return Notice{"The host is gone.", "ارتباط با میزبان قطع شد!"};
        case Parting::HostLeft: return Notice{"The host has closed the room.", "میزبان اتاق را بست!"};
        case Parting::Kicked: return Notice{"Kicked from the room.", "میزبان تو را از اتاق بیرون کرد!"};
        case Parting::Full: return Notice{"The room is full.", "این اتاق پر است!"};
        case Parting::Closed: return Notice{"The match has started.", "بازی این اتاق شروع شده است!"};
        case Parting::OtherVersion: return Notice{"The host has another version.", "نسخه بازی میزبان فرق دارد!"};
        case Parting::Unreachable: return Notice{"The host does not answer.", "میزبان پاسخ نمی‌دهد!"};
        case Parting::Left: break;
    }
    return {};
}

void tell(DriveHub& hub, const Notice& notice) {
    logInfo("[RoomManager] {}", notice.logged);
    hub.notify(notice.shown);
}

// Null while the player has no car, or has one without PlayerSync_NetworkData; the two commands
// below then do nothing.
LookSync* ownLook(const DriveHub& hub) {
    Node* own = hub.playerCar();
    auto* car = own ? own->get<PlayerSync_NetworkData>() : nullptr;
    return car ? &car->look : nullptr;
}

}  // namespace

void RoomDrive::onStart() {
    SimpleRoomManager& room = *lobby_->roomManager;
    room.matchStarted.connect(*this, [this] { run(watchForOwnCar()); });
    room.stopped.connect(*this, [this](Parting reason) { leaveRoom(reason); });
    room.portInUse.connect(*this, [this] { tell(*hub_, portInUse); });
    world().sceneLoaded.connect(*this, [this](const std::string&) { enterScene(); });
    enterScene();
}

void RoomDrive::CmdPlayHorn() {
    if (LookSync* look = ownLook(*hub_)) look->CmdPlayHorn();
}

void RoomDrive::CmdSetDodza(bool state, int dodzaID) {
    if (LookSync* look = ownLook(*hub_)) look->CmdSetDodza(state, dodzaID);
}

void RoomDrive::enterScene() {
    // The room is stopped before the hub is replaced, so no match runs on into the scene just
    // entered.
    lobby_->roomManager->stop();
    hub_ = world().find<DriveHub>();
    if (!hub_ || !hub_->isNetworkPlay()) return node().destroy();
    hub_->setNetwork(this);
    lobby_->garageScene = hub_->garageScene();
}

/// A car brings the controls with it. A player who gets none still needs the pause button, to leave.
Routine RoomDrive::watchForOwnCar() {
    isInMatch_ = true;
    co_await waitUnscaled(3s);
    if (!hub_->playerCar()) hub_->showDrivingControls();
}

void RoomDrive::leaveRoom(Parting reason) {
    // Ends watchForOwnCar, which could otherwise show the driving controls up to three seconds
    // after the match is over.
    stopRoutines();
    // The flag is cleared even when there is no hub, so a later parting from a lobby does not call
    // leaveMatch.
    const bool wasInMatch = std::exchange(isInMatch_, false);
    if (!hub_) return;
    if (wasInMatch) hub_->leaveMatch();
    if (const std::optional<Notice> notice = noticeFor(reason)) tell(*hub_, *notice);
}

}  // namespace qv
