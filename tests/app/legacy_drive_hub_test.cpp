// The older drive's hub on the real scene: the free-drive start, the test drive, the pause menu's commands, drift mode,
// the traffic setting and the fog-light refusal.
#include <gmock/gmock.h>

#include "app/hub_drive.h"
#include "app/legacy_game.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "foundation/car/car_db_input.h"
#include "foundation/keys.h"
#include "foundation/levels/hand_off.h"
#include "foundation/scene_names.h"
#include "foundation/texts.h"
#include "legacy/driving/drive_texts.h"
#include "legacy/driving/game_animation_manager.h"
#include "legacy/driving/game_setting_menu.h"
#include "legacy/driving/gameplay_level_manager.h"
#include "legacy/driving/gameplay_manager.h"
#include "legacy/menu/legacy_keys.h"
#include "legacy/menu/notification_manager.h"
#include "play/playtest.h"
#include "play/targets.h"
#include "support/captured_log.h"
#include "support/owned_car.h"
#include "support/table_slides.h"
#include "vehicle/dashboard/dashboard_inputs.h"
#include "vehicle/fleet.h"
#include "vehicle/vehicle.h"

namespace qv::test {
namespace {

namespace lk = keys::legacy;
using Code = LegacyPauseCode;

// Counts lines, not hits: a line that holds `text` twice still adds one. An empty `text` is found
// in any line, so callers must pass real words or links.
int countLines(const CapturedLog& log, std::string_view text) {
    return static_cast<int>(std::ranges::count_if(
        log.lines, [text](const std::string& line) { return line.find(text) != std::string::npos; }));
}

/// The older game, booted into free drive unless `setUp` says otherwise.
struct OlderDrive {
    // The order matters. The car and the default mode are written first, `setUp` runs next, and
    // only then is the driving scene loaded, so what `setUp` writes is in place when the scene
    // starts. Preferences set after construction reach only code that reads them again later.
    explicit OlderDrive(const std::function<void()>& setUp = {}) : game({.game{.legacy = true}}) {
        game.start();
        game.settle();
        ownCar("Gonjeshk");
        // Written before `setUp` so that a hand-over can replace it: `handOverParking` sets the
        // mode to Parking, and that value is the one the scene loads with.
        prefs().set(keys::gameMode, GameMode::FreeDrive);
        if (setUp) setUp();
        game.load(sceneNames::legacyDriving);
        game.settle();
        game.runFor(0.5s);
    }

    // Looks the manager up anew on each call and dereferences the result, so it may be called only
    // while a scene that has a GameplayManager is loaded. A reference kept from it must not be
    // used once the scene has changed.
    GameplayManager& hub() const { return *world().find<GameplayManager>(); }
    Vehicle& car() const { return *hub().CurrentPlayerCar->get<Vehicle>(); }
    /// The toast on the screen and its colour, which it then takes away; empty when there is none.
    std::pair<std::string, Color> takeToast() const {
        // Held by reference, so that clearing it below clears the manager's own field and not a
        // local copy.
        Ref<Node>& toast = hub().NotificationManager_Script->Current_Notification;
        if (!toast) return {};
        const Label* label = toast->findBelow<Label>();
        // Text and colour are copied out before the toast is destroyed, because the label sits
        // below the toast's node.
        std::pair<std::string, Color> shown{label->text(), label->color()};
        toast->destroy();
        // With the field emptied, a second call returns an empty text until another toast has been
        // shown. Tests that press a button twice rely on this to tell the two messages apart.
        toast = {};
        return shown;
    }

    // Declared before `game`, so it is constructed first and destroyed last. That way it is there
    // for the boot in the constructor and for the shutdown; swapping the two members would lose
    // those lines.
    CapturedLog log;
    play::Playtest game;
};

TEST(LegacyDriveHub, AFreeDriveFitsTheOwnCarsCardsAndATestDriveShowsTheShopCarInItsFactoryLookWithItsClock) {
    const auto fitDance = [] {
        prefs().set(keys::maxStation, 8);
        prefs().set(keys::stationFilled({"Gonjeshk", 0}, 0), Flag::Yes);
        prefs().set(keys::installedCard({"Gonjeshk", 0}, 0), "CarDance");
        // Leaves a stale "on" value behind, the same 2 that the drift button stores, so that the
        // check for a cleared key has something to clear.
        prefs().set(lk::driftMode, 2);
    };
    {
        // The inner braces end this game before the next one boots. Both are reached through the
        // same free functions, such as `world()` and `prefs()`, so the two must not overlap.
        OlderDrive drive(fitDance);
        EXPECT_EQ(drive.hub().CurrentPlayerCar->get<CarDB_Input>()->Car_ID, "Gonjeshk");
        EXPECT_TRUE(drive.car().features.useCarDance);
        EXPECT_TRUE(drive.car().engine.engineRunning);
        EXPECT_FALSE(drive.hub().FreeDrive_Timer->isShown());
        EXPECT_FALSE(prefs().has(lk::driftMode)) << "each free drive starts without drift";
        EXPECT_EQ(fleet().preset, HandlingPreset::Normal);
    }
    // The dance card stays fitted to Gonjeshk here too. If the hub read the owned car's cards for
    // the car on trial, Shotor would wrongly get the dance, and the check on `useCarDance` would
    // fail.
    OlderDrive drive([&] {
        fitDance();
        prefs().set(keys::isTestDrive, Flag::Yes);
        prefs().set(keys::testDriveCar, "Shotor");
    });
    EXPECT_EQ(drive.hub().CurrentPlayerCar->get<CarDB_Input>()->Car_ID, "Shotor");
    EXPECT_FALSE(drive.car().features.useCarDance);
    EXPECT_TRUE(drive.hub().FreeDrive_Timer->isShown());
    // The tolerance admits 178 to 180 seconds, as a little time has passed since the load. The
    // text below is stricter: 178.5 seconds is 2 x 60 + 58.5 and shows as 02:58, while a full 180
    // would show as 03:00 and not match.
    EXPECT_NEAR(drive.hub().current_FreeDrive_Timer, 179, 1);
    EXPECT_THAT(drive.hub().FreeDrive_TimerTxt->text(), testing::MatchesRegex("02:5[89]:[0-9][0-9]"));
}

TEST(LegacyDriveHub, ATestDriveEndsOnceAfterItsTimeAndGoesBackToTheOlderGarageWhileAPauseStopsItsClock) {
    OlderDrive drive([] {
        prefs().set(keys::isTestDrive, Flag::Yes);
        prefs().set(keys::testDriveCar, "Shotor");
    });
    // Read before the pause, and used twice: as the value the stopped clock must keep, and as the
    // length of the run that follows the resume.
    const float left = drive.hub().current_FreeDrive_Timer;
    drive.hub().PauseMenuManager(Code::Pause);
    drive.game.runFor(60s);
    EXPECT_FLOAT_EQ(drive.hub().current_FreeDrive_Timer, left);
    drive.hub().PauseMenuManager(Code::Resume);
    // Stops about one second short of the end. With 179.5 seconds left it runs 178.5, so the
    // driving scene must still be loaded; a clock that had run on during the pause would have
    // ended the drive by now.
    drive.game.runFor(Seconds(left - 1));
    EXPECT_EQ(world().sceneName(), sceneNames::legacyDriving);
    // The end comes in two steps: the test-drive key goes first, and the garage loads later. The
    // clock's text has to be read between them, while the driving scene's hub still exists.
    ASSERT_TRUE(drive.game.runUntil([] { return !prefs().has(keys::isTestDrive); }));
    EXPECT_EQ(drive.hub().FreeDrive_TimerTxt->text(), "00:00:00") << "the clock stops at nought";
    ASSERT_TRUE(drive.game.runUntil([] { return world().sceneName() == sceneNames::legacyGarage; }));
    EXPECT_FALSE(prefs().has(keys::isTestDrive));
    // Frames go on running between the clock reaching zero and the scene change. A count of one
    // shows that those frames do not end the drive again.
    EXPECT_EQ(countLines(drive.log, "FreeDriveMode Time IS Up!!!"), 1);
}

TEST(LegacyDriveHub, ThePauseMenuStopsTimeAndEachWayOutSetsItsOwnSpeed) {
    // The flag is set only so that the leave step at the end of the test has something to clear;
    // no car is named for the drive.
    OlderDrive drive([] { prefs().set(keys::isTestDrive, Flag::Yes); });
    GameplayManager& hub = drive.hub();
    GameAnimationManager& panels = *hub.GAnimManager;
    const Node& menu = *panels.MobilePause.Dialog;

    hub.PauseMenuManager(Code::Pause);
    drive.game.runFor(0.5s);
    EXPECT_EQ(world().timeScale, 0);
    EXPECT_TRUE(menu.isShown());
    EXPECT_NEAR(panels.MobilePause.Panel->position().y, -340, 1) << "it moves on real time";

    // Called straight from the pause, without a resume in between, so this command has to restore
    // the time scale and close the menu itself.
    hub.PauseMenuManager(Code::PhotoMode);
    drive.game.runFor(0.5s);
    EXPECT_EQ(world().timeScale, 1);
    EXPECT_FALSE(menu.isShown());
    EXPECT_TRUE(panels.PhotoShot_MenuDialog->isShown());
    // Argument 1 returns from the photo view to the pause menu, at a time scale of 0.1 and not the
    // 0 of a plain pause. Argument 0, used in a later test, goes the other way and clears the
    // screen for a photo.
    hub.Photoshot_Manager(1);
    drive.game.runFor(0.5s);
    EXPECT_FLOAT_EQ(world().timeScale, 0.1f) << "the drive goes on slowly behind the menu";
    EXPECT_TRUE(menu.isShown());

    const Group& controls = *hub.DrivingControls_Canvas->get<Group>();
    hub.PauseMenuManager(Code::HideUI);
    drive.game.runFor(0.5s);
    EXPECT_FLOAT_EQ(controls.alpha(), 0.15f);
    EXPECT_EQ(world().timeScale, 1);
    EXPECT_FALSE(menu.isShown());
    // `HideUI` is a toggle. The first call faded the controls to 0.15, and this second one brings
    // them back to 1. Both have to close the menu and let time run, whichever way the toggle goes.
    hub.PauseMenuManager(Code::Pause);
    hub.PauseMenuManager(Code::HideUI);
    drive.game.runFor(0.5s);
    EXPECT_FLOAT_EQ(controls.alpha(), 1);
    EXPECT_FALSE(menu.isShown());

    hub.PauseMenuManager(Code::Pause);
    drive.game.runFor(0.5s);
    tap(drive.game, "pauseMenu/shade", 0.5s);
    EXPECT_EQ(world().timeScale, 1) << "a tap beside the phone goes back to the road";
    EXPECT_FALSE(menu.isShown());

    hub.PauseMenuManager(Code::Pause);
    // No frame runs between this call and the checks, so they cover what the command does before
    // it returns: time back to 1, the flag gone, the scene unchanged.
    hub.PauseMenuManager(Code::Leave);
    EXPECT_EQ(world().timeScale, 1);
    EXPECT_FALSE(prefs().has(keys::isTestDrive)) << "the leave step ends a test drive";
    EXPECT_EQ(world().sceneName(), sceneNames::legacyDriving) << "the leave step loads nothing itself";
}

TEST(LegacyDriveHub, ThePauseMenusLinksAreTheSettingsOnesAndTheMailHasTheGamesSubject) {
    OlderDrive drive;
    GameplayManager& hub = drive.hub();
    // Guards the counts below. With no address the expected text would still be a well-formed
    // "mailto:?subject=", and a mail to nobody would pass.
    ASSERT_FALSE(hub.links.Support_Email.empty());
    hub.PauseMenuManager(Code::Email);
    hub.PauseMenuManager(Code::Channel);
    hub.PauseMenuManager(Code::SocialPage);
    // The log is where the opened links can be seen. The subject is percent-encoded, so its space
    // must appear as %20, and the body is left empty.
    EXPECT_EQ(countLines(drive.log, fmt::format("mailto:{}?subject=Quvaro%203&body=", hub.links.Support_Email)), 1);
    EXPECT_EQ(countLines(drive.log, hub.links.Telegram_Channel), 1);
    EXPECT_EQ(countLines(drive.log, hub.links.Instagram_Page), 1);
}

TEST(LegacyDriveHub, DriftModeIsRefusedOnlyInRacesAndItsToggleSaysWhichWayItWent) {
    OlderDrive drive;
    GameplayManager& hub = drive.hub();
    const Color yellow = hub.NotificationManager_Script->Yellow, green = hub.NotificationManager_Script->Green;
    const std::pair<GameMode, bool> modes[] = {{GameMode::Story, false},
                                               {GameMode::Racing, false},
                                               {GameMode::FreeDrive, true},
                                               {GameMode::Parking, true},
                                               {GameMode::Multiplayer, true}};
    // The mode changes under a scene that is already running, so the button has to go by the
    // stored mode at the time of the press. Each pass ends with drift off, which lets the next one
    // start from the Normal preset.
    for (const auto& [mode, allowed] : modes) {
        SCOPED_TRACE(static_cast<int>(mode));
        prefs().set(keys::gameMode, mode);
        hub.DriftMode_btn(1);
        // A refusal must leave no trace but its toast: no stored key and no change of preset. The
        // toast is taken here, so it cannot be mistaken for the next mode's message.
        if (!allowed) {
            EXPECT_EQ(drive.takeToast(), std::pair(texts::legacy::drive::noDriftInRaces.str(), yellow));
            EXPECT_FALSE(prefs().has(lk::driftMode));
            EXPECT_EQ(fleet().preset, HandlingPreset::Normal);
            continue;
        }
        EXPECT_EQ(drive.takeToast(), std::pair(texts::driftOn.str(), green));
        // On is stored as 2, while off removes the key instead of storing another number. That is
        // why the "off" checks ask `has` and not `get`.
        EXPECT_EQ(prefs().get(lk::driftMode), 2);
        EXPECT_EQ(fleet().preset, HandlingPreset::Drift);
        hub.DriftMode_btn(1);
        EXPECT_EQ(drive.takeToast(), std::pair(texts::driftOff.str(), yellow));
        EXPECT_FALSE(prefs().has(lk::driftMode));
        EXPECT_EQ(fleet().preset, HandlingPreset::Normal);
    }
}

TEST(LegacyDriveHub, TrafficRunsByItsSettingOnlyInFreeDriveAndParking) {
    OlderDrive drive;
    GameplayManager& hub = drive.hub();
    Node& traffic = *hub.GameTraffic_Manager;
    EXPECT_TRUE(traffic.isShown());
    // Setting 0 asks for traffic. Its rows start from the opposite of the expected result, so that
    // a call which did nothing would fail: Parking starts hidden and must end shown, Story starts
    // shown and must end hidden. The two rows with setting 1 end as they began.
    const struct {
        GameMode mode;
        int setting;
        bool before, after;
    } cases[] = {{GameMode::Story, 0, true, false},   {GameMode::Multiplayer, 0, true, false},
                 {GameMode::Parking, 0, false, true}, {GameMode::FreeDrive, 0, false, true},
                 {GameMode::Story, 1, true, true},    {GameMode::FreeDrive, 1, false, false}};
    for (const auto& c : cases) {
        prefs().set(keys::gameMode, c.mode);
        prefs().set(keys::traffic, c.setting);
        // Forces the starting state, so that a row does not depend on what the row before it left
        // behind.
        traffic.setShown(c.before);
        hub.TrafficType_Mode();
        EXPECT_EQ(traffic.isShown(), c.after) << static_cast<int>(c.mode) << " " << c.setting;
    }
}

TEST(LegacyDriveHub, TheFogLightsRefusalShowsInTheOlderDriveOnly) {
    const std::string refusal = texts::turnOnSmallLights.str();
    {
        OlderDrive drive;
        // The refusal is about fog lights with no smaller light on. If a light were already on, no
        // toast would be due and the test would prove nothing.
        ASSERT_FALSE(drive.car().lights.anyOn());
        world().find<DashboardInputs>()->stepFogLights();
        EXPECT_EQ(drive.takeToast(), std::pair(refusal, drive.hub().NotificationManager_Script->Yellow));
    }
    HubDrive newer;
    // The same call in the newer game. Only the text is compared, so either another toast or none
    // at all will pass.
    world().find<DashboardInputs>()->stepFogLights();
    EXPECT_NE(newer.takeToast().str(), refusal);
}

TEST(LegacyDriveHub, TheSidePanelsExcludeEachOtherAndAHeldPneumaticButtonWorksItsWheels) {
    OlderDrive drive([] {
        prefs().set(keys::maxStation, 8);
        prefs().set(keys::stationFilled({"Gonjeshk", 0}, 0), Flag::Yes);
        // The card decides which panel opens: with Penu_Pro fitted, the Pro panel must show and
        // the Simple one must not.
        prefs().set(keys::installedCard({"Gonjeshk", 0}, 0), "Penu_Pro");
    });
    GameplayManager& hub = drive.hub();
    hub.Penumatic_Manager();
    EXPECT_TRUE(hub.IsPenuMenuActive);
    EXPECT_TRUE(hub.Pro_Penumatic->isShown());
    EXPECT_FALSE(hub.Simple_Penumatic->isShown());

    CarDB_Input& car = *hub.CurrentPlayerCar->get<CarDB_Input>();
    const float before = car.GetPenumatic(FrontLeft);
    // The wheel and direction are chosen first and the hold starts after, since the hold call
    // itself carries only pressed or released.
    hub.PenumaticBtnIDManager(4);  // The front left wheel, up.
    hub.PenumaticBtnManager(true);
    drive.game.runFor(0.5s);
    hub.PenumaticBtnManager(false);
    const float raised = car.GetPenumatic(FrontLeft);
    EXPECT_NE(raised, before);
    drive.game.runFor(0.5s);
    // An exact comparison is right here: after the release no further step may be added, not even
    // a tiny one.
    EXPECT_EQ(car.GetPenumatic(FrontLeft), raised) << "it stops when the button is let go";

    // From here on no panel is closed by hand. Opening the music player must close the pneumatic
    // panel, the mirror must close the player, and the map must close the mirror.
    hub.MusicPlayerManager();
    EXPECT_FALSE(hub.IsPenuMenuActive);
    hub.LiveMirror_Manager(1);
    EXPECT_FALSE(hub.IsMusicPlayerMenuActive);
    EXPECT_TRUE(car.Car_LiveCamera->isEnabled());
    hub.Map_Manager(0);
    EXPECT_FALSE(hub.IsMirror_Live_Menu);
    // The mirror's camera is tied to its panel. Checking the flag alone would miss a camera that
    // goes on rendering with nothing to show it.
    EXPECT_FALSE(car.Car_LiveCamera->isEnabled());
}

/// Every feature whose button the older drive has, and a manual gearbox.
void fitEveryButton() {
    prefs().set(keys::maxStation, 8);
    const char* cards[] = {"Penu_Pro", "Dodza", "Nos", "SoundSystem", "CarDance", "Police_Siren", "CrabWalk"};
    for (int station = 0; station < std::ssize(cards); ++station) {
        prefs().set(keys::stationFilled({"Gonjeshk", 0}, station), Flag::Yes);
        prefs().set(keys::installedCard({"Gonjeshk", 0}, station), cards[station]);
    }
    prefs().set(keys::gearMode, 1);
}

/// The first parking level, as the older garage hands it over.
void handOverParking() {
    prefs().set(keys::gameMode, GameMode::Parking);
    prefs().set(lk::currentParkingLevel, 0);
    for (int cup = 0; cup < 3; ++cup) {
        // The three cups get rising limits: 30, 40 and 50 seconds for cups 0, 1 and 2. The coins
        // are the same for all three.
        prefs().set(lk::parkingCupSeconds(cup), 30 + 10 * cup);
        prefs().set(lk::parkingCupCoins(cup), 100);
    }
    prefs().set(lk::parkingMostCollisions, 3);
}

/// The first race of the first chapter, as the older garage hands it over.
void handOverStoryRace() {
    handOverMode(GameMode::Story);
    LegacyStoryHandOff::choose(0, 0);
    LegacyStoryHandOff{.race = {.coins = 1200, .laps = 1, .cars = 3}, .finalLevel = 5, .bossName = "Kamran"}.write();
}

TEST(LegacyDriveHub, TheSidePanelsHangBelowWhatTheModeShowsAtTheTop) {
    const auto testDrive = [] {
        prefs().set(keys::isTestDrive, Flag::Yes);
        prefs().set(keys::testDriveCar, "Shotor");
    };
    const auto racePanel = [](GameplayManager& hub) { return hub.Gplay_LvlM_Script->ListOfUI[legacyPanel::raceHud]; };
    const auto parkingPanel = [](GameplayManager& hub) {
        return hub.Gplay_LvlM_Script->ListOfUI[legacyPanel::parkingHud];
    };
    const auto clock = [](GameplayManager& hub) { return hub.FreeDrive_Timer; };
    // The top element is given as a function of the hub, not as a node, because the table is built
    // before any drive exists. Each function is called only after its own scene has loaded.
    const struct {
        const char* mode;
        std::function<void()> setUp;
        std::function<Ref<Node>(GameplayManager&)> top;
    } cases[] = {{"story race", handOverStoryRace, racePanel},
                 {"parking", handOverParking, parkingPanel},
                 {"test drive", testDrive, clock}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        OlderDrive drive(c.setUp);
        // Panels slide into place, so their boxes mean something only once the movement is over.
        // The same wait follows the opening of the mirror.
        drive.game.runFor(1s);
        drive.hub().LiveMirror_Manager(1);
        drive.game.runFor(1s);
        const Box top = c.top(drive.hub())->get<Rect>()->screenBox();
        // An empty box overlaps nothing, so without this guard a top panel of no width would pass
        // the check below unnoticed.
        ASSERT_GT(top.size().x, 0);
        const Box mirror = play::findTarget("liveMirror/mirror")->get<Rect>()->screenBox();
        EXPECT_TRUE(top.overlap(mirror).isEmpty()) << "the mirror covers what the mode shows";
    }
}

TEST(LegacyDriveHub, EveryControlComesToRestWhollyOnTheScreenInEachWayOfSteering) {
    OlderDrive drive(fitEveryButton);
    GameplayManager& hub = drive.hub();
    const Box screen{Vec2(0), Vec2(world().screenSize)};
    // The pairs give a steering mode and a control it must show. Mode 0 steers with two separate
    // buttons and so has two rows; the wheel and the joystick need one each.
    const std::pair<int, const char*> steering[] = {{0, "left"}, {0, "right"}, {1, "wheel"}, {2, "joystick"}};
    for (const auto& [mode, control] : steering) {
        hub.GSettingMenu_Script->SetSteerTypeBTn(mode);
        drive.game.runFor(1s);
        ASSERT_TRUE(hub.DrivingControls_Canvas->find(control)->isLive()) << control;
        for (const Node& element : hub.DrivingControls_Canvas->children()) {
            // Skips what this steering mode hides and nodes that have no rectangle. Only direct
            // children of the canvas are visited, so a part that sticks out of its parent is not
            // seen here.
            if (!element.isLive() || !element.get<Rect>()) continue;
            // The screen is grown by one unit on each side, so that rounding in the layout does
            // not fail a control lying exactly on the edge.
            EXPECT_TRUE(screen.grown(1).contains(element.get<Rect>()->screenBox()))
                << element.name() << " with steering " << mode;
        }
    }
}

TEST(LegacyDriveHub, AControlOrPanelWaitsAtItsTablesPlaceAndSlidesToWhereverTheTableMovesIt) {
    OlderDrive drive;
    using M = GameAnimationManager;
    M& manager = *drive.hub().GAnimManager;
    // Pointers to members let one helper check all four: a row names the element, its entry in the
    // table of places, and the calls that bring it in and send it away. A new sliding panel needs
    // only a row here.
    const TableSlide<M, LegacyDrivePlaces> slides[] = {
        {&M::Horn_Btn, &LegacyDrivePlaces::horn, &M::GeneralUI_Active, &M::GeneralUI_DeActive},
        {&M::MiniMap_UI, &LegacyDrivePlaces::minimap, &M::MiniMap_Active, &M::MiniMap_DeActive},
        {&M::LiveMirror_Menu, &LegacyDrivePlaces::liveMirror, &M::LiveMirrorMenuEnter, &M::LiveMirrorMenuExit},
        {&M::MusicPlayer_UI, &LegacyDrivePlaces::musicPlayer, &M::MusicPlayer_Active, &M::MusicPlayer_DeActive},
    };
    // The helper is given the manager's own `places`, the table in use, so that moving an entry
    // there can show whether the slide follows it or a fixed position.
    for (const auto& slide : slides) expectSlidesByTable(drive.game, manager, manager.places, slide);
}

TEST(LegacyDriveHub, TheRaceAndParkingPanelsCoverNoneOfTheCarsButtonsAndAPhotoLeavesOutTheRestart) {
    // Both set-ups fit the full set of buttons first, so that the panels are tested against the
    // most crowded canvas. With fewer cards an overlap could go unseen.
    const auto storyRace = [] {
        fitEveryButton();
        handOverStoryRace();
    };
    const auto parking = [] {
        fitEveryButton();
        handOverParking();
    };
    const std::pair<std::function<void()>, int> modes[] = {{storyRace, legacyPanel::raceHud},
                                                           {parking, legacyPanel::parkingHud}};
    for (const auto& [setUp, panelIndex] : modes) {
        OlderDrive drive(setUp);
        drive.game.runFor(1s);
        const Node& panel = *drive.hub().Gplay_LvlM_Script->ListOfUI[panelIndex];
        ASSERT_TRUE(panel.isLive()) << panel.name();
        const Box covered = panel.get<Rect>()->screenBox();
        for (const Node& element : drive.hub().DrivingControls_Canvas->children()) {
            // Only buttons count here. Other parts of the canvas may lie under the panel without
            // failing the test.
            if (!element.isLive() || !element.get<Button>()) continue;
            EXPECT_TRUE(covered.overlap(element.get<Rect>()->screenBox()).isEmpty())
                << panel.name() << " covers " << element.name();
        }

        const Button& restart = *drive.hub().MissionRestartBtn;
        ASSERT_TRUE(restart.node().isLive());
        drive.hub().Photoshot_Manager(0);
        drive.game.runFor(1s);
        const Box screen{Vec2(0), Vec2(world().screenSize)};
        // The restart is checked by position and not by visibility: its whole box must have left
        // the screen, so one that stops halfway out fails.
        EXPECT_TRUE(screen.overlap(restart.rect().screenBox()).isEmpty()) << "a photo leaves out the level's restart";
    }
}

TEST(LegacyDriveHub, TheParkingResultsBringTheirEmblemsAndRewardIntoTheirPanel) {
    OlderDrive drive(handOverParking);
    GameAnimationManager& panels = *drive.hub().GAnimManager;
    const std::vector<Ref<Node>>& screens = drive.hub().Gplay_LvlM_Script->ListOfUI;
    // A real level shows either the win or the loss. Both are shown together here so that one
    // slide of the panel can be measured for the parts of each.
    for (const int part : {legacyPanel::parkingResults, legacyPanel::parkingWon, legacyPanel::parkingLost})
        screens[part]->show();
    panels.ParkFinishMenuEnter();
    drive.game.runFor(1s);
    // Measured after the slide has ended. The parts must lie inside this inner panel, not merely
    // somewhere on the results screen that surrounds it.
    const Box panel = rectOf(*screens[legacyPanel::parkingResults]->find("panel")).screenBox();
    const std::pair<const char*, Ref<Rect>> parts[] = {{"cup", panels.Park_WinLogo},
                                                       {"flags", panels.Park_LoseLogo},
                                                       {"reward", panels.Park_WinCollect},
                                                       {"next", panels.Park_WinNextLvlBtn},
                                                       {"restart", panels.Park_LoseRestartBtn}};
    for (const auto& [name, part] : parts) EXPECT_TRUE(panel.contains(part->screenBox())) << name;
}

}  // namespace
}  // namespace qv::test
