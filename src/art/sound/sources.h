// The raw sounds that recipes start from: tones, noise, and things that are struck. Each peaks at about 1.
#pragma once

#include "art/sound/wave.h"

namespace qv::synth {

Wave sine(double length, const Curve& hertz);
Wave saw(double length, const Curve& hertz);
/// `width` is the share of each cycle that is high: a half sounds hollow, a tenth nasal.
Wave pulse(double length, const Curve& hertz, double width = 0.5);
Wave noise(double length, std::uint64_t seed);

/// One way in which a struck thing vibrates.
struct Mode {
    double hertz;
    double strength;
    double decay;  ///< Seconds in which it falls to about a third.
};
Wave ring(const std::vector<Mode>& modes);

/// A burst of noise round a frequency: a tick when short, a puff when long.
Wave burst(double hertz, double decay, std::uint64_t seed);
/// A low tone that drops in pitch as it dies: a drum, a door, a blow.
Wave thump(double hertz, double decay);
/// A piece of steel; the seed picks its shape.
Wave clang(double hertz, double decay, std::uint64_t seed);
/// A small, sweet bell.
Wave chime(double hertz, double decay);
/// Air that rushes past, through a band that moves.
Wave whoosh(double length, const Curve& hertz, std::uint64_t seed);
/// Small things that fall or glitter: `count` pings between two pitches, ever rarer and fainter.
Wave scatter(double length, int count, double lowest, double highest, std::uint64_t seed);

}  // namespace qv::synth
