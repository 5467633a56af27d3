// The screen of local-network play: the menu panel, where rooms are opened and found, or the lobby panel of the room
// that the player is in. Its node carries the room manager and the discovery too, and outlives a restart of the scene.
#pragma once

#include "engine/ui/text_field.h"
#include "foundation/scene_names.h"
#include "lan/lobby/list_entries.h"
#include "lan/rooms/simple_discovery.h"

namespace qv {

class SimpleUI : public Component {
public:
    static inline Ref<SimpleUI> Instance;
    static constexpr Seconds PING_CHECK_INTERVAL = 3s;

    Ref<SimpleRoomManager> roomManager;
    std::string garageScene = sceneNames::garage;  ///< Where the way back leads; the hub of the drive names it.
    Ref<Node> CanvasPanel, menuPanel, lobbyPanel;

    Ref<TextField> roomNameInput;
    Ref<Button> createButton, refreshButton, leaveToMenuButton;
    Ref<Node> serverList;
    Ref<Node> searchingHint;      ///< Shown while the list is empty.
    Template serverButtonPrefab;  ///< With a ServerListEntry.

    Ref<Label> lobbyTitle, lobbyStateTxt, readyText, pingText;
    Ref<Node> playerList;
    Template playerItemPrefab;  ///< With a PlayerListEntry.
    Ref<Button> readyButton, startButton, leaveLobbyButton;
    std::function<void(bool isReady)> paintReadyButton;

    void ShowMenu();
    void ShowLobby();
    void HideUI();
    void UpdateLobby();
    void UpdateServerList();
    void RefreshServers();

    void CreateRoom();
    void ToggleReady();
    void StartGame();
    void LeaveFromLobby();
    void LeaveToMenu();
    /// It destroys the lobby, so it is best run by something else.
    Routine LeaveAndReturnToMenu();
    void DisconnectFromGame();

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override { UpdatePingDisplay(); }
    void bind(Button& button, const std::function<void()>& command);
    void joinRoom(int serverIndex);
    Routine showLobbyAfter(Seconds delay);
    Routine watchConnection();
    void CheckConnectionStatus();
    void UpdatePlayersList();
    void UpdateReadyCount();
    void UpdateButtons();
    void UpdatePingDisplay();

    Seconds pingCheckTimer{0};
};

}  // namespace qv
