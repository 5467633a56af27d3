// The keys of the drive's table in README.md, each pressed in both drives, do what the table says they do.
#include <gmock/gmock.h>

#include "driving/hub/drive_hub.h"
#include "driving/hub/gplay_manager.h"
#include "engine/audio/speaker.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/car/car_db_input.h"
#include "foundation/keys.h"
#include "foundation/scene_names.h"
#include "legacy/driving/gameplay_manager.h"
#include "play/playtest.h"
#include "play/targets.h"
#include "support/captured_log.h"
#include "support/owned_car.h"
#include "vehicle/camera/chase_camera.h"
#include "vehicle/fleet.h"
#include "vehicle/vehicle.h"

namespace qv::test {
namespace {

/// Free drive in the older drive or the newer one.
struct AnyDrive {
    // `setUp` runs after the car and the mode are saved but before the scene loads, so the drive
    // starts with whatever it stores. Left out, it is an empty function and is skipped.
    explicit AnyDrive(bool legacy, const std::function<void()>& setUp = {}) : game({.game{.legacy = legacy}}) {
        game.start();
        game.settle();
        ownCar("Gonjeshk");
        prefs().set(keys::gameMode, GameMode::FreeDrive);
        if (setUp) setUp();
        game.load(legacy ? sceneNames::legacyDriving : sceneNames::driving);
        game.settle();
        game.runFor(0.5s);
    }

    // The two drives have different hub classes with a common base, so the helpers below work on
    // either without asking which one is running.
    DriveHub& hub() const {
        if (game.isLegacy()) return *world().find<GameplayManager>();
        return *world().find<GPlay_Manager>();
    }
    Vehicle& car() const { return *hub().playerCar()->get<Vehicle>(); }
    CarDB_Input& carDb() const { return *hub().playerCar()->get<CarDB_Input>(); }
    ChaseCamera& camera() const { return *world().find<ChaseCamera>(); }
    // The key goes down and up at once; the half second afterwards gives the drive time to act on
    // it.
    void press(Key key) {
        game.hold({key}, 0s);
        game.runFor(0.5s);
    }
    /// Holds the key down for a while and reads what `reading` sees before it is let go.
    template <class Reading>
    auto whileHeld(Key key, Reading reading) {
        // The reading has to happen between the two events. The half second after the release lets
        // the control return to rest, so a caller can test that straight away.
        input().inject(KeyEvent{key, true});
        game.runFor(0.5s);
        auto seen = reading();
        input().inject(KeyEvent{key, false});
        game.runFor(0.5s);
        return seen;
    }

    // Declared before `game`, so it is constructed first and destroyed last, and it covers the
    // game's whole life.
    CapturedLog log;
    play::Playtest game;
};

// False stands for the newer drive and true for the older one, as in the constructor of
// `AnyDrive`.
const std::vector<bool> bothDrives{false, true};

// A missing target counts as not shown, and one that exists must also have a visible part.
bool shows(const std::string& target) {
    return play::findTarget(target) && !play::visibleParts(target).empty();
}

const char* nameOf(bool legacy) {
    return legacy ? "older drive" : "newer drive";
}

TEST(DriveKeys, EachKeyThatPressesAButtonWorksInBothDrives) {
    struct Case {
        const char* what;
        std::vector<Key> keys;
        // Must be false before the keys are pressed and true afterwards, so it has to describe a
        // state that lasts beyond the half second in `press`.
        std::function<bool(AnyDrive&)> done;
    };
    const std::vector<Case> cases{
        {"horn", {Key::H}, [](AnyDrive& d) { return d.carDb().Horn_AudioSource->isPlaying(); }},
        {"live mirror", {Key::M}, [](AnyDrive& d) { return d.carDb().Car_LiveCamera->isEnabled(); }},
        {"engine off", {Key::I}, [](AnyDrive& d) { return !d.car().engine.engineRunning; }},
        {"head lights", {Key::L}, [](AnyDrive& d) { return d.car().lights.anyOn(); }},
        {"left indicator", {Key::Z}, [](AnyDrive& d) { return d.car().lights.indicatorsOn == Indicators::Left; }},
        {"right indicator", {Key::X}, [](AnyDrive& d) { return d.car().lights.indicatorsOn == Indicators::Right; }},
        {"both indicators", {Key::V}, [](AnyDrive& d) { return d.car().lights.indicatorsOn == Indicators::All; }},
        {"fog lights, once the lights are on",
         {Key::L, Key::K},
         [](AnyDrive& d) { return d.car().lights.fogLightsOn != FogLights::Off; }},
        {"next camera view", {Key::C}, [](AnyDrive& d) { return d.camera().view != ChaseCamera::View::Chase; }},
        {"drift mode", {Key::G}, [](AnyDrive&) { return fleet().preset == HandlingPreset::Drift; }},
        {"pause with Escape", {Key::Escape}, [](AnyDrive&) { return world().timeScale == 0; }},
        {"pause with P", {Key::P}, [](AnyDrive&) { return world().timeScale == 0; }},
        {"fuel, once the engine is off",
         {Key::I, Key::F},
         [](AnyDrive& d) { return shows(d.game.isLegacy() ? "fuelEndMenu" : "fuelMenu"); }},
        {"repair", {Key::T}, [](AnyDrive&) { return shows("repairMenu"); }},
        {"horn on the pad", {Key::PadB}, [](AnyDrive& d) { return d.carDb().Horn_AudioSource->isPlaying(); }},
        {"engine off on the pad", {Key::PadDown}, [](AnyDrive& d) { return !d.car().engine.engineRunning; }},
        {"head lights on the pad", {Key::PadUp}, [](AnyDrive& d) { return d.car().lights.anyOn(); }},
        {"left indicator on the pad",
         {Key::PadLeft},
         [](AnyDrive& d) { return d.car().lights.indicatorsOn == Indicators::Left; }},
        {"right indicator on the pad",
         {Key::PadRight},
         [](AnyDrive& d) { return d.car().lights.indicatorsOn == Indicators::Right; }},
        {"next camera view on the pad",
         {Key::PadY},
         [](AnyDrive& d) { return d.camera().view != ChaseCamera::View::Chase; }},
        {"pause on the pad", {Key::PadStart}, [](AnyDrive&) { return world().timeScale == 0; }},
    };
    for (const bool legacy : bothDrives) {
        for (const Case& c : cases) {
            SCOPED_TRACE(fmt::format("{} in the {}", c.what, nameOf(legacy)));
            // A new drive for each case, because many of these keys are switches and would leave
            // the lights, the engine or the pause changed for the next one.
            AnyDrive drive(legacy);
            // Done in all cases so that they share one routine, though damage concerns the repair
            // menu.
            drive.car().damage.hit(DamageZone::Front, 20);
            drive.game.runFor(3s);
            // Without this a state that was already on would pass as the work of the key.
            ASSERT_FALSE(c.done(drive));
            for (const Key key : c.keys) drive.press(key);
            EXPECT_TRUE(c.done(drive));
        }
    }
}

TEST(DriveKeys, PauseKeysAlsoResumeTheDrive) {
    for (const bool legacy : bothDrives) {
        for (const Key key : {Key::Escape, Key::P}) {
            SCOPED_TRACE(nameOf(legacy));
            AnyDrive drive(legacy);
            drive.press(key);
            ASSERT_EQ(world().timeScale, 0);
            // The world's time stands still now, so this also shows that keys are still handled
            // during a pause. The scale must return to exactly 1.
            drive.press(key);
            EXPECT_EQ(world().timeScale, 1);
        }
    }
}

TEST(DriveKeys, ROrBackOnThePadTakesTheCarBackToTheRoadInBothDrives) {
    // Only the first entry spells out its type; the braces after it are converted to the same
    // pair.
    for (const auto& [legacy, key] :
         {std::pair{false, Key::R}, {false, Key::PadBack}, {true, Key::R}, {true, Key::PadBack}}) {
        SCOPED_TRACE(fmt::format("{}, {}", nameOf(legacy), key == Key::R ? "R" : "Back"));
        AnyDrive drive(legacy);
        // Kept as a reference, so the distances below use the point's position at that moment.
        const Node& point = *drive.carDb().ResetPos_Location;
        const Vec3 start = drive.car().node().worldPosition();
        // Drops the car on its roof from 6 units up, 40 away along both ground axes, which is
        // about 57 units from where it stood.
        drive.car().placeAt({start + Vec3(40, 6, 40), fromEuler({0, 0, 180})});
        drive.game.runFor(1s);
        // Makes sure the car really is far from the point, or the check after the key would prove
        // nothing.
        ASSERT_GT(glm::distance(drive.car().node().worldPosition(), point.worldPosition()), 30);
        drive.press(key);
        drive.game.runFor(2s);
        EXPECT_LT(glm::distance(drive.car().node().worldPosition(), point.worldPosition()), 3);
        // An upturned car has about -1 here and a level one 1; above 0.9 the tilt is less than 26
        // degrees.
        EXPECT_GT(drive.car().node().up().y, 0.9f);
    }
}

TEST(DriveKeys, TheCarsOwnKeysWorkItWhileHeldInBothDrives) {
    struct Case {
        Key key;
        std::function<bool(AnyDrive&)> held;
    };
    // Pedals, handbrake and boost must reach their full value within the half second. Steering
    // needs only to pass half, with the sign giving the side: negative is left. B turns the
    // camera's glance to 180 degrees.
    const std::vector<Case> cases{
        {Key::Up, [](AnyDrive& d) { return d.car().input.throttle == 1; }},
        {Key::W, [](AnyDrive& d) { return d.car().input.throttle == 1; }},
        {Key::Down, [](AnyDrive& d) { return d.car().input.brake == 1; }},
        {Key::S, [](AnyDrive& d) { return d.car().input.brake == 1; }},
        {Key::Left, [](AnyDrive& d) { return d.car().input.steer < -0.5f; }},
        {Key::A, [](AnyDrive& d) { return d.car().input.steer < -0.5f; }},
        {Key::Right, [](AnyDrive& d) { return d.car().input.steer > 0.5f; }},
        {Key::D, [](AnyDrive& d) { return d.car().input.steer > 0.5f; }},
        {Key::Space, [](AnyDrive& d) { return d.car().input.handbrake == 1; }},
        {Key::Shift, [](AnyDrive& d) { return d.car().input.boost == 1; }},
        {Key::N, [](AnyDrive& d) { return d.car().input.boost == 1; }},
        {Key::B, [](AnyDrive& d) { return d.camera().glance == 180; }},
        {Key::PadA, [](AnyDrive& d) { return d.car().input.handbrake == 1; }},
        {Key::PadX, [](AnyDrive& d) { return d.car().input.boost == 1; }},
    };
    for (const bool legacy : bothDrives) {
        // One drive serves all the keys here, unlike the test of the buttons, as each key is let
        // go before the next.
        AnyDrive drive(legacy);
        for (const Case& c : cases) {
            SCOPED_TRACE(fmt::format("key {} in the {}", static_cast<int>(c.key), nameOf(legacy)));
            EXPECT_TRUE(drive.whileHeld(c.key, [&] { return c.held(drive); }));
            // Read half a second after the release. It also guards the next case, which could
            // otherwise pass on a control that stayed on.
            EXPECT_FALSE(c.held(drive));
        }
    }
}

TEST(DriveKeys, TheDigitsWorkTheFittedAccessoriesInBothDrives) {
    // The position in this list is the station, counted from 0, and the digit that works it is one
    // higher: CrabWalk is at station 4 and answers to 5.
    const std::vector<const char*> cards{"SoundSystem", "Police_Siren", "Penu_Simple",
                                         "CarDance",    "CrabWalk",     "DodzaRed"};
    // Handed to `AnyDrive` as its `setUp`, so the cards are in place before the car is loaded.
    const auto fit = [&cards] {
        prefs().set(keys::maxStation, 8);
        for (int station = 0; station < std::ssize(cards); ++station) {
            prefs().set(keys::stationFilled({"Gonjeshk", 0}, station), Flag::Yes);
            prefs().set(keys::installedCard({"Gonjeshk", 0}, station), cards[station]);
        }
    };
    // The two hubs have different names for the same flag, so the caller passes a member pointer
    // for each and the running drive decides which is read.
    const auto hubFlag = [](AnyDrive& d, bool GPlay_Manager::*newer, bool GameplayManager::*older) {
        if (d.game.isLegacy()) return world().find<GameplayManager>()->*older;
        return world().find<GPlay_Manager>()->*newer;
    };
    for (const bool legacy : bothDrives) {
        SCOPED_TRACE(nameOf(legacy));
        // The accessories are tried one after another in the same drive, so what one switches on
        // is still there for the next.
        AnyDrive drive(legacy, fit);
        drive.press(Key::Digit1);
        EXPECT_TRUE(hubFlag(drive, &GPlay_Manager::IsMusicPlayerActive, &GameplayManager::IsMusicPlayerMenuActive));
        // Silences whatever the first digit set off, so that a sound heard after the next key
        // comes from the siren.
        AudioManager::instance->Sfx_Source->stop();
        drive.press(Key::Digit2);
        EXPECT_TRUE(AudioManager::instance->Sfx_Source->isPlaying());
        drive.press(Key::Digit3);
        EXPECT_TRUE(hubFlag(drive, &GPlay_Manager::IsPenumaticActive, &GameplayManager::IsPenuMenuActive));
        drive.press(Key::Digit4);
        // The dance moves the target of the wheel's spring away from 0.5, in whichever direction
        // it happens to be going.
        EXPECT_NE(drive.car().wheels[RearLeft].targetPosition, 0.5f);
        drive.press(Key::Digit5);
        // Crab walk shows in a rear wheel that can now steer.
        EXPECT_TRUE(drive.car().wheels[RearLeft].canSteer);
        // The last accessory works only while its key is down, so it is read during the hold and
        // again after the release.
        EXPECT_TRUE(drive.whileHeld(Key::Digit6, [&] { return drive.carDb().IsCarDodzaActive; }));
        EXPECT_FALSE(drive.carDb().IsCarDodzaActive);
    }
}

TEST(DriveKeys, WithManualGearsEAndQOrTheShouldersShiftIntoReverseAndBackInBothDrives) {
    for (const bool legacy : bothDrives) {
        SCOPED_TRACE(nameOf(legacy));
        // Mode 1 has to be saved before the drive loads; the first assertion confirms that it
        // turned the automatic gearbox off.
        AnyDrive drive(legacy, [] { prefs().set(keys::gearMode, 1); });
        // A reference, so the comparisons below see the gearbox as it is after each shift.
        const Gearbox& gearbox = drive.car().gearbox;
        ASSERT_FALSE(gearbox.automaticGear);
        // Gears count from 0 and the direction is 1 forwards or -1 in reverse, so this is the
        // lowest forward gear.
        ASSERT_EQ(std::pair(gearbox.gear, gearbox.direction), std::pair(0, 1));
        drive.press(Key::E);
        EXPECT_EQ(std::pair(gearbox.gear, gearbox.direction), std::pair(1, 1));
        // Two steps down: from (1, 1) to (0, 1), and then from the lowest forward gear into
        // reverse, (0, -1).
        drive.press(Key::Q);
        drive.press(Key::Q);
        EXPECT_EQ(std::pair(gearbox.gear, gearbox.direction), std::pair(0, -1));
        // The same way back on the pad: the first press leaves reverse for (0, 1) and the second
        // reaches (1, 1).
        drive.press(Key::PadRightShoulder);
        drive.press(Key::PadRightShoulder);
        EXPECT_EQ(std::pair(gearbox.gear, gearbox.direction), std::pair(1, 1));
        drive.press(Key::PadLeftShoulder);
        EXPECT_EQ(std::pair(gearbox.gear, gearbox.direction), std::pair(0, 1));
    }
}

}  // namespace
}  // namespace qv::test
