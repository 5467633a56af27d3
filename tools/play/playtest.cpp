/*
 * Runs the game frame by frame for a script, by fixed steps or in real time. Waiting and input all
 * come down to runFrame, which throws without an engine or after a quit, so a quit ends whatever
 * call was in progress. Input methods inject events and run a frame for the game to take them in.
 * A restart replaces the engine and prefs, but keeps the profile, clock, device and autopilot.
 */
#include "play/playtest.h"

#include "foundation/boot/scene_loading.h"
#include "scenes/showcases.h"

namespace qv::play {

Playtest::Playtest(PlayOptions options)
    : options_(std::move(options)),
      clock_(options_.realTime ? DateTime(std::chrono::system_clock::now()) : Clock::virtualEpoch),
      random_(options_.seed) {
    // Stored in the options, so that a restart opens the same temporary folder.
    if (options_.game.profile.empty()) options_.game.profile = temporaryProfile_.emplace().path();
    device_.music = options_.game.profile;
    prefs_.emplace(options_.game.profile);
}

void Playtest::start() {
    if (engine_) throw Failure("the game is already running");
    const WindowOptions window{.title = gameTitle, .size = options_.game.size, .vsync = false};
    engine_.emplace(options_.window ? std::optional(window) : std::nullopt, options_.sound);
    if (!options_.window) world().screenSize = options_.game.size;
    defineShowcaseScenes();
    bootGame(options_.game);
    pacer_ = {};
    runFrame();
}

void Playtest::restart() {
    // The engine has to go first, since start() refuses to run while there is one.
    engine_.reset();
    prefs_.emplace(options_.game.profile);
    start();
}

void Playtest::load(const std::string& scene) {
    settle();
    if (!world().hasScene(scene)) throw Failure("there is no scene named {}", scene);
    // A scene left paused or slowed would otherwise pass its time scale on to the loading.
    world().timeScale = 1;
    Scene_Loading::LoadSceneStatic(scene);
}

Engine& Playtest::engine() {
    if (!engine_) throw Failure("the game has not been started");
    return *engine_;
}

void Playtest::runFrame() {
    Engine& running = engine();
    if (world().isQuitRequested()) throw Failure("the game has quit");
    autopilot_.update();
    // Off real time a frame has a fixed length: at a target of 50 it is 0.02 s, however long the
    // work takes.
    world().step(options_.realTime ? pacer_.awaitFrame() : Seconds(1) / world().targetFrameRate);
    if (options_.window) running.draw();
}

void Playtest::runFor(Seconds duration) {
    // Called for its check alone, which must come even when the duration is too short for a frame.
    engine();
    // Without the tolerance, rounding in the summed frame times could cost an extra frame. A
    // negative duration runs none.
    const Seconds end = world().unscaledTime() + duration - timeTolerance;
    while (world().unscaledTime() < end) runFrame();
}

bool Playtest::runUntil(const std::function<bool()>& condition) {
    engine();
    const Seconds end = world().unscaledTime() + patience;
    // Tested before the first frame and again after the last, so a condition that already holds
    // costs no time.
    while (!condition()) {
        if (world().unscaledTime() >= end) return false;
        runFrame();
    }
    return true;
}

void Playtest::settle() {
    if (!runUntil([] { return !isBetweenScenes(); })) throw Failure("the loading screen does not end");
}

void Playtest::press(Vec2 point, Seconds duration) {
    input().inject(PointerEvent{PointerEvent::Down, point});
    runFrame();
    // The frame just run counts towards the duration. With frames of 0.02 s, 1 s leaves 0.98 s,
    // and 0 s leaves -0.02 s, which adds nothing.
    runFor(duration - Seconds(world().unscaledFrameTime()));
    input().inject(PointerEvent{PointerEvent::Up, point});
    runFrame();
}

void Playtest::drag(Vec2 from, Vec2 to) {
    constexpr int frames = 15;
    input().inject(PointerEvent{PointerEvent::Down, from});
    for (int frame = 1; frame <= frames; ++frame) {
        runFrame();
        // Move 3 of 15 lies a fifth of the way along, and move 15 exactly on `to`. The frame after
        // the loop lets that last move arrive before the release.
        input().inject(PointerEvent{PointerEvent::Move, glm::mix(from, to, static_cast<float>(frame) / frames)});
    }
    runFrame();
    input().inject(PointerEvent{PointerEvent::Up, to});
    runFrame();
}

void Playtest::hold(const std::vector<Key>& keys, Seconds duration) {
    for (const Key key : keys) input().inject(KeyEvent{key, true});
    runFrame();
    runFor(duration - Seconds(world().unscaledFrameTime()));
    for (const Key key : keys) input().inject(KeyEvent{key, false});
    runFrame();
}

void Playtest::type(const std::string& text) {
    input().inject(TextEvent{text});
    runFrame();
}

}  // namespace qv::play
