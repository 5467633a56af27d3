#include "bench/drives.h"

#include <malloc.h>

#include <fstream>

#include "bench/frames.h"
#include "driving/hub/gplay_level_manager.h"
#include "driving/hub/gplay_manager.h"
#include "driving/race/grace_car_setup.h"
#include "engine/core/error.h"
#include "engine/render/graphics_settings.h"
#include "foundation/levels/hand_off.h"
#include "foundation/scene_names.h"
#include "legacy/driving/gameplay_level_manager.h"
#include "legacy/driving/gameplay_manager.h"
#include "legacy/driving/race_calc.h"
#include "legacy/menu/level_manager.h"
#include "vehicle/traffic/traffic.h"
#include "vehicle/vehicle.h"

namespace qv::bench {
namespace {

using play::PlayOptions;
using Frames = std::vector<FrameCost>;

/// Of a tour that is only sampled, one frame in so many is drawn.
constexpr int sampleEvery = 10;
constexpr int usualTraffic = 10;
/// Races are measured where the most is drawn: see the table of circuits in docs/adding-content.md.
constexpr std::string_view heaviestCircuit = "old_bridge";

const CustomRace_Input& raceOnHeaviestCircuit() {
    const auto& levels = levelCatalogue().racingLevels;
    const auto level = std::ranges::find(levels, heaviestCircuit, &CustomRace_Input::circuit);
    if (level == levels.end()) throw FatalError("No racing level is driven on {}.", heaviestCircuit);
    return *level;
}

/// The older generation's racing class on the same circuit.
int classOnHeaviestCircuit() {
    const auto& classes = LegacyLevels::load().classes;
    const auto race = std::ranges::find(classes, heaviestCircuit, &LegacyRace::circuit);
    if (race == classes.end()) throw FatalError("No older racing class is driven on {}.", heaviestCircuit);
    return static_cast<int>(race - classes.begin());
}

/// What differs between the driving scenes of the two generations: how a drive is handed over, and where the measuring
/// looks for the laps and the starts of the city.
struct Generation {
    const char* garage;
    const char* driving;
    /// Writes the keys with which the garage hands over a race on the heaviest circuit, or free drive.
    void (*handOver)(GameMode mode);
    /// Laps the player has completed.
    int (*playerLaps)();
    const std::vector<Pose>& (*cityStarts)();
};

const Generation newer{
    .garage = sceneNames::garage,
    .driving = sceneNames::driving,
    .handOver =
        [](GameMode mode) {
            // The level as its start and a new profile's racing panel hand it over, raced for longer against the
            // fullest grid.
            const CustomRace_Input& level = raceOnHeaviestCircuit();
            handOverMode(mode);
            RacingLevelHandOff{.RaceID = level.RaceID,
                               .laps = 99,
                               .opponents = 7,
                               .carClass = level.RaceClass,
                               // Quick enough to stay round the autopilot, and so in the picture.
                               .upgradePercent = 100,
                               .tireUse = level.RaceTireUse}
                .write();
            RacingPrize{.coins = static_cast<float>(level.RaceRiwardValue)}.write();
        },
    .playerLaps = [] { return world().find<GPlay_Manager>()->PlayerCar->get<GRaceCar_Setup>()->currentLap; },
    .cityStarts = []() -> const std::vector<Pose>& {
        return world().find<GPlay_Manager>()->GLevel_Script->List_FreeRideSpawnPos;
    },
};

const Generation older{
    .garage = sceneNames::legacyGarage,
    .driving = sceneNames::legacyDriving,
    .handOver =
        [](GameMode mode) {
            // A racing class, as the older garage's level selection writes it, with the full grid of the newer race
            // and no clock, so that it lasts as long as the measuring.
            const int a = classOnHeaviestCircuit();
            LegacyRaceTerms race = LegacyLevels::load().classes[a].terms();
            race.laps = 99;
            race.cars = 8;
            race.seconds = std::nullopt;
            handOverMode(mode);
            LegacyRacingHandOff{a, race}.write();
        },
    .playerLaps =
        [] {
            const auto& level = *world().find<Gameplay_LevelManager>();
            return level.Races_Cars_SpawnList[level.GetPlayerID()]->get<Car_RaceCalc>()->Laps;
        },
    .cityStarts = []() -> const std::vector<Pose>& { return world().find<GameplayManager>()->List_SpawnCarPostion; },
};

/// The game in the garage, with a drive handed over. `--legacy` in the options makes it the older generation's.
class Drive {
public:
    Drive(const PlayOptions& options, GameMode mode)
        : game(options), options_(options), generation_(options.game.legacy ? older : newer) {
        game.start();
        game.settle();
        generation_.handOver(mode);
        game.autopilot().setOn(true);
    }

    void load() { load(generation_.driving); }
    /// The garage, then the drive again.
    void roundTrip() {
        for (const char* scene : {generation_.driving, generation_.garage}) {
            load(scene);
            game.runFor(3s);
            draw();
        }
    }

    /// Loads the drive, and draws until all that is made only once has been made.
    void enter(Quality quality) {
        load();
        graphics().quality = quality;
        for (const Seconds end = world().time() + 3s; world().time() < end; game.runFor(0.2s)) draw();
    }

    FrameCost draw() { return drawFrame(game, options_); }

    /// Calls `step` until the player has completed a lap.
    void lap(const std::function<void()>& step) {
        const int lap = generation_.playerLaps();
        const Seconds limit = world().time() + play::Playtest::patience;
        while (generation_.playerLaps() == lap) {
            if (world().time() > limit) throw FatalError("The autopilot does not get round the circuit.");
            step();
        }
    }

    /// Sets off from each spawn point in turn, calling `step` until ten seconds have passed at each.
    void tourCity(int traffic, const std::function<void()>& step) {
        constexpr float cruisingSpeed = 14;  ///< Metres a second.
        // As the hubs of both generations let it drive in free drive.
        auto& streets = *world().find<Traffic>();
        streets.node().show();
        streets.maxActiveVehicles = traffic;
        Vehicle& car = *world().find<DriveHub>()->playerCar()->get<Vehicle>();
        for (const Pose& start : generation_.cityStarts()) {
            car.placeAt(start);
            car.body().setVelocity(car.node().forward() * cruisingSpeed);
            for (const Seconds end = world().time() + 10s; world().time() < end;) step();
        }
    }

    void sample(Frames& frames, int drawEvery) {
        for (int skipped = 1; skipped < drawEvery; ++skipped) game.runFrame();
        frames.push_back(draw());
    }

    play::Playtest game;

private:
    void load(const char* scene) {
        game.load(scene);
        game.settle();
    }

    PlayOptions options_;
    const Generation& generation_;
};

Frames raceFrames(const PlayOptions& options, Quality quality) {
    Drive drive(options, GameMode::Racing);
    drive.enter(quality);
    Frames frames;
    drive.lap([&] { drive.sample(frames, sampleEvery); });
    return frames;
}

Frames cityFrames(const PlayOptions& options, Quality quality) {
    Drive drive(options, GameMode::FreeDrive);
    drive.enter(quality);
    Frames frames;
    drive.tourCity(usualTraffic, [&] { drive.sample(frames, 2 * sampleEvery); });
    return frames;
}

double mostDrawCalls(const Frames& frames) {
    return std::ranges::max(frames, {}, &FrameCost::drawCalls).drawCalls;
}

double medianOf(const Frames& frames, auto part) {
    std::vector<double> values;
    for (const FrameCost& frame : frames) values.push_back(frame.*part);
    return median(values);
}

/// Drawing is nearly all of a frame's cost, so most frames go without. Their time counts toward the next that is drawn,
/// and so does whatever they would have compiled or uploaded: no stall is missed.
double raceHitch(const PlayOptions& options) {
    constexpr int drawEvery = 6;
    Drive drive(options, GameMode::Racing);
    drive.enter(Quality::Medium);
    double best = INFINITY;
    for (int lap = 0; lap < 3; ++lap) {
        Frames frames;
        std::vector<double> seconds;
        drive.lap([&] { seconds.push_back(secondsFor([&] { drive.sample(frames, drawEvery); })); });
        best = std::min(best, std::ranges::max(seconds) / median(seconds));
    }
    return best;
}

/// Game time over real time, with nothing drawn.
double simulationRate(PlayOptions options, GameMode mode) {
    options.window = false;
    Drive drive(options, mode);
    drive.load();
    const Seconds start = world().time();
    const double seconds = secondsFor([&] {
        if (mode == GameMode::Racing) return drive.game.runFor(2min);
        drive.tourCity(Traffic::densest, [&] { drive.game.runFrame(); });
    });
    return (world().time() - start).count() / seconds;
}

/// From the request to the cars on the road, without the waits of the bar and the fades.
double loadTime(PlayOptions options, GameMode mode) {
    options.window = false;
    Drive drive(options, mode);
    return secondsFor([&] { drive.load(); });
}

/// A line of the kernel's account of this process.
double megabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    throw FatalError("The system does not tell how much memory is in use.");
}

double peakMemory(const PlayOptions& options) {
    raceFrames(options, Quality::Medium);
    return megabytes("VmHWM:");
}

/// What the allocator has handed out and not had back, however it is laid out in pages.
double heapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

/// How much `measure` rises over 50 round trips between the garage and a race. The first trips fill the caches of
/// meshes, shaders and glyphs, so they are not counted. After a trip the garage may still hold a few megabytes that it
/// lets go of soon after, more after some trips than others; what stays for good raises the least reading. So this is
/// the least of the last ten readings over the least of the first ten.
double growthOverRoundTrips(const PlayOptions& options, double (*measure)()) {
    constexpr int warmUp = 5, trips = 50, window = 10;
    Drive drive(options, GameMode::Racing);
    for (int trip = 0; trip < warmUp; ++trip) drive.roundTrip();
    std::vector<double> readings;
    for (int trip = 0; trip < trips; ++trip) {
        drive.roundTrip();
        malloc_trim(0);
        readings.push_back(measure());
    }
    const auto least = [](auto from, auto to) { return *std::min_element(from, to); };
    return least(readings.end() - window, readings.end()) - least(readings.begin(), readings.begin() + window);
}

double memoryGrowth(const PlayOptions& options) {
    return growthOverRoundTrips(options, [] { return megabytes("VmRSS:"); });
}

double heapGrowth(const PlayOptions& options) {
    return growthOverRoundTrips(options, heapMegabytes);
}

}  // namespace

std::vector<Benchmark> driveBenchmarks() {
    using enum Quality;
    const auto rate = [](auto frames, Quality quality) {
        return [=](const PlayOptions& options) { return framesASecond(frames(options, quality)); };
    };
    const auto triangles = [](auto frames, Quality quality) {
        return [=](const PlayOptions& options) { return medianOf(frames(options, quality), &FrameCost::triangles); };
    };
    const auto drawCalls = [](auto frames) {
        return [=](const PlayOptions& options) { return mostDrawCalls(frames(options, Medium)); };
    };
    const auto in = [](GameMode mode, auto measure) {
        return [=](const PlayOptions& options) { return measure(options, mode); };
    };
    std::vector<Benchmark> newer{
        {"race.fps_low", "fps", rate(raceFrames, Low)},
        {"race.fps_default", "fps", rate(raceFrames, Medium)},
        {"race.triangles_low", "triangles", triangles(raceFrames, Low)},
        {"race.triangles_default", "triangles", triangles(raceFrames, Medium)},
        {"race.draw_calls", "calls", drawCalls(raceFrames)},
        {"race.hitch", "x", raceHitch},
        {"race.sim_rate", "x", in(GameMode::Racing, simulationRate)},
        {"city.fps_low", "fps", rate(cityFrames, Low)},
        {"city.fps_default", "fps", rate(cityFrames, Medium)},
        {"city.triangles_low", "triangles", triangles(cityFrames, Low)},
        {"city.triangles_default", "triangles", triangles(cityFrames, Medium)},
        {"city.draw_calls", "calls", drawCalls(cityFrames)},
        {"city.sim_rate", "x", in(GameMode::FreeDrive, simulationRate)},
        {"load.race", "s", in(GameMode::Racing, loadTime)},
        {"load.city", "s", in(GameMode::FreeDrive, loadTime)},
        {"memory.peak", "MB", peakMemory},
        {"memory.growth", "MB", memoryGrowth},
        {"memory.heap_growth", "MB", heapGrowth},
    };
    // The older drive builds the same circuits, city and cars, and is measured in the same ways.
    std::vector<Benchmark> all = newer;
    for (const Benchmark& benchmark : newer) all.push_back(inOlderGeneration(benchmark));
    return all;
}

}  // namespace qv::bench
