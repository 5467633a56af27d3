// What a moving car sounds like, apart from its engine and its horn.
#include "art/sound/recipe.h"
#include "art/sound/sources.h"
#include "engine/core/random.h"

namespace qv::synth {
namespace {

/// Rubber sticks and slips at a pitch that never settles, and each tyre at its own.
Wave tyreSqueal() {
    constexpr double length = 2.9;
    // The halving applies only to the first noise; the low rumble is added after it.
    Wave squeal = noise(length, 1).bandPass(1500, 0.8).gain(0.5).add(noise(length, 2).lowPass(300), 0.9);
    std::uint64_t seed = 0;
    for (double hertz : {830, 960, 1130}) {
        // The slow and the fast drift multiply, so the pitch strays by up to about 6.6 percent:
        // 960 hertz can reach about 1023.
        const Curve slipping = wander(5, 0.035, seed + 1) * wander(140, 0.03, seed + 2) * hertz;
        squeal.add(saw(length, slipping).lowPass(2200).gain(wander(11, 0.6, seed + 3)), 0.45);
        // Each tyre uses three seeds, so no two of the nine drifts are alike.
        seed += 3;
    }
    return squeal.blendIntoLoop(2.5);
}

Wave windAndRoad() {
    constexpr double length = 5;
    Wave road = noise(length, 3).lowPass(170).highPass(40).gain(wander(9, 0.25, 1) * 4);
    // The band's centre wanders between 455 and 845 hertz, which makes the wind gust.
    road.add(noise(length, 4).bandPass(wander(0.9, 0.3, 2) * 650, 0.9).gain(wander(1.3, 0.25, 3)), 1.2);
    return road.add(noise(length, 5).bandPass(2400, 0.6), 0.15).lowPass(6000).blendIntoLoop(4);
}

Wave nitro() {
    constexpr double length = 2.4;
    // Only the low roar is driven; the hisses join afterwards and stay undistorted.
    Wave flame = noise(length, 6).lowPass(260).highPass(45).gain(wander(45, 0.6, 4)).drive(2.5);
    flame.add(noise(length, 7).bandPass(1100, 0.8).gain(wander(70, 0.4, 5)), 0.9);
    return flame.add(noise(length, 8).bandPass(4800, 1.5), 0.5).lowPass(9000).blendIntoLoop(2);
}

Wave turboWhistle() {
    constexpr double length = 1.8;
    const Curve blades = wander(20, 0.003, 6) * 2800;
    // Both tones follow the same curve, so the overtone stays exactly an octave above.
    return sine(length, blades)
        .add(sine(length, blades * 2), 0.15)
        .add(noise(length, 9).bandPass(2800, 5), 2)
        .blendIntoLoop(1.5);
}

Wave blowOff() {
    // `wobble` takes a fixed rate and depth, so a new one is made for every moment. As the rate
    // also multiplies the time, the flutter slows by 18 hertz a second: from 24 at the start to 15
    // after half a second. The depth reaches its limit of 0.9 after 0.225 seconds.
    const Curve flutter = [](double time) { return wobble(24 - 9 * time, std::min(4 * time, 0.9))(time); };
    return noise(0.6, 10).bandPass(settle(4800, 1900, 0.2), 2.2).gain(flutter).decay(0.17).fade(0.008, 0.1);
}

Wave backfire() {
    const Wave pop = burst(500, 0.022, 11).add(thump(95, 0.03)).add(burst(2400, 0.007, 12), 0.7).drive(4);
    return Wave(pop).add(pop, 0.35, 0.085).add(pop, 0.5, 0.15).echo(0.005, -0.3).lowPass(5000).room(0.4, 0.25);
}

Wave gearChange() {
    // A faint click comes first; the thump and the clang land together 0.05 seconds later.
    return burst(1500, 0.005, 13)
        .gain(0.4)
        .add(thump(120, 0.02), 0.8, 0.05)
        .add(clang(380, 0.016, 14).lowPass(2500), 0.7, 0.05);
}

Wave relay(double hertz) {
    // The partials keep fixed ratios to `hertz`, so the two indicator clicks differ in pitch but
    // not in character.
    return ring({{hertz, 1, 0.007}, {2.3 * hertz, 0.6, 0.004}, {0.37 * hertz, 0.5, 0.012}})
        .add(burst(3500, 0.0015, 15), 0.4);
}

/// A blow, and then sheet metal that buckles in `folds` jerks over `length` seconds.
Wave crunch(double length, int folds, double hertz) {
    // Seeded by the number of folds, so the same call gives the same crash.
    Random random(folds);
    Wave metal = thump(hertz, length / 4).add(burst(7 * hertz, length / 5, 16), 0.9);
    for (int i = 0; i < folds; ++i) {
        // Squaring crowds the jerks towards the start: with 16 folds over 0.55 seconds, the ninth
        // comes at 0.14 seconds, not 0.275. They also grow fainter, down to about a third of the
        // first.
        const double share = static_cast<double>(i) / folds, at = length * share * share;
        metal.add(clang(hertz * random.between(2.5f, 8), length / 9, 20 + i), 0.55 * (1 - 0.7 * share), at);
        metal.add(burst(random.between(900, 3200), 0.014, 50 + i), 0.6 * (1 - 0.7 * share), at);
    }
    return metal.drive(2.2).lowPass(7000);
}

Wave lightImpact() {
    return crunch(0.13, 2, 105).lowPass(2200).room(0.3, 0.1);
}

Wave mediumImpact() {
    // The heavier the impact, the lower its pitch and the more its folds; from here up, scattered
    // debris follows the blow.
    return crunch(0.28, 7, 80).add(scatter(0.3, 5, 900, 2200, 17), 0.12, 0.15).room(0.4, 0.15);
}

Wave heavyImpact() {
    return crunch(0.55, 16, 58).add(scatter(0.95, 45, 3000, 7500, 18), 0.4, 0.05).room(0.7, 0.2);
}

}  // namespace

Recipes drivingSounds() {
    return {
        {"Tyre_Squeal", tyreSqueal, -2, Playing::Looped},
        {"Wind_Road", windAndRoad, -4, Playing::Looped},
        {"Nitro", nitro, -1, Playing::Looped},
        {"Turbo_Whistle", turboWhistle, -10, Playing::Looped},
        {"Turbo_BlowOff", blowOff, -4},
        {"Backfire", backfire, 1},
        {"Gear_Change", gearChange, -6},
        {"Indicator_On", [] { return relay(1900); }, -10},
        {"Indicator_Off", [] { return relay(1400); }, -10},
        {"Impact_Light", lightImpact, -1},
        {"Impact_Medium", mediumImpact, 2},
        {"Impact_Heavy", heavyImpact, 4},
    };
}

}  // namespace qv::synth
