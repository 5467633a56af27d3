// One player's place in a room: who they are, what they drive, and whether they are ready. It stays through the match.
#pragma once

#include "engine/core/signal.h"
#include "engine/net/net_members.h"

namespace qv {

class SimpleRoomManager;

class SimpleNetworkRoomPlayer : public NetObject {
public:
    static constexpr int hostSlot = 0;
    /// A player has come or gone, or something that the lobby shows has changed.
    static inline Signal<> OnPlayerUpdated;

    SimpleNetworkRoomPlayer();

    Replicated<bool> isReady{*this, false, std::ref(OnPlayerUpdated)};
    Replicated<int> slot{*this};
    VariableGroup identity{*this};
    Replicated<std::string> displayName{*this, "Player", std::ref(OnPlayerUpdated)};
    Replicated<std::string> ipAddress{*this, "Unknown", std::ref(OnPlayerUpdated)};
    Replicated<std::string> selectedCarID{*this, "DefaultCar"};
    Replicated<int> PlayerProfileID{*this};

    Command<bool> CmdSetReady;
    Command<std::string> CmdSetDisplayName, CmdSetSelectedCar;
    Command<int> CmdSetSelectedProfile;
    Command<std::string> CmdSetIpAddress;
    /// Takes a slot, and counts only from the host.
    Command<int> CmdKickPlayer;

private:
    void onSpawned() override;
    void onDespawned() override { OnPlayerUpdated(); }
    void onStart() override;
    SimpleRoomManager& room() const;

    void setReady(bool ready);
    void selectCar(const std::string& carID);
    void selectProfile(int ProfileID);
    void setAddress(const std::string& ip);
    void kick(int playerIndex);
};

}  // namespace qv
