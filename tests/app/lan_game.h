// The real game at its list of rooms, in the drive of its generation, on ports of its own, with other machines' room
// managers in the same process.
#pragma once

#include <gmock/gmock.h>

#include "foundation/keys.h"
#include "foundation/scene_names.h"
#include "lan/lobby/simple_ui.h"
#include "play/playtest.h"
#include "play/targets.h"
#include "scenes/cars/car_catalogue.h"
#include "support/captured_log.h"
#include "support/network.h"

namespace qv::test {

struct LanGame {
    explicit LanGame(play::PlayOptions options = {}) : game(std::move(options)) {
        {
            // Both sockets are open at once, so their two port numbers differ. The block closes
            // them before the game starts, which leaves the numbers free for the room that a test
            // opens.
            const DiscoverySocket first({}, DiscoverySocket::Role::Asking), second({}, DiscoverySocket::Role::Asking);
            const std::string ports = fmt::format("roomPort = {}, discoveryPort = {}", first.port(), second.port());
            setenv("QUVARO_LAN", ports.c_str(), true);
        }
        game.start();
        game.settle();
        // The mode and the car are stored before the driving scene is loaded, so the scene comes
        // up as a multiplayer one.
        prefs().set(keys::gameMode, GameMode::Multiplayer);
        prefs().set(keys::currentCarId, "Dorna");
        game.load(game.isLegacy() ? sceneNames::legacyDriving : sceneNames::driving);
        game.settle();
    }
    ~LanGame() { unsetenv("QUVARO_LAN"); }

    static SimpleRoomManager& room() { return *SimpleUI::Instance->roomManager; }
    static SimpleRoomManager& addMachine() {
        return world().scene().addChild("machine").add<SimpleRoomManager>(LanSettings::load(), carCatalogue());
    }
    static SimpleRoomManager& addGuest() {
        SimpleRoomManager& guest = addMachine();
        guest.joinRoom(loopback);
        // A refused guest ends the wait as well, by going inactive. Its localPlayer() is then
        // null, so a caller that may be refused checks isActive() first.
        EXPECT_TRUE(comesTrue([&] { return guest.localPlayer() || !guest.isActive(); }));
        return guest;
    }
    void tap(const std::string& target) {
        game.press(play::pointToTap(target));
        game.runFor(1s);
    }
    // Counts lines equal to the whole text, not lines that merely contain it.
    long timesLogged(const std::string& line) const { return std::ranges::count(log.lines, line); }

    // Declared before the game, so it is built first and destroyed last and outlives whatever the
    // game logs while shutting down.
    CapturedLog log;
    play::Playtest game;
};

}  // namespace qv::test
