// A running engine with an empty scene and a new profile, for tests of rules.
#pragma once

#include "engine/core/random.h"
#include "engine/device/scripted_device.h"
#include "engine/prefs/prefs.h"
#include "engine/runtime/engine.h"
#include "support/captured_log.h"
#include "support/frames.h"

namespace qv::test {

struct Sandbox {
    CapturedLog log;
    TempFolder profile;
    Clock clock{Clock::virtualEpoch};
    RandomSource random{1};
    ScriptedDevice machine;
    Prefs savedKeys{profile.path()};
    std::optional<Engine> engine{std::in_place};

    /// Quits and starts again with the same keys.
    void restart() { engine.emplace(); }
};

/// Makes a component that is set up before it is created, as in a scene that is loaded.
template <class T>
T& addToScene(const std::function<void(T&)>& setUp = {}) {
    const auto build = [&](Node& node) {
        T& component = node.add<T>();
        if (setUp) setUp(component);
    };
    return *world().scene().spawn({"subject", build}).template get<T>();
}

}  // namespace qv::test
