// The band that plays the music and the jingles. A note is held for `length` seconds and may ring on after it.
#pragma once

#include <fmt/format.h>

#include <optional>
#include <stdexcept>
#include <string_view>

#include "art/sound/wave.h"

namespace qv::synth {

/// The pitch of a note such as "A4", "F#5" or "Bb3". Persian modes also need a quarter tone down, the koron, written
/// "Ep5", and a quarter tone up, the sori, written "F>4". Nothing for any other text.
std::optional<double> parsePitch(std::string_view note);
/// For notes written in code, where one that does not parse is a fault of the code.
inline double pitch(std::string_view note) {
    if (const std::optional<double> hertz = parsePitch(note)) return *hertz;
    throw std::invalid_argument(fmt::format("\"{}\" is not a note", note));
}

/// A dulcimer struck with light hammers. Nothing damps its strings, so every note rings out.
Wave santur(double hertz, double length);
/// A small lute with thin steel strings, plucked with a fingernail.
Wave setar(double hertz, double length);
/// A breathy reed flute.
Wave ney(double hertz, double length);
Wave pluckedBass(double hertz, double length);
Wave synthBass(double hertz, double length);
Wave synthLead(double hertz, double length);
Wave synthPad(double hertz, double length);
Wave brass(double hertz, double length);

using Instrument = Wave (*)(double hertz, double length);
/// By its name in a score, such as "santur" or "synth_bass". Null for an unknown one.
Instrument findInstrument(std::string_view name);

/// One stroke of a drum, or nothing for an unknown one.
///   tombak   "tom" in the middle, "bak" on the rim, "riz" with a finger
///   daf      "dum" in the middle, "tak" on the edge, "zanjir" a shake of its rings
///   kit      "kick", "snare", "hat", "open", "crash"
std::optional<Wave> drumStroke(std::string_view name);
/// For strokes written in code, where an unknown one is a fault of the code.
inline Wave stroke(std::string_view name) {
    if (std::optional<Wave> wave = drumStroke(name)) return std::move(*wave);
    throw std::invalid_argument(fmt::format("\"{}\" is not a stroke of a drum", name));
}

}  // namespace qv::synth
