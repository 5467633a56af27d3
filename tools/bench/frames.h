// Runs and draws single frames of the real game, as fast as they go, and tells what they cost.
#pragma once

#include "bench/stopwatch.h"
#include "engine/render/renderer.h"
#include "play/playtest.h"

namespace qv::bench {

struct FrameCost : FrameStats {
    double seconds = 0;
};

/// Without `--window` it draws off the screen.
inline FrameCost drawFrame(play::Playtest& game, const play::PlayOptions& options) {
    if (!Renderer::exists()) game.engine().screenshot();
    const double seconds = secondsFor([&] {
        game.runFrame();
        if (!options.window) game.engine().draw();
        Renderer::current().finish();
    });
    return {Renderer::current().stats(), seconds};
}

inline double framesASecond(const std::vector<FrameCost>& frames) {
    double seconds = 0;
    for (const FrameCost& frame : frames) seconds += frame.seconds;
    return static_cast<double>(frames.size()) / seconds;
}

}  // namespace qv::bench
