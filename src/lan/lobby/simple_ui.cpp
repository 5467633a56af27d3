/*
 * Drives the lobby screens: a menu with the rooms found on the network, and the lobby of the room
 * that was joined or created. Buttons pass commands to the room manager, whose signals, together
 * with a check twice a second, bring the panels back in line with its state. Which panel is shown
 * serves as state too: several methods read it to decide whether they still have anything to do.
 * Lists are refreshed in place, so rows are filled and bound again on each update.
 */
#include "lan/lobby/simple_ui.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/boot/scene_loading.h"
#include "foundation/single_instance.h"
#include "foundation/texts.h"

namespace qv {
namespace {

/// Gives a list that many rows. Those that it has are kept, so that a refresh does not swallow a tap on one.
template <class Entry>
std::vector<Entry*> fitRows(Node& list, const Template& row, std::size_t count) {
    std::vector<Entry*> rows = list.allBelow<Entry>();
    // Surplus rows go from the end, so the rows that stay keep their place and their number.
    for (; rows.size() > count; rows.pop_back()) rows.back()->node().destroy();
    while (rows.size() < count) {
        Node& added = list.spawn(row);
        // The new row is not in the vector yet, hence the 1: with three rows present, the next is
        // named with a 4.
        added.setName(row.name + std::to_string(rows.size() + 1));
        rows.push_back(added.get<Entry>());
    }
    return rows;
}

// The bounds belong to the slower class: 49 ms is green, 50 ms is yellow and 100 ms is red.
Color pingColor(Seconds roundTrip) {
    if (roundTrip < 50ms) return rgb(0x00ff00);
    return roundTrip < 100ms ? rgb(0xffeb04) : rgb(0xff0000);
}

}  // namespace

void SimpleUI::onCreate() {
    keepFirstInstance(*this, Instance);
}

void SimpleUI::onStart() {
    bind(*createButton, [this] { CreateRoom(); });
    bind(*refreshButton, [this] { RefreshServers(); });
    bind(*readyButton, [this] { ToggleReady(); });
    bind(*startButton, [this] { StartGame(); });
    bind(*leaveLobbyButton, [this] { LeaveFromLobby(); });
    bind(*leaveToMenuButton, [this] { LeaveToMenu(); });
    roomNameInput->submitted.connect(*this, [this] { CreateRoom(); });

    roomManager->matchStarted.connect(*this, [this] { HideUI(); });
    roomManager->stopped.connect(*this, [this](Parting) { ShowMenu(); });
    roomManager->discovery->serversChanged.connect(*this, [this] { UpdateServerList(); });
    SimpleNetworkRoomPlayer::OnPlayerUpdated.connect(*this, [this] { UpdateLobby(); });
    // The signals are connected before the menu opens, because ShowMenu starts a search whose
    // results arrive through serversChanged.
    ShowMenu();
    run(watchConnection());
}

// Earlier connections are dropped first. Kept rows are bound again at each refresh, and without
// this one tap would run the command several times. It also means that a button can hold just one
// command.
void SimpleUI::bind(Button& button, const std::function<void()>& command) {
    button.clicked.disconnectAll();
    // The command is captured by copy, since the reference ends with this call and the tap comes
    // later.
    button.clicked.connect(*this, [command] {
        playSfx(sfx::buttonClick);
        command();
    });
}

// Used at the start and whenever the room manager has stopped. The old rows are removed before the
// new search, so that no room from before can be joined.
void SimpleUI::ShowMenu() {
    CanvasPanel->show();
    menuPanel->show();
    lobbyPanel->hide();
    logInfo("[SimpleUI] Showing menu panel. Discovery can be refreshed.");
    serverList->destroyChildren();
    logInfo("[SimpleUI] Server list cleared.");
    RefreshServers();
}

void SimpleUI::ShowLobby() {
    menuPanel->hide();
    lobbyPanel->show();
    logInfo("[SimpleUI] Showing lobby panel.");
    lobbyTitle->setText(roomManager->roomName);
    UpdateLobby();
}

void SimpleUI::HideUI() {
    for (const Ref<Node>& part : {CanvasPanel, menuPanel, lobbyPanel}) part->hide();
    logInfo("[SimpleUI] Hiding all UI panels.");
}

/// Unless the room has been left, or its match has started, by then.
Routine SimpleUI::showLobbyAfter(Seconds delay) {
    // The wait ignores the game's time scale, so it also ends while game time stands still.
    co_await waitUnscaled(delay);
    // A hidden menu means that the regular check has opened the lobby already or that the match
    // has hidden everything. In both cases there is nothing left to show.
    if (roomManager->isActive() && menuPanel->isShown()) ShowLobby();
}

Routine SimpleUI::watchConnection() {
    for (;;) {
        co_await waitUnscaled(0.5s);
        CheckConnectionStatus();
    }
}

void SimpleUI::CheckConnectionStatus() {
    // This catches a connection that takes longer than the delay in showLobbyAfter. During a match
    // both panels are hidden, so it ends up in UpdateLobby, which returns at once.
    if (roomManager->isConnected()) menuPanel->isShown() ? ShowLobby() : UpdateLobby();
}

void SimpleUI::RefreshServers() {
    // No search is started while a room is hosted or joined.
    if (roomManager->isActive()) return;
    logInfo("[SimpleUI] Refreshing servers: start client discovery.");
    roomManager->discovery->RefreshServers();
}

void SimpleUI::UpdateServerList() {
    const std::vector<DiscoveryResponse>& rooms = roomManager->discovery->foundServers;
    for (int index = 0;
         ServerListEntry * row : fitRows<ServerListEntry>(*serverList, serverButtonPrefab, rooms.size())) {
        const DiscoveryResponse& room = rooms[index];
        // The button takes the index before SetInfo raises it: the first row joins room 0 and
        // shows the number 1. The binding is renewed each time because the same row may now stand
        // for another room.
        bind(*row->joinButton, [this, index] { joinRoom(index); });
        row->SetInfo(++index, room.serverName, std::to_string(room.playerCount), room.EndPoint.address.text());
    }
    searchingHint->setShown(rooms.empty());
    logInfo("[SimpleUI] Server list updated. Count: {}", rooms.size());
}

void SimpleUI::joinRoom(int serverIndex) {
    logInfo("[SimpleUI] Attempting to connect to server at index {}", serverIndex);
    roomManager->discovery->ConnectToServer(serverIndex);
    // The lobby opens after a short delay if the room is active by then. A slower connection is
    // left to watchConnection.
    run(showLobbyAfter(0.5s));
}

void SimpleUI::CreateRoom() {
    if (roomManager->isActive()) return;
    const std::string typed = roomNameInput->text();
    // The name is settled before hosting starts, and ShowLobby later uses the same field as its
    // title.
    roomManager->roomName = typed.empty() ? fmt::format("Room {}", 1000 + rng().below(8999)) : typed;
    logInfo("[SimpleUI] Creating room: {}", roomManager->roomName);
    roomManager->hostRoom();
    run(showLobbyAfter(0.1s));
}

void SimpleUI::UpdateLobby() {
    // Player updates also arrive while the menu or the match is showing, and they are dropped
    // here. ShowLobby therefore shows the panel before it calls this.
    if (!lobbyPanel->isShown()) return;
    UpdatePlayersList();
    UpdateReadyCount();
    UpdateButtons();
}

void SimpleUI::UpdatePlayersList() {
    const std::vector<SimpleNetworkRoomPlayer*> players = roomManager->roomSlots();
    // The list is cut to the most players that a room's settings allow, so surplus entries get no
    // row.
    const std::size_t count = std::min<std::size_t>(players.size(), LanSettings::mostPlayers);
    for (int index = 0; PlayerListEntry * row : fitRows<PlayerListEntry>(*playerList, playerItemPrefab, count)) {
        SimpleNetworkRoomPlayer& player = *players[index];
        // The player was looked up with the index from 0, and the raised index becomes the number
        // in the row, from 1.
        row->SetInfo(player, *roomManager, ++index);
        bind(*row->kickButton, [row] { row->KickPlayer(); });
    }
}

void SimpleUI::UpdateReadyCount() {
    // Counts over all the room's slots, without the cut that the list has. With two of three
    // ready, the text gets 2 and 3.
    const std::vector<SimpleNetworkRoomPlayer*> players = roomManager->roomSlots();
    const auto ready = std::ranges::count_if(players, [](const auto* player) { return player->isReady.get(); });
    lobbyStateTxt->setText(texts::readyCount.with(ready, players.size()));
}

void SimpleUI::UpdateButtons() {
    const SimpleNetworkRoomPlayer* localPlayer = roomManager->localPlayer();
    // Before the local player exists, the button reads as not ready.
    const bool isReady = localPlayer && localPlayer->isReady;
    readyText->setText(isReady ? texts::takeReadyBack : texts::declareReady);
    paintReadyButton(isReady);
    startButton->node().setShown(roomManager->isHosting());
    // Guests do not see the start button. The host sees it from the beginning but can press it
    // only once the room manager reports everyone ready.
    startButton->setUsable(roomManager->AllPlayersReady());
}

// Meant to be called once a frame, as it adds up frame times. The label changes when the interval
// is reached, and the sum restarts from zero, so any excess is dropped.
void SimpleUI::UpdatePingDisplay() {
    pingCheckTimer += Seconds(world().unscaledFrameTime());
    if (pingCheckTimer < PING_CHECK_INTERVAL) return;
    pingCheckTimer = 0s;
    const Seconds roundTrip = roomManager->roundTrip();
    const bool isConnected = roomManager->isConnected();
    // Dividing by 1 ms turns the duration into a plain number of milliseconds: 0.042 s is shown as
    // 42.
    pingText->setText(isConnected ? fmt::format("PING: {:.0f}", roundTrip / 1ms) : "PING:--");
    pingText->setColor(isConnected ? pingColor(roundTrip) : Color(1));
}

void SimpleUI::ToggleReady() {
    // Sends the opposite of the present state as a request and paints nothing itself. The button
    // follows when UpdateButtons next reads the player's state.
    if (const SimpleNetworkRoomPlayer* player = roomManager->localPlayer()) player->CmdSetReady(!player->isReady);
}

void SimpleUI::StartGame() {
    roomManager->ServerChangeScene();
}

void SimpleUI::LeaveFromLobby() {
    // The way back to the menu is the stopped signal, which onStart ties to ShowMenu.
    roomManager->stop();
}

void SimpleUI::LeaveToMenu() {
    run(LeaveAndReturnToMenu());
}

Routine SimpleUI::LeaveAndReturnToMenu() {
    // The node and the scene's name are copied into locals, so that nothing of this object has to
    // be read once its node is destroyed.
    const Ref<Node> everything = node();
    const std::string garage = garageScene;
    roomManager->stop();
    // Hiding comes after the stop, because the stopped signal shows the menu again.
    HideUI();
    co_await waitUnscaled(0.1s);
    // The node may have gone during the wait. The garage is loaded either way.
    if (everything) everything->destroy();
    Scene_Loading::LoadSceneStatic(garage);
}

void SimpleUI::DisconnectFromGame() {
    logInfo("[SimpleUI] Disconnect button pressed.");
    // A host is active too, so hosting is asked first. The branches differ just in the log, and
    // one stop ends both roles.
    if (roomManager->isHosting())
        logInfo("[SimpleUI] Stopping host - removing room and disconnecting.");
    else if (roomManager->isActive())
        logInfo("[SimpleUI] Stopping client - disconnecting from room.");
    roomManager->stop();
}

}  // namespace qv
