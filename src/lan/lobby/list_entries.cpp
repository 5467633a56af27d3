/*
 * Fills the lobby's rows from a found room or from a player's current state. Rows are reused
 * between refreshes, so SetInfo sets each part anew, hiding what does not apply as well as showing
 * what does. A player's row also remembers whom it shows, which the kick button relies on later.
 */
#include "lan/lobby/list_entries.h"

#include "driving/hub/drive_hub.h"
#include "engine/core/world.h"
#include "foundation/texts.h"
#include "lan/rooms/short_line.h"

namespace qv {

void ServerListEntry::SetInfo(int id, const std::string& name, const std::string& playerCount,
                              const std::string& ServerIP) {
    serverIDIndexText->setText(std::to_string(id));
    serverNameText->setText(name);
    playerCountText->setText(playerCount);
    playerIPText->setText(ServerIP);
}

void PlayerListEntry::SetInfo(SimpleNetworkRoomPlayer& playerRef, const SimpleRoomManager& room, int playerNumber) {
    player = playerRef;
    localPlayer = room.localPlayer();

    const std::string name = shortLine(player->displayName.get());
    playerNameText->setText(name.empty() ? "Player" : name);
    playerStatusText->setText(player->isReady ? texts::playerReady : texts::playerNotReady);
    playerStateBackground->setColor(StateBackgrounds[player->isReady ? 0 : 1]);
    playerIdText->setColor(player->isOwned() ? LocalPlayerColor : defaultTextColor);
    playerIdText->setText(std::to_string(playerNumber));
    ipAddressText->setText(shortLine(player->ipAddress.get()));

    const bool isHost = player->slot == SimpleNetworkRoomPlayer::hostSlot;
    hostIndicator->setShown(isHost);
    LocalIndicator->setShown(!isHost);
    // The host alone sees this button, and not on their own row.
    kickButton->node().setShown(room.isHosting() && !player->isOwned());
    showCar(room.FindCarPrefabByID(player->selectedCarID.get()));
    showAvatar(player->PlayerProfileID);
}

// Null means that the room knows no car with the chosen id. The name is then emptied and the icon
// hidden.
void PlayerListEntry::showCar(const CarRecord* car) {
    CarNameText->setText(car ? car->CarCompanyName + " " + car->CarName : "");
    CarIconText->node().setShown(car != nullptr);
    if (car) CarIconText->setSprite(car->CarIcon);
}

// The id comes from the player's data and the pictures from the hub, so a missing hub, a negative
// id or one past the end hides the picture.
void PlayerListEntry::showAvatar(int ProfileID) {
    const auto* hub = world().find<DriveHub>();
    const bool exists = hub && ProfileID >= 0 && ProfileID < std::ssize(hub->profileAvatars());
    Profile_Icon->node().setShown(exists);
    if (exists) Profile_Icon->setSprite(hub->profileAvatars()[ProfileID]);
}

// The request goes out through the local player. Both references are tested, as either player may
// have gone since the row was filled.
void PlayerListEntry::KickPlayer() {
    if (localPlayer && player) localPlayer->CmdKickPlayer(player->slot);
}

}  // namespace qv
