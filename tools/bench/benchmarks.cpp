/*
 * Measures the time to boot, the frame rate in the garage and the time to write a save, and
 * gathers these with the drive and match benchmarks into one list. Each measurement plays its own
 * game from the options it is given and returns one number in the unit named beside it.
 */
#include "bench/benchmarks.h"

#include "bench/drives.h"
#include "bench/frames.h"
#include "bench/matches.h"
#include "bench/stopwatch.h"
#include "foundation/keys.h"
#include "foundation/wallet/enc_val.h"

namespace qv::bench {
namespace {

/// From nothing to the garage on the screen, without the waits of the bar and the fades.
double loadBoot(const play::PlayOptions& options) {
    // Building the game and taking it down again are inside the timed block too.
    return secondsFor([&] {
        play::Playtest game(options);
        game.start();
        game.settle();
    });
}

/// The general menu with a car on show, while the camera goes once round it.
double garageRate(const play::PlayOptions& options) {
    play::Playtest game(options);
    // The keys are set before the start, so that the game finds them when it boots.
    prefs().set(keys::firstTutorial, Flag::Yes);
    prefs().set(keys::ownedCopies("Homa"), 1);
    prefs().set(keys::currentCar, "Homa0");
    game.start();
    game.settle();
    game.runFor(1min);
    // This frame's cost is thrown away, so that work done only on the first drawing does not lower
    // the rate.
    drawFrame(game, options);
    std::vector<FrameCost> frames;
    // One frame is drawn every half second of game time, about 144 over the 72 seconds.
    for (const Seconds end = world().time() + 72s; world().time() < end; game.runFor(0.5s))
        frames.push_back(drawFrame(game, options));
    return framesASecond(frames);
}

double saveCommit(const play::PlayOptions& options) {
    play::Playtest game(options);
    game.start();
    game.settle();
    std::vector<double> samples;
    for (int purchase = 0; purchase < 200; ++purchase) {
        EncVal::RdVal(10);
        // Each round sets a different key, so there is something new to write. Only the commit is
        // timed.
        prefs().set(keys::joined<Flag>("Goods", purchase), Flag::Yes);
        samples.push_back(secondsFor([] {
            if (!prefs().commit()) throw FatalError("The save cannot be written.");
        }));
    }
    // The median keeps a few slow writes from swaying the result, and the factor turns seconds
    // into milliseconds.
    return median(samples) * 1000;
}

}  // namespace

Benchmark inOlderGeneration(const Benchmark& newer) {
    // Dots in the old name become underscores, so garage.fps_default turns into
    // legacy.garage_fps_default. The options are taken by value, which leaves the caller's copy
    // unchanged.
    std::string name = newer.name;
    std::ranges::replace(name, '.', '_');
    return {"legacy." + name, newer.unit, [measure = newer.measure](play::PlayOptions options) {
                options.game.legacy = true;
                return measure(options);
            }};
}

std::vector<Benchmark> benchmarks() {
    std::vector<Benchmark> all{
        {"garage.fps_default", "fps", garageRate},
        inOlderGeneration({"garage.fps_default", "fps", garageRate}),
        {"load.boot", "s", loadBoot},
        {"save.commit", "ms", saveCommit},
    };
    std::ranges::copy(driveBenchmarks(), std::back_inserter(all));
    std::ranges::copy(matchBenchmarks(), std::back_inserter(all));
    return all;
}

}  // namespace qv::bench
