// The rows of the lobby's two lists: a room that was found, and a player in the room.
#pragma once

#include <array>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "lan/rooms/simple_room_manager.h"

namespace qv {

class ServerListEntry : public Component {
public:
    Ref<Label> serverIDIndexText, serverNameText, playerCountText, playerIPText;
    Ref<Button> joinButton;

    void SetInfo(int id, const std::string& name, const std::string& playerCount, const std::string& ServerIP);
};

class PlayerListEntry : public Component {
public:
    Ref<Image> Profile_Icon, CarIconText, playerStateBackground;
    Ref<Label> playerNameText, playerStatusText, playerIdText, ipAddressText, CarNameText;
    Ref<Node> hostIndicator;
    Ref<Node> LocalIndicator;  ///< Marks a guest.
    Ref<Button> kickButton;
    std::array<Color, 2> StateBackgrounds{};  ///< Ready, and not.
    Color LocalPlayerColor{1}, defaultTextColor{1};

    void SetInfo(SimpleNetworkRoomPlayer& playerRef, const SimpleRoomManager& room, int playerNumber);
    void KickPlayer();

private:
    void showCar(const CarRecord* car);
    void showAvatar(int ProfileID);

    Ref<SimpleNetworkRoomPlayer> player, localPlayer;
};

}  // namespace qv
