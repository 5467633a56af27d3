// Local-network play in the older drive: real games on loopback, in the older drive's own scene.
#include <gmock/gmock.h>

#include "app/lan_game.h"
#include "engine/audio/speaker.h"
#include "engine/input/input.h"
#include "engine/render/particles.h"
#include "engine/ui/inspection.h"
#include "engine/ui/label.h"
#include "foundation/car/car_db_input.h"
#include "lan/sync/player_sync_network_data.h"
#include "legacy/driving/gameplay_level_manager.h"
#include "legacy/driving/gameplay_manager.h"
#include "legacy/menu/notification_manager.h"
#include "play/match.h"
#include "vehicle/camera/chase_camera.h"
#include "vehicle/controls/driving_keys.h"
#include "vehicle/dashboard/dashboard.h"
#include "vehicle/dashboard/dashboard_inputs.h"
#include "vehicle/dashboard/minimap.h"
#include "vehicle/fleet.h"
#include "vehicle/traffic/traffic.h"
#include "vehicle/vehicle.h"

namespace qv::test {
namespace {

using play::MatchPlayer;
using testing::IsEmpty;

// Runs `play` for the players of a match in the older game. A test body tells them apart by
// `me.seat`, where seat 0 is the host, and the bodies keep in step through `meet` and `until`.
void inOlderMatch(int playerCount, const std::function<void(MatchPlayer&)>& play) {
    setPrintedLogLevel(LogLevel::Warning);
    play::playMatch(playerCount, {.game{.legacy = true}}, [&](MatchPlayer& me) {
        play(me);
        // A failed EXPECT only records itself and lets the body go on. Throwing afterwards makes
        // the match itself end as failed for this player.
        if (testing::Test::HasFailure()) throw play::Failure("an expectation did not hold");
    });
}

// Looks the manager up afresh on each call. A reference kept from it does not outlive a scene
// load, so call it again after one.
GameplayManager& hub() {
    return *world().find<GameplayManager>();
}

// Only reads the toast and leaves it on the screen, so a second call can return the same message.
// Gives an empty string when there is no toast or it has no label.
std::string shownToast() {
    const Ref<Node>& toast = hub().NotificationManager_Script->Current_Notification;
    const Label* label = toast ? toast->findBelow<Label>() : nullptr;
    return label ? label->text() : std::string();
}

bool isVisible(const std::string& target) {
    return !play::visibleParts(target).empty();
}

// A playback position above zero is the sign that the horn has started. A car with no horn source
// or no smoke fitted counts as quiet, so both pointers are tested before use.
bool makesSoundOrSmoke(const CarDB_Input& car) {
    const bool hoots = car.Horn_AudioSource && car.Horn_AudioSource->time() > 0s;
    return hoots || (car.CurrentDodza && car.CurrentDodza->isPlaying());
}

TEST(LegacyDriveNetwork, TwoPlayersDriveTheirOwnCarsWithoutHornOrSmokeAndTheHostsLeavingEndsTheMatch) {
    inOlderMatch(2, [](MatchPlayer& me) {
        me.enter("Dorna");
        me.game.runFor(1s);
        EXPECT_EQ(world().sceneName(), sceneNames::legacyDriving);
        GameplayManager& drive = hub();
        Gameplay_LevelManager& level = *drive.Gplay_LvlM_Script;
        const Vehicle& own = me.car(me.seat).carController;
        // With two players the seats are 0 and 1, so `1 - me.seat` is the other one: 0 gives 1,
        // and 1 gives 0.
        const Vehicle& other = me.car(1 - me.seat).carController;
        // Each part of the drive that holds a car has its own reference to it. They are compared
        // by address one by one, because a single part bound to the other player's copy would
        // still seem to work.
        EXPECT_EQ(drive.CurrentPlayerCar.get(), &own.node());
        EXPECT_EQ(drive.Current_ChaseCamera->target(), &own);
        EXPECT_EQ(level.CurrentNetwork_Player.get(), &own);
        EXPECT_EQ(fleet().activePlayerVehicle.get(), &own);
        EXPECT_EQ(drive.Current_UIDashboard->vehicle.get(), &own);
        EXPECT_EQ(drive.Current_DashboardInputs->vehicle.get(), &own);
        EXPECT_EQ(drive.DrivingControls_Canvas->findBelow<Minimap>()->target.get(), &own.node());
        EXPECT_EQ(drive.GameTraffic_Manager->get<Traffic>()->player.get(), &own.node());
        EXPECT_TRUE(own.takesPlayerInput());
        EXPECT_FALSE(other.takesPlayerInput());
        EXPECT_TRUE(drive.DrivingControls_Canvas->isShown());
        EXPECT_TRUE(level.Multiplayer_LimitWalls->isShown());
        // The lobby is only hidden during the match. Its instance lives on, and the guest is shown
        // it again after the host has left.
        EXPECT_FALSE(SimpleUI::Instance->CanvasPanel->isShown());
        EXPECT_EQ(me.room().objects<PlayerSync_NetworkData>().size(), 2u) << "the level manager spawns no car";

        // The lookup for a car that the room has not named finds the own one, not the first copy in the scene.
        level.CurrentNetwork_Player = nullptr;
        level.IsRegisterNetworkPlayer();
        EXPECT_EQ(level.CurrentNetwork_Player.get(), &own);

        me.game.hold({drivingKeys::horn.front()}, 0s);
        input().inject(KeyEvent{drivingKeys::smoke.front(), true});
        me.game.runFor(1s);
        input().inject(KeyEvent{drivingKeys::smoke.front(), false});
        // The first meeting comes after both players have pressed their keys, so that the checks
        // also cover what the other side sent. The second keeps the host from leaving while the
        // guest is still looking at the cars.
        me.meet();
        for (int seat = 0; seat < me.playerCount; ++seat) EXPECT_FALSE(makesSoundOrSmoke(me.car(seat).CarDBInput));
        me.meet();

        // From here the two bodies part. The host closes the match and returns early, and the
        // guest goes on to check what is left on its side.
        if (me.seat == 0) {
            level.Exit_MultiplayerMode();
            me.game.runFor(0.5s);
            EXPECT_FALSE(SimpleUI::Instance);
            EXPECT_FALSE(level.CurrentNetworkManager);
            return;
        }
        me.until("the room to close", [&] { return !me.room().isActive(); });
        me.game.runFor(1s);
        // The cars go with the room, so the hub and the level manager must both have dropped their
        // references, or they would point at nodes that no longer exist.
        EXPECT_FALSE(drive.CurrentPlayerCar);
        EXPECT_FALSE(level.CurrentNetwork_Player);
        EXPECT_FALSE(drive.DrivingControls_Canvas->isShown());
        // The Persian text says that the host closed the room.
        EXPECT_EQ(shownToast(), "میزبان اتاق را بست!");
        EXPECT_TRUE(isVisible("create"));
        EXPECT_THAT(untidy(), IsEmpty());

        // Nothing has loaded another scene so far: the guest is still in the driving scene, on the
        // list of rooms, and it is the back button that leads to the garage.
        me.game.press(play::pointToTap("back"));
        me.game.runFor(1s);
        me.game.settle();
        EXPECT_EQ(world().sceneName(), sceneNames::legacyGarage);
        EXPECT_FALSE(SimpleUI::Instance);
    });
}

TEST(LegacyDriveNetwork, AfterAMatchHasBrokenUpTheNextOneHandsEachPlayerItsNewCar) {
    inOlderMatch(2, [](MatchPlayer& me) {
        me.enter("Dorna");
        // An empty tank is the car's own, and goes with it. Set before the host can have left.
        if (me.seat == 1) hub().fuel.FuelEnded = true;
        me.game.runFor(1s);
        // The two players reach the next match by different ways. The host reloads the driving
        // scene and opens a room, while the guest stays in its old scene, which therefore has to
        // replace the first car's references by itself.
        if (me.seat == 0) {
            hub().Gplay_LvlM_Script->Exit_MultiplayerMode();
            me.game.runFor(0.5s);
            me.game.load(sceneNames::legacyDriving);
            me.game.settle();
            me.until("the list of rooms", [] { return isVisible("create"); });
            me.game.press(play::pointToTap("create"));
            me.until("the lobby", [] { return isVisible("ready"); });
            me.game.press(play::pointToTap("ready"));
        } else {
            // The old room must be seen to close before the new one is looked for. Otherwise the
            // wait for a room to join could begin while the first match is still running.
            me.until("the room to close", [&] { return !me.room().isActive(); });
            me.until("the new room", [] { return isVisible("room1/join"); });
            me.game.press(play::pointToTap("room1/join"));
            // The ready button alone is not enough. The guest also needs its own player in the
            // room, as that is what the button acts on.
            me.until("the lobby", [&] { return me.room().localPlayer() && isVisible("ready"); });
            me.game.press(play::pointToTap("ready"));
        }
        me.until("the new cars", [&] { return me.room().objects<PlayerSync_NetworkData>().size() == 2; });
        me.game.runFor(1s);
        // Fetched only now, because the host has loaded the scene again since the start and an
        // earlier reference would be stale.
        const GameplayManager& drive = hub();
        const Vehicle& own = me.car(me.seat).carController;
        EXPECT_EQ(drive.CurrentPlayerCar.get(), &own.node());
        EXPECT_EQ(drive.Gplay_LvlM_Script->CurrentNetwork_Player.get(), &own);
        EXPECT_EQ(drive.Current_ChaseCamera->target(), &own);
        EXPECT_EQ(drive.Current_UIDashboard->vehicle.get(), &own);
        EXPECT_TRUE(drive.DrivingControls_Canvas->isShown());
        // This matters for the guest, who set the flag in the first match and never left the
        // scene. Left standing, it would give the new car an empty tank.
        EXPECT_FALSE(drive.fuel.FuelEnded);
        // Keeps both games in the room until both have finished checking. A player who ended first
        // would take its car away from the other.
        me.meet();
    });
}

TEST(LegacyDriveNetwork, AGuestLeavesThroughThePauseMenuAndTheHostDrivesOn) {
    inOlderMatch(2, [](MatchPlayer& me) {
        me.enter("Dorna");
        me.game.runFor(1s);
        if (me.seat == 1) {
            // The guest leaves out of a paused game, which is the harder case: time stands still
            // at that moment, and the garage must not inherit a time scale of 0.
            hub().PauseMenuManager(LegacyPauseCode::Pause);
            me.game.runFor(0.5s);
            hub().leaveToGarage();
            // Checked before another frame runs, so the network has to be shut down inside the
            // call and not by the later scene change.
            EXPECT_FALSE(hub().Gplay_LvlM_Script->CurrentNetworkManager) << "the room goes with the leave step";
            me.game.runFor(1s);
            me.game.settle();
            EXPECT_EQ(world().sceneName(), sceneNames::legacyGarage);
            EXPECT_FALSE(SimpleUI::Instance);
            EXPECT_EQ(world().timeScale, 1);
            // Pairs with the host's `meet` below. The host starts to wait for the car to go only
            // after the guest has reached the garage.
            me.meet();
            return;
        }
        me.meet();
        // One synchronised car is left once the guest's has been removed. The room must stay
        // active through this, in contrast to the host's leaving, which closes it.
        me.until("the guest's car to go", [&] { return me.room().objects<PlayerSync_NetworkData>().size() == 1; });
        EXPECT_TRUE(me.room().isActive());
        EXPECT_EQ(hub().CurrentPlayerCar.get(), &me.car(0).node());
    });
}

TEST(LegacyDriveNetwork, TheOlderDrivesLobbyFindsRoomsAndLeadsBackToTheOlderGarage) {
    LanGame lan({.game{.legacy = true}});
    EXPECT_EQ(world().sceneName(), sceneNames::legacyDriving);
    // A second room manager in the same process plays the other machine. It hosts, and the game
    // under test joins it, so both sides can be checked from one body.
    SimpleRoomManager& other = LanGame::addMachine();
    other.node().add<SimpleDiscovery>(LanSettings::load(), other);
    other.roomName = "Jomeh";
    other.hostRoom();
    // The first room found is listed as "room1", whatever its host called it.
    ASSERT_TRUE(comesTrue([] { return isVisible("room1"); }));
    lan.game.runFor(1s);
    EXPECT_THAT(untidy(), IsEmpty());
    lan.tap("room1/join");
    ASSERT_TRUE(comesTrue([&] { return LanGame::room().localPlayer() && isVisible("ready"); }));
    lan.tap("ready");
    // The host holds slot 0, so the joining player is in slot 1. The slot is tested for null
    // first, as it stays empty until the join has arrived. Reading `isReady` on the host's side
    // shows that the tap crossed the network.
    EXPECT_TRUE(comesTrue([&] { return other.playerInSlot(1) && other.playerInSlot(1)->isReady; }));
    lan.game.runFor(1s);
    EXPECT_THAT(untidy(), IsEmpty());

    // A room that breaks up before its match says so in the older toast.
    other.stop();
    // The list of rooms coming back is the sign that the game has noticed the host's stop. The
    // toast is read after that.
    ASSERT_TRUE(comesTrue([] { return isVisible("create"); }));
    lan.game.runFor(1s);
    EXPECT_EQ(shownToast(), "میزبان اتاق را بست!");
    lan.tap("back");
    lan.game.settle();
    EXPECT_EQ(world().sceneName(), sceneNames::legacyGarage);
    EXPECT_FALSE(SimpleUI::Instance);
    // Looked at last, so it covers the whole run: a join, a room that broke up and the way back
    // may not log a single error.
    EXPECT_THAT(lan.log.errors, IsEmpty());
}

}  // namespace
}  // namespace qv::test
