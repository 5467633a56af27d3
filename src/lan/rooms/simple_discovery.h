// Finds the rooms of the local network; on a host, answers those who search.
#pragma once

#include <map>

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/net/discovery_socket.h"
#include "lan/lan_settings.h"

namespace qv {

class SimpleRoomManager;

struct DiscoveryRequest {
    bool isPresent = true;

    static auto wireFields(auto& self) { return std::tie(self.isPresent); }
    bool isValid() const { return isPresent; }
};

struct DiscoveryResponse {
    bool isPresent = true;
    std::string serverName;
    int playerCount = 0, maxPlayers = 0;

    // Filled in by the receiver.
    Endpoint EndPoint;
    Seconds heardAt{0};

    static auto wireFields(auto& self) {
        return std::tie(self.isPresent, self.serverName, self.playerCount, self.maxPlayers);
    }
    bool isValid() const {
        return isPresent && playerCount >= 0 && playerCount <= maxPlayers && maxPlayers <= LanSettings::mostPlayers;
    }
};

class SimpleDiscovery : public Component {
public:
    SimpleDiscovery(const LanSettings& lan, SimpleRoomManager& room);

    NetSettings settings;
    /// One for each host that has answered lately, in the order in which they were found.
    std::vector<DiscoveryResponse> foundServers;
    Signal<> serversChanged;

    /// False when the port is in use.
    [[nodiscard]] bool StartAsServer();
    void StartAsClient();
    void Stop();
    /// Forgets the rooms, and searches anew.
    void RefreshServers();
    void ConnectToServer(int serverIndex);

private:
    void onFrame() override;
    void search(DiscoverySocket& asking);
    std::optional<DiscoveryResponse> ProcessRequest(const Endpoint& asker) const;
    void ProcessResponse(DiscoveryResponse response, const Endpoint& host);

    Ref<SimpleRoomManager> room_;
    Seconds askInterval_, nextAsk_{0};
    std::optional<DiscoverySocket> asking_, answering_;
};

}  // namespace qv
