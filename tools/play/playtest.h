// The real game under a script's control: a virtual clock, a seed, and a device that nothing leaves.
#pragma once

#include <optional>

#include "app/game.h"
#include "engine/core/random.h"
#include "engine/device/scripted_device.h"
#include "engine/prefs/prefs.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/frame_pacer.h"
#include "play/autopilot.h"

namespace qv::play {

/// A line of a script did not hold.
class Failure : public std::runtime_error {
public:
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

struct PlayOptions {
    GameOptions game;  ///< Without a profile, a temporary one is used.
    std::uint64_t seed = 1;
    bool window = false;
    bool realTime = false;
    AudioOutput sound = AudioOutput::None;
};

class Playtest {
public:
    static constexpr Seconds patience = 10min;

    explicit Playtest(PlayOptions options = {});

    void start();
    void restart();
    /// Changes scene through the loading screen, and returns as that begins to appear.
    void load(const std::string& scene);
    bool isStarted() const { return engine_.has_value(); }
    Engine& engine();
    Autopilot& autopilot() { return autopilot_; }
    ScriptedDevice& device() { return device_; }
    const std::filesystem::path& profile() const { return options_.game.profile; }
    bool isLegacy() const { return options_.game.legacy; }

    void runFrame();
    void runFor(Seconds duration);
    /// False when `patience` has run out first.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition);
    /// Runs until a scene is on the screen with nothing loading.
    void settle();

    // Input takes the way that a player's does. Points are pixels from the bottom left.

    void press(Vec2 point, Seconds duration = 0s);
    void drag(Vec2 from, Vec2 to);
    void hold(const std::vector<Key>& keys, Seconds duration);
    void type(const std::string& text);

private:
    PlayOptions options_;
    std::optional<TempFolder> temporaryProfile_;
    Clock clock_;
    RandomSource random_;
    ScriptedDevice device_;
    std::optional<Prefs> prefs_;
    std::optional<Engine> engine_;
    FramePacer pacer_;
    Autopilot autopilot_;
};

}  // namespace qv::play
