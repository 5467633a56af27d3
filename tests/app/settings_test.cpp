/*
 * Drives the whole game through its settings panel and checks what the running objects do, not
 * what was saved. A test starts the game, opens the driving scene, sends commands or taps to the
 * panel, and compares a snapshot from effects() with an expected map. That map grows from firstRun
 * by named changes, so an unwanted side effect on another row fails the comparison too. The
 * snapshot can only be taken while the driving scene is loaded.
 */
#include <gmock/gmock.h>

#include "driving/hub/gplay_manager.h"
#include "engine/render/camera.h"
#include "engine/render/graphics_settings.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/keys.h"
#include "foundation/scene_names.h"
#include "foundation/settings/setting_menu_m.h"
#include "play/playtest.h"
#include "play/targets.h"
#include "vehicle/camera/chase_camera.h"
#include "vehicle/controls/touch_controls.h"
#include "vehicle/dashboard/minimap.h"
#include "vehicle/fleet.h"
#include "vehicle/traffic/traffic.h"
#include "vehicle/vehicle.h"

namespace qv::test {
namespace {

using play::findTarget;

/// What each setting does to the drive, by the name of its row.
using Effects = std::map<std::string, int>;

// Reads live objects of the driving scene, and dereferences the hub without a check, so call
// drive() first. The gearbox entry adds two facts: 0 is automatic with no gearUp target, 2 is
// manual with one, and 1 means that the gearbox and the screen disagree.
Effects effects() {
    const GPlay_Manager& hub = *world().find<GPlay_Manager>();
    const AudioManager& audio = *AudioManager::instance;
    const auto percent = [](const Ref<Speaker>& source) { return std::lround(source->volume * 100); };
    return {{"fps", findTarget("frameCounter") != nullptr},
            {"minimap", hub.MiniMap_Script->isLive()},
            {"traffic", hub.Traffic_Spawner->isLive()},
            {"density", hub.Traffic_Spawner->maxActiveVehicles},
            {"steering", static_cast<int>(hub._MobileButton->steeringMode())},
            {"throttle", hub._MobileButton->gradualThrottle},
            {"gearbox", !fleet().activePlayerVehicle->gearbox.automaticGear + (findTarget("gearUp") != nullptr)},
            {"quality", static_cast<int>(graphics().quality)},
            {"fog", graphics().fog},
            {"distance", hub._ChaseCamera->camera().farLimit},
            {"shake", hub._ChaseCamera->dynamicMode},
            {"particles", graphics().particles},
            {"music", percent(audio.Music_Source)},
            {"effects", percent(audio.Sfx_Source)},
            {"ambience", percent(audio.BgAudio_Source)}};
}

// Works on its own copy, so firstRun stays as it is. at() throws on a name that is not in the map,
// so a misspelt row cannot slip in as a new entry.
Effects changed(Effects base, const Effects& changes) {
    for (const auto& [name, value] : changes) base.at(name) = value;
    return base;
}

const Effects firstRun{{"fps", 1},      {"minimap", 1},   {"traffic", 1}, {"density", 10},  {"steering", 0},
                       {"throttle", 0}, {"gearbox", 0},   {"quality", 1}, {"fog", 1},       {"distance", 400},
                       {"shake", 1},    {"particles", 1}, {"music", 100}, {"effects", 100}, {"ambience", 100}};
// Opening the panel switches these three off without a tap, so expectations after an Open start
// here. It is built from firstRun and must stay below it, as globals in one file are initialised
// in order.
const Effects afterOpening = changed(firstRun, {{"minimap", 0}, {"fog", 0}, {"particles", 0}});

struct Settings : testing::Test {
    void drive() {
        prefs().set(keys::gameMode, GameMode::FreeDrive);
        game.load(sceneNames::driving);
        game.settle();
        game.runFor(0.5s);
    }
    // The time to run afterwards is a parameter so that a test can send its next command while the
    // panel is still moving.
    void command(SettingsCommand id, Seconds then = 0.5s) {
        SettingMenu_M::Instance->Setting_Manager(id);
        game.runFor(then);
    }
    void tap(const std::string& target) { game.press(play::pointToTap(target)); }

    // Left unstarted by the fixture, because one test has to write its prefs before start().
    play::Playtest game;
};

TEST_F(Settings, EachActsAtOnceWhilePausedAndStillAfterARestart) {
    game.start();
    drive();
    EXPECT_EQ(effects(), firstRun);
    // Game time stands still from here on, so each tap below has to take effect without it.
    world().timeScale = 0;
    command(SettingsCommand::Open);
    EXPECT_TRUE(SettingMenu_M::Instance->inSettingMenu);

    // The order matters, as the steps build on each other: ambience goes from 100 to 90 and then
    // to 80. Music is already at 100, so its first tap checks that it stops there, and the slider
    // then brings it to 50.
    const struct {
        std::string tab, row, button;
        int effect;
    } taps[] = {
        {"gameplay", "fps", "choice/off", 0},
        {"gameplay", "minimap", "choice/on", 1},
        {"gameplay", "traffic", "choice/off", 0},
        {"gameplay", "density", "amount/more", 11},
        {"controls", "steering", "choice/wheel", 1},
        {"controls", "steering", "choice/tilt", 3},
        {"controls", "steering", "choice/joystick", 2},
        {"controls", "throttle", "choice/gradual", 1},
        {"controls", "gearbox", "choice/manual", 2},
        {"graphics", "quality", "choice/low", 0},
        {"graphics", "fog", "choice/on", 1},
        {"graphics", "distance", "amount/less", 300},
        {"graphics", "shake", "choice/off", 0},
        {"graphics", "particles", "choice/on", 1},
        {"graphics", "particles", "choice/off", 0},
        {"sound", "music", "amount/more", 100},
        {"sound", "music", "amount/slider", 50},
        {"sound", "effects", "amount/less", 90},
        {"sound", "ambience", "amount/less", 90},
        {"sound", "ambience", "amount/less", 80},
    };
    // Carries each earlier change along, so every step also proves that the previous ones still
    // hold.
    Effects expected = afterOpening;
    for (const auto& step : taps) {
        tap("tabs/" + step.tab);
        tap(step.row + "/" + step.button);
        expected.at(step.row) = step.effect;
        EXPECT_EQ(effects(), expected) << step.row;
    }
    game.hold({Key::Escape}, 0s);
    game.runFor(0.5s);
    EXPECT_FALSE(findTarget("options/menu"));

    game.load(sceneNames::garage);
    game.settle();
    EXPECT_FALSE(findTarget("frameCounter"));
    drive();
    // The panel is not opened again, so minimap and fog keep the 1 they were tapped to and
    // particles the 0. This drive checks a fresh scene in the same run; the one after restart()
    // checks what was stored.
    EXPECT_EQ(effects(), expected);
    game.restart();
    drive();
    EXPECT_EQ(effects(), expected);
}

TEST_F(Settings, WhatThePanelCannotHaveSavedReadsAsTheDefaultOrTheNearest) {
    // These rows know only 0 and 1, or two gear modes, so a stored 2 must read as the first-run
    // value, such as 1 for fog and 0 for gearbox.
    for (const auto& key : {keys::showFps, keys::minimap, keys::traffic, keys::gearMode, keys::fog, keys::particles})
        prefs().set(key, 2);
    for (const auto& key : {keys::steerMode, keys::quality, keys::cameraShake, keys::gasMode}) prefs().set(key, -1);
    // Amounts go to the nearest end of their range instead of the default: this density becomes
    // Traffic::densest, and the music volume of -4 becomes 0.
    prefs().set(keys::trafficDensity, 1 << 30);
    // Written by name as a float, past the typed key. The distance must still come out as the
    // first-run 400.
    prefs().setRaw(keys::farDistance.name, 6.8f);
    prefs().set(keys::musicVolume, -4);
    const Effects nearest{{"density", Traffic::densest}, {"music", 0}};

    game.start();
    drive();
    EXPECT_EQ(effects(), changed(firstRun, nearest));
    command(SettingsCommand::Open);
    EXPECT_EQ(effects(), changed(afterOpening, nearest));
}

TEST_F(Settings, OpeningWhileItClosesLeavesItOpen) {
    game.start();
    game.settle();
    command(SettingsCommand::Open);
    // Only 0.05 s pass, against the usual 0.5 s, so that the next Open arrives while the panel is
    // still closing.
    command(SettingsCommand::Close, 0.05s);
    command(SettingsCommand::Open);
    EXPECT_TRUE(SettingMenu_M::Instance->inSettingMenu);
    // The flag alone does not show that the panel can be used, so a tab is tapped as well.
    tap("tabs/sound");
}

}  // namespace
}  // namespace qv::test
