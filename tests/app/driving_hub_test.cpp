/*
 * Plays the driving scene through its hub: taps, keys and simulated time go in, and the car, the
 * wallet, the stored preferences, the sounds and the toasts are read back. A HubDrive made from
 * preference keys and a list of accessories starts a drive, and the tests then reach into the hub
 * or the car for states that taps would be slow to bring about. Reading a toast also takes it
 * away, so a test that cares about the next one empties the old one first. The fuel tests share
 * one sum: a tank of 40 litres, sold in five steps of 8.
 */
#include <gmock/gmock.h>

#include "app/hub_drive.h"
#include "driving/fuel/fuel_station_trigger.h"
#include "driving/fuel/rewarded_ads_game_manager.h"
#include "driving/hub/gplay_manager.h"
#include "engine/audio/speaker.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/ui/rect.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/sound_names.h"
#include "foundation/boot/scene_loading.h"
#include "foundation/car/car_db_input.h"
#include "foundation/keys.h"
#include "foundation/scene_names.h"
#include "foundation/texts.h"
#include "foundation/toast/notification_m.h"
#include "foundation/wallet/enc_val.h"
#include "play/playtest.h"
#include "play/targets.h"
#include "support/captured_log.h"
#include "support/last_effect.h"
#include "vehicle/fleet.h"
#include "vehicle/vehicle.h"

namespace qv::test {
namespace {

// Keys for a race of two laps. Without them a HubDrive starts an ordinary drive, where drift and
// reset are allowed and burnt fuel is saved.
const Keys race{{"GameMode", 3}, {"RaceingLevel_RaceID", "Race1"}, {"RaceingLevel_RaceLaps", 2}};

// Counts the speakers that play unmuted. The effects speaker is left out, so that a sound played
// there by the tap itself cannot change the count.
int soundsHeard() {
    return std::ranges::count_if(Speaker::allLive(), [](const Speaker* speaker) {
        return speaker->isPlaying() && !speaker->isMuted() && speaker != AudioManager::instance->Sfx_Source.get();
    });
}

TEST(DrivingHub, EveryMenuStopsTimeAndSoundUntilEscape) {
    HubDrive drive;
    // The repair menu is among the three below, and the hub turns down a repair of an undamaged
    // car.
    drive.car().damage.hit(DamageZone::Front, 20);
    drive.game.runFor(3s);
    const int heard = soundsHeard();
    // With nothing playing beforehand, the silence expected in the loop would prove nothing.
    ASSERT_GT(heard, 1);
    for (const char* button : {"controls/pause", "speedometer/fuel", "controls/repair"}) {
        SCOPED_TRACE(button);
        drive.tap(button);
        EXPECT_EQ(world().timeScale, 0);
        EXPECT_EQ(soundsHeard(), 0);
        drive.game.hold({Key::Escape}, 0s);
        drive.game.runFor(1s);
        EXPECT_EQ(world().timeScale, 1);
        EXPECT_EQ(soundsHeard(), heard);
    }

    // The scene is left with the pause menu still open, so no Escape gives time back. The change
    // of scene has to restore the scale of 1 and the music by itself.
    drive.tap("controls/pause");
    Scene_Loading::LoadSceneStatic(sceneNames::garage);
    drive.game.runFor(10s);
    EXPECT_EQ(world().sceneName(), sceneNames::garage);
    EXPECT_EQ(world().timeScale, 1);
    EXPECT_FALSE(AudioManager::instance->Music_Source->isMuted());
}

TEST(DrivingHub, AccessoryButtonsWorkTheCar) {
    HubDrive drive({}, {"Police_Siren", "DodzaRed", "CrabWalk", "CarDance"});
    drive.game.press(play::pointToTap("horn"));
    EXPECT_TRUE(drive.carDb().Horn_AudioSource->isPlaying());
    // The siren is judged by this same speaker, so anything left on it from the horn press must
    // stop first or the next check would pass without a siren.
    AudioManager::instance->Sfx_Source->stop();
    drive.tap("siren");
    EXPECT_TRUE(AudioManager::instance->Sfx_Source->isPlaying());

    // The smoke has gone off again by the time the tap is over, but its object stays and keeps the
    // red of the accessory.
    drive.tap("smoke", 0.5s);
    EXPECT_EQ(drive.carDb().CurrentDodza->look.color, Color(1, 0, 0, 1));
    EXPECT_FALSE(drive.carDb().IsCarDodzaActive);
    // Both buttons are toggles: the first pass turns them on and the second off. While on, the
    // rear left wheel can steer and its suspension target leaves the resting 0.5.
    for (const bool on : {true, false}) {
        drive.tap("crabWalk");
        drive.tap("dance");
        EXPECT_EQ(drive.car().wheels[RearLeft].canSteer, on);
        EXPECT_EQ(drive.car().wheels[RearLeft].targetPosition != 0.5f, on);
    }
}

TEST(DrivingHub, EachValveMovesItsOwnWheels) {
    using Wheels = std::vector<WheelIndex>;
    // The wheels that each valve has to move. One card has a valve for each axle, the other a
    // valve for each wheel.
    const std::map<const char*, std::map<std::string, Wheels>> panels{
        {"Penu_Simple", {{"front", {FrontLeft, FrontRight}}, {"rear", {RearLeft, RearRight}}}},
        {"Penu_Pro",
         {{"frontLeft", {FrontLeft}},
          {"frontRight", {FrontRight}},
          {"rearLeft", {RearLeft}},
          {"rearRight", {RearRight}}}},
    };
    for (const auto& [card, valves] : panels) {
        HubDrive drive({}, {card});
        drive.tap("pneumatic");
        EXPECT_THAT(untidy(), testing::IsEmpty());
        for (const auto& [name, wheels] : valves) {
            // The bar beside the valve ends full after "/up" and empty after "/down"; both ends
            // lie away from the normal distance, which the wheel check below relies on.
            for (const auto& [way, fill] : {std::pair{"/up", 1}, {"/down", 0}}) {
                SCOPED_TRACE(name + way);
                // Brings all wheels back to the normal distance, so that those moved by the valve
                // before are not counted against this one.
                drive.tap("level");
                drive.tap(name + way, 5s);
                EXPECT_EQ(play::findTarget(name + "/height/fill")->get<Image>()->fill(), fill);
                // A wheel may differ from normal exactly when the valve lists it. For "rearLeft"
                // the count is 1 for RearLeft and 0 for the other three, so a valve that also
                // moves a neighbour fails.
                for (const WheelIndex wheel : {FrontLeft, FrontRight, RearLeft, RearRight})
                    EXPECT_EQ(drive.carDb().GetPenumatic(wheel) != Wheel::normalDistance,
                              std::ranges::count(wheels, wheel) == 1);
            }
        }
    }
}

TEST(DrivingHub, OneSidePanelIsOpenAtATime) {
    HubDrive drive({}, {"Penu_Pro", "SoundSystem"});
    drive.tap("accessories1/music");
    drive.tap("mirror");
    EXPECT_FALSE(drive.hub().IsMusicPlayerActive);
    EXPECT_TRUE(drive.carDb().Car_LiveCamera->isEnabled());
    // The mirror has to take its camera down with it: hiding the panel alone would leave the
    // camera enabled.
    drive.tap("pneumatic");
    EXPECT_FALSE(drive.carDb().Car_LiveCamera->isEnabled());
    EXPECT_FALSE(play::findTarget("liveMirror"));
    EXPECT_TRUE(play::findTarget("pneumatic/active"));
}

TEST(DrivingHub, TheSidePanelsHangBelowWhatTheModeShowsAtTheTop) {
    const Keys testDrive{{"IsFreeDriveMode", 2}, {"FreeDrive_CarID", "Yuz"}};
    const struct {
        const char* mode;
        Keys keys;
        const char* lowest;  ///< Of what the mode shows at the top of the screen.
    } cases[] = {
        {"race", race, "raceState/readouts/laps"},
        {"parking",
         {{"GameMode", 4}, {"ParkingLevel_ID", "Park1"}, {"ParkingLevel_BronzeTime", 60.f}},
         "parkingState/list/cup2"},
        {"test drive", testDrive, "testDrive"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        HubDrive drive(c.keys);
        drive.game.runFor(4s);  // A level fills its panel as it starts.
        drive.tap("mirror");
        const Box top = play::findTarget(c.lowest)->get<Rect>()->screenBox();
        // An empty box overlaps nothing, so without this check a readout that was never laid out
        // would pass.
        ASSERT_GT(top.size().x, 0) << c.lowest;
        const Box mirror = play::findTarget("liveMirror")->get<Rect>()->screenBox();
        EXPECT_TRUE(top.overlap(mirror).isEmpty()) << "the mirror covers " << c.lowest;
    }
}

TEST(DrivingHub, ATestDriveRefusesARestart) {
    HubDrive drive({{"IsFreeDriveMode", 2}, {"FreeDrive_CarID", "Yuz"}});
    drive.tap("pause");
    drive.tap("RestartLevel");
    // The refusal is heard as the notification effect, and no scene load may have begun.
    EXPECT_EQ(lastEffect(), sfx::notification);
    EXPECT_FALSE(Scene_Loading::instance->isLoading()) << "a test drive is not started again";
}

TEST(DrivingHub, LevelsRefuseDriftAndResetAndDoNotSaveFuel) {
    HubDrive drive(race);
    drive.tap("drift");
    EXPECT_EQ(drive.takeToast(), texts::noDriftInLevels);
    EXPECT_EQ(fleet().preset, HandlingPreset::Normal);
    drive.tap("reset");
    EXPECT_EQ(drive.takeToast(), texts::resetDisabled);
    // Both halves are needed: the tank in the car must really fall below 40 for the unchanged 40
    // in the preferences to show that a level does not save.
    drive.game.runFor(3s);
    EXPECT_LT(drive.car().engine.fuelTank, 40);
    EXPECT_EQ(prefs().get(keys::carFuel(copy)), 40);

    // The reference becomes empty once its vehicle is destroyed. In an ordinary drive a fallen car
    // is put back on the road, but in a level the scene is loaded again, so the old car must be
    // gone and a new one must stand there.
    const Ref<Vehicle> fallen = drive.car();
    fallen->placeAt({{0, -90, 0}});
    drive.game.runFor(10s);
    EXPECT_FALSE(fallen);
    EXPECT_EQ(drive.car().wheelsOnGround(), 4) << "the level starts again";
}

TEST(DrivingHub, DriftModeLastsOneDrive) {
    HubDrive drive;
    // Ends with drift on, so that the restart below has something to undo.
    for (const bool on : {true, false, true}) {
        drive.tap("drift");
        EXPECT_EQ(drive.takeToast(), on ? texts::driftOn : texts::driftOff);
        EXPECT_EQ(fleet().preset == HandlingPreset::Drift, on);
    }
    drive.tap("pause");
    drive.tap("RestartLevel");
    drive.game.runFor(10s);
    EXPECT_EQ(fleet().preset, HandlingPreset::Normal);
}

TEST(DrivingHub, LocalNetworkPlayGoesThroughTheNetwork) {
    // Stands in for the network and writes down what the hub asks of it, in order, in one string.
    // It does nothing else, so any effect seen in the scene would come from the hub itself.
    struct Room : Component, NetworkDrive {
        std::string calls;
        bool isHostingRoom() const override { return false; }
        void CmdPlayHorn() override { calls += "horn "; }
        void CmdSetDodza(bool state, int color) override { calls += fmt::format("smoke:{:d}:{} ", state, color); }
        void DisconnectFromGame() override { calls += "disconnect "; }
        Routine LeaveAndReturnToMenu() override { co_return void(calls += "leave"); }
    };
    HubDrive drive({}, {"DodzaBlue"});
    // The scene has been loaded as an ordinary drive by now; the mode and the network are put in
    // place before the first tap.
    prefs().set(keys::gameMode, GameMode::Multiplayer);
    Room& room = world().scene().add<Room>();
    drive.hub().network = room;
    // The pause menu is opened twice because both ways out of the drive are tried from it.
    for (const char* button : {"horn", "smoke", "pause", "Lobby", "pause", "Garage"}) drive.tap(button);
    drive.game.runFor(10s);
    // Ten seconds would be enough for a load. The scene stays because leaving is handed to the
    // network, and this one loads nothing.
    ASSERT_EQ(world().sceneName(), sceneNames::driving);
    EXPECT_EQ(room.calls, "horn smoke:1:2 smoke:0:2 disconnect leave");
    EXPECT_FALSE(drive.carDb().CurrentDodza);
}

TEST(Fuel, IsSoldByTheWholeStepsThatTheTankLacks) {
    // The slider counts steps of 8 litres and cannot go below the whole steps already in the tank.
    // With 20 litres that is 2, so a slider at 1 still reads "2/5" and costs nothing, while at 4
    // it buys 2 steps at 120 each, which is 240. With 7.99 litres not one step is full yet.
    const struct {
        float litres, slider;
        const char* count;
        int price;
    } cases[] = {{40, 5, "5/5", 0}, {20, 1, "2/5", 0}, {7.99f, 0, "0/5", 0}, {20, 4, "4/5", 240}};
    HubDrive drive;
    GPlay_Manager& hub = drive.hub();
    drive.tap("fuel");
    for (const auto& c : cases) {
        drive.car().engine.fuelTank = c.litres;
        hub.CarFuelMenu_Manager(FuelCommand::Refresh);
        hub.carFuel.ListOfCarFuel_Data[0].Slider->setValue(c.slider);
        EXPECT_EQ(hub.carFuel.FuelCount_Txt->text(), c.count);
        EXPECT_EQ(hub.carFuel.FuelFull_Price, c.price);
    }
    // Pays for the last case above, whose slider is still at 4.
    for (int tap = 0; tap < 2; ++tap) drive.game.press(play::pointToTap("pay"));
    EXPECT_EQ(EncVal::GeVal(), EncVal::firstRunGrant - 240) << "a double tap pays once";
    // Paying fills the tank up to the chosen step, 4 * 8 = 32, and does not add two steps to the
    // 20 litres that were there.
    EXPECT_EQ(prefs().get(keys::carFuel(copy)), 32);
}

TEST(Fuel, OneWatcherSavesWhatIsBurntAndWarnsOnce) {
    // The saved amount is far more than the tank holds; the range checked below shows that it does
    // not survive.
    HubDrive drive({{"CarFuelGonjeshk0", 1e9f}});
    // Any of these repeated commands could start another watcher beside the first, and a second
    // one would show as a second warning below.
    for (const FuelCommand again : {FuelCommand::SetUp, FuelCommand::FillTank, FuelCommand::SetUp}) {
        drive.hub().CarFuelMenu_Manager(again);
        drive.game.runFor(0.3s);
    }
    drive.game.runFor(5s);
    EXPECT_THAT(prefs().get(keys::carFuel(copy)), testing::AllOf(testing::Gt(39), testing::Lt(40)));
    drive.car().engine.fuelTank = 0;
    int warnings = 0;
    // The toast is taken in each frame, so one warning is counted once however long it would have
    // stayed.
    for (int frame = 0; frame < 180; ++frame) {
        drive.game.runFrame();
        warnings += drive.takeToast() == texts::tankRanDry;
    }
    EXPECT_EQ(warnings, 1);
    // The dry tank has stopped the engine, so the throttle asks for a start first, and the attempt
    // to start then names the real cause.
    drive.game.hold({Key::Up}, 0.2s);
    EXPECT_EQ(drive.takeToast(), texts::startTheCar);
    drive.tap("engine");
    EXPECT_EQ(drive.takeToast(), texts::outOfFuel);
}

TEST(Fuel, PacksAndTestDrivesLeaveTheSavedTankAlone) {
    const Keys cases[] = {
        {{"UnlimitedTimer_FuelPack_H2", "12/31/2099 00:00:00"},
         {"UnlimitedTimer_RepairPack_H1", "12/31/2099 00:00:00"}},
        {{"IsFreeDriveMode", 2}, {"FreeDrive_CarID", "Gonjeshk"}},
    };
    // Copied, not referenced, because the empty saved tank is added to the keys of both cases.
    for (Keys keys : cases) {
        const bool hasPacks = !keys.contains("IsFreeDriveMode");
        keys["CarFuelGonjeshk0"] = 0.f;
        HubDrive drive(keys);
        drive.car().damage.hit(DamageZone::Front, 20);
        drive.game.runFor(3s);
        // Exactly 40 after three seconds: the drive begins full despite the saved 0, and nothing
        // is burnt.
        EXPECT_EQ(drive.car().engine.fuelTank, 40);
        EXPECT_EQ(drive.hub().carFuel.CarFuelBtn->isShown(), !hasPacks);
        EXPECT_EQ(drive.car().damage.isRepaired(), hasPacks);
        // Leaving the drive is a further chance to write the full tank over the saved 0.
        drive.hub().MobilePauseAppsBtn_Action(apps::garage);
        drive.game.runFor(10s);
        EXPECT_EQ(prefs().get(keys::carFuel(copy)), 0);
    }
}

TEST(Fuel, AStationServesACarWhoseEngineIsOff) {
    HubDrive drive({{"CarFuelGonjeshk0", 10.f}});
    const Pose road = drive.car().node().worldPose();
    // Keeps x and z and drops the height, so the car can be set down just above the ground.
    const Vec3 forecourt = world().find<FuelStation_Trigger>()->node().worldPosition() * Vec3(1, 0, 1);
    drive.car().placeAt({forecourt + Vec3(0, 0.3f, 0), facing(axis::right)});
    // The reminder comes at once and then again within three seconds while the engine runs on the
    // forecourt.
    for (const Seconds pause : {0.2s, 3.0s}) {
        drive.game.runFor(pause);
        EXPECT_EQ(drive.takeToast(), texts::switchOffToRefuel);
    }
    drive.tap("engine");
    drive.tap("fuelMenu/panel/close");
    EXPECT_FALSE(drive.hub().carFuel.InFuelStationMenu) << "it does not open again by itself";
    // Starting the engine and switching it off again is what brings the closed menu back.
    drive.tap("engine");
    drive.tap("engine");
    EXPECT_THAT(untidy(), testing::IsEmpty());
    // The slider fills towards the left, so a drag of 300 that way takes it to the last step.
    const Vec2 slider = play::pointToDrag("station/steps");
    drive.game.drag(slider, slider - Vec2(300, 0));
    drive.tap("pay");
    // Ten litres hold one whole step, so four are sold, at the station's price of 70 each. The
    // engine starts again with the payment, hence the tolerance on the tank below.
    EXPECT_EQ(EncVal::GeVal(), EncVal::firstRunGrant - 4 * 70);
    EXPECT_NEAR(drive.car().engine.fuelTank, 40, 0.1f);
    EXPECT_TRUE(drive.car().engine.engineRunning);

    // Away from the station the reminder must stay silent for longer than the three seconds in
    // which it came back before.
    drive.car().placeAt(road);
    drive.takeToast();
    drive.game.runFor(3.2s);
    EXPECT_TRUE(drive.takeToast().empty());
}

TEST(Upkeep, ARefusalSaysWhyAndTakesNothing) {
    const auto tapPay = [](HubDrive& drive) { drive.tap("pay"); };
    // From 20 litres to the full five steps is 3 steps at 120, far beyond the 10 coins of its
    // case.
    const auto stepsToFull = [](HubDrive& drive) {
        drive.car().engine.fuelTank = 20;
        drive.tap("fuel");
        drive.hub().carFuel.ListOfCarFuel_Data[0].Slider->setValue(5);
    };
    const struct {
        const char* what;
        Keys keys;
        bool damaged;
        // The first brings the hub to the point of refusal and may be empty; the second is the
        // step that gets refused.
        std::function<void(HubDrive&)> before, act;
        Shaped toast;
    } cases[] = {
        {"repairing a car with no damage",
         {},
         false,
         {},
         [](HubDrive& drive) { drive.hub().CarRepairMenu_Manager(RepairCommand::Pay); },
         texts::noRepairNeeded},
        {"an advert for a car with no damage",
         {},
         false,
         {},
         [](HubDrive& drive) { drive.hub().CarRepairMenu_Manager(RepairCommand::Advert); },
         texts::noRepairNeeded},
        {"a repair without the coins",
         {{"envalR", 10.f}},
         true,
         [](HubDrive& drive) { drive.tap("controls/repair"); },
         tapPay,
         texts::tooFewCoins},
        {"fuel without an amount",
         {},
         false,
         [](HubDrive& drive) { drive.tap("fuel"); },
         tapPay,
         texts::chooseFuelAmount},
        {"fuel without the coins", {{"envalR", 10.f}}, false, stepsToFull, tapPay, texts::tooFewCoins},
        {"fuel with a pack",
         {{"UnlimitedTimer_FuelPack_H1", "12/31/2099 00:00:00"}},
         false,
         {},
         [](HubDrive& drive) { drive.hub().FuelOpenMenu_Manager(FuelMode::Roadside); },
         texts::fuelIsUnlimited},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HubDrive drive(c.keys);
        if (c.damaged) drive.car().damage.hit(DamageZone::Front, 20);
        drive.game.runFor(0.5s);
        if (c.before) c.before(drive);
        // Clears whatever the preparation has shown, so that the toast compared below comes from
        // the refused step.
        drive.takeToast();
        const float coins = EncVal::GeVal(), litres = drive.car().engine.fuelTank;
        c.act(drive);
        drive.game.runFor(1s);
        EXPECT_EQ(drive.takeToast(), c.toast);
        EXPECT_EQ(EncVal::GeVal(), coins);
        EXPECT_LE(drive.car().engine.fuelTank, litres) << "the engine burns, but nothing is added";
        EXPECT_EQ(drive.car().damage.isRepaired(), !c.damaged);
        // A refused advert must not leave a reward waiting to be handed out.
        EXPECT_THAT(drive.hub().RewardedAdsGame_Script->CurrentRiward_ID, testing::IsEmpty());
    }
}

TEST(PositionReset, StandsTheCarAtItsLastResetPoint) {
    HubDrive drive;
    // The car has not driven yet, so this pose stays its last reset point throughout the test.
    const Pose start = drive.car().node().worldPose();
    const auto expectBackAtStart = [&] {
        drive.game.runFor(2s);
        EXPECT_LT(glm::distance(drive.car().node().worldPosition(), start.position), 0.3f);
        // A dot product above 0.999 allows a turn of about two and a half degrees.
        EXPECT_GT(glm::dot(drive.car().node().forward(), start.rotation * axis::forward), 0.999f);
        EXPECT_EQ(drive.car().wheelsOnGround(), 4);
        EXPECT_FALSE(drive.hub().positionReset.RP_BlackScreenGroup->node().isShown());
        EXPECT_FALSE(drive.hub().positionReset.ResetPosition_btn->isUsable());
    };
    drive.car().placeAt({start.position + Vec3(1, 3, 1), fromEuler({20, 70, 180})});
    drive.tap("reset");
    expectBackAtStart();
    // A fall resets the car without a tap, and does so even while the button is still unusable
    // after the reset before.
    drive.car().placeAt({{0, -20, 0}});
    expectBackAtStart();
    // With the two seconds inside the helper this makes 6.5 since the car fell, by which time the
    // button is usable again.
    drive.game.runFor(4.5s);
    EXPECT_TRUE(drive.hub().positionReset.ResetPosition_btn->isUsable());
    drive.car().placeAt({start.position + Vec3(-2, 1, 3), fromEuler({0, -40, 90})});
    drive.hub().ResetPositionBtn();
    expectBackAtStart();
}

}  // namespace
}  // namespace qv::test
