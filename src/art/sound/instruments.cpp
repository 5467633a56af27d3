/*
 * Builds each note and drum stroke by mixing plain sources such as saws, noise and ringing modes,
 * then filtering and fading them. parsePitch turns a written note into hertz, findInstrument turns
 * a name into a function that takes those hertz and a held length, and drumStroke goes straight
 * from a name to a finished wave. The string instruments share vibrate and differ in the Strings
 * they hand it. Nothing is kept between calls but two constant tables, so a caller that repeats a
 * sound should keep the wave.
 */
#include "art/sound/instruments.h"

#include <cmath>
#include <map>

#include "art/sound/sources.h"

namespace qv::synth {
namespace {

// Each string adds its own full set of modes, so the santur's 3 tunings with 14 overtones make 42.
// Tunings slightly off 1 make the strings beat: at 440 Hz, 1.0017 and 0.9988 lie about 1.3 Hz
// apart.
struct Strings {
    std::vector<double> tunings;  ///< Of each string of the course, as a share of the note's pitch.
    double struckAt;              ///< Share of the string's length; nearer the end is brighter.
    double dullness;              ///< How steeply the overtones weaken: 0.5 is wiry, 2 round.
    double decay;                 ///< Seconds, for the lowest tone of the A above middle C.
    // Counts the lowest tone as the first.
    int overtones;
};

Wave vibrate(const Strings& strings, double hertz) {
    constexpr double stiffness = 0.00006;  // Steel strings stretch their overtones a little sharp.
    // Higher notes die sooner: a decay of 0.42 s at 440 Hz becomes about 0.32 s at 880 Hz and 0.55
    // s at 220 Hz.
    const double decay = strings.decay * std::pow(440 / hertz, 0.4);
    std::vector<Mode> modes;
    // The sine is the strength that striking at that point gives overtone n. It nears zero where n
    // * struckAt is almost whole, so at 0.11 the ninth is nearly silent. Higher overtones also
    // fade faster: the fifth lasts half as long as the first.
    for (double tuning : strings.tunings)
        for (int n = 1; n <= strings.overtones; ++n)
            modes.push_back({hertz * tuning * n * (1 + stiffness * n * n),
                             std::sin(M_PI * n * strings.struckAt) / std::pow(n, strings.dullness),
                             decay / (0.75 + 0.25 * n)});
    return ring(modes);
}

/// Stops a ringing note, as a finger does.
Wave damp(Wave note, double length, double release) {
    // The length is set before the fade, since the release has to end on the last sample. A note
    // that is already shorter is filled up with silence.
    note.samples.resize(samplesIn(length + release));
    return note.fade(0.0005, release);
}

/// A pitch whose vibrato sets in as the note is held.
Curve sung(double hertz, double depth) {
    // The depth grows with the square of time and is full after 0.4 s; at 0.2 s it is a quarter.
    // Capturing by value keeps the curve usable after this function returns.
    return [=](double time) { return hertz * wobble(5.4, depth * std::min(time * time / 0.16, 1.0))(time); };
}

/// Three saws a little out of tune with each other.
Wave chorus(double length, const Curve& hertz, double detune) {
    // The two detunings differ in size so that they beat at different rates: at 440 Hz with 0.004,
    // about 1.8 and 1.4 Hz.
    return saw(length, hertz)
        .add(saw(length, hertz * (1 + detune)), 0.6)
        .add(saw(length, hertz * (1 - 0.8 * detune)), 0.5);
}

// Normalised last, so that the levels drumStroke gives the rings hold for any decay.
Wave dafRings(double decay) {
    return noise(6 * decay, 11).highPass(4500).resonate(6800, 9, 3).gain(wander(160, 0.9, 1)).decay(decay).normalise();
}

Wave cymbal(double decay) {
    Wave metal = noise(6 * decay, 12);
    // These pitches are not multiples of a common tone near them, which makes the sum metallic
    // rather than a note.
    for (double hertz : {317, 461, 587, 829}) metal.add(pulse(6 * decay, hertz), 0.5);
    // Only the crash, with a decay of 0.45, takes the lower cut and keeps more body; both hats
    // take 7000.
    return metal.highPass(decay > 0.2 ? 4000 : 7000).lowPass(12000).decay(decay).normalise();
}

Wave skin(double hertz, double decay) {
    // The modes of a round membrane.
    return ring({{hertz, 1, decay},
                 {1.59 * hertz, 0.6, decay * 0.7},
                 {2.14 * hertz, 0.5, decay * 0.5},
                 {2.65 * hertz, 0.35, decay * 0.4},
                 {3.5 * hertz, 0.25, decay * 0.3}});
}

}  // namespace

std::optional<double> parsePitch(std::string_view note) {
    static const std::map<std::string_view, double> accidentals = {
        {"", 0}, {"#", 1}, {"b", -1}, {"p", -0.5}, {">", 0.5}};
    // The size is tested first, so front() and back() never see an empty text. The letter test
    // also guarantees that the search below finds a place.
    if (note.size() < 2 || note.front() < 'A' || note.front() > 'G' || note.back() < '0' || note.back() > '8')
        return {};
    const auto accidental = accidentals.find(note.substr(1, note.size() - 2));
    if (accidental == accidentals.end()) return {};
    // A letter's place in the text is its semitones above C: D is 2, F is 5, A is 9. "Bb3" gives
    // 11 - 1 = 10, which is one semitone above A, an octave down: about 233 Hz.
    const double aboveC = std::string_view("C D EF G A B").find(note.front()) + accidental->second;
    return 440 * std::exp2(note.back() - '4' + (aboveC - 9) / 12);
}

// The length is ignored but must stay in the signature to fit Instrument. Player::soundOf relies
// on this and keeps one wave per note whatever its length.
Wave santur(double hertz, double) {
    const Strings course{
        .tunings = {1, 1.0017, 0.9988}, .struckAt = 0.11, .dullness = 1.05, .decay = 0.42, .overtones = 14};
    return vibrate(course, hertz).add(burst(2600, 0.004, 1), 0.2).add(thump(190, 0.012), 0.08);
}

Wave setar(double hertz, double length) {
    // The two resonances colour the strings alone, because the click of the nail is added after
    // them.
    const Strings course{.tunings = {1, 1.001}, .struckAt = 0.14, .dullness = 0.8, .decay = 0.33, .overtones = 22};
    return damp(vibrate(course, hertz).resonate(420, 3, 0.8).resonate(2700, 2, 0.7).add(burst(3800, 0.002, 2), 0.25),
                length, 0.18);
}

Wave ney(double hertz, double length) {
    // The extra 0.08 s takes most of the 0.1 s release, which so begins only 0.02 s before the
    // held time is over.
    length += 0.08;
    // Starts about 44 cents flat and slides up to the note. The overtones multiply this same
    // curve, so they slide and waver with it.
    const Curve tone = sung(hertz, 0.008) * settle(0.975, 1, 0.04);
    Wave reed = sine(length, tone).add(sine(length, tone * 2), 0.35).add(sine(length, tone * 3), 0.22);
    reed.add(noise(length, 3).bandPass(2 * hertz, 12), 1.3).add(noise(length, 4).bandPass(2400), 0.13);
    return reed.gain(wander(4, 0.15, 2)).fade(0.06, 0.1);
}

Wave pluckedBass(double hertz, double length) {
    const Strings string{.tunings = {1}, .struckAt = 0.17, .dullness = 1.5, .decay = 0.3, .overtones = 10};
    return damp(vibrate(string, hertz).drive(1.3), length, 0.05);
}

// The release lies within the held length, unlike that of the other instruments here, so repeated
// notes do not run together.
Wave synthBass(double hertz, double length) {
    Wave body = saw(length, hertz).lowPass(settle(2400, 380, 0.05), 1.6).add(sine(length, hertz), -0.5);
    return body.drive(1.6).fade(0.003, 0.03);
}

Wave synthLead(double hertz, double length) {
    const Curve tone = sung(hertz, 0.009) * settle(0.97, 1, 0.012);
    return chorus(length + 0.02, tone, 0.004)
        .lowPass(settle(6000, 3000, 0.12), 1.2)
        .gain(settle(1, 0.7, 0.1))
        .fade(0.005, 0.05);
}

Wave synthPad(double hertz, double length) {
    // Below a held length of 0.35 s the rise of 0.25 s and the fall of 0.4 s overlap, and the pad
    // does not reach its full level.
    return chorus(length + 0.3, hertz, 0.005).lowPass(1300).fade(0.25, 0.4);
}

Wave brass(double hertz, double length) {
    // The filter follows the pitch, so high and low notes open alike: for 440 Hz it goes from 440
    // to 3080 and back to 1760.
    const Curve opening{{0, hertz}, {0.05, 7 * hertz}, {0.3, 4 * hertz}};
    return chorus(length + 0.06, sung(hertz, 0.005), 0.002).lowPass(opening).fade(0.015, 0.06 + length / 3).normalise();
}

Instrument findInstrument(std::string_view name) {
    static const std::map<std::string_view, Instrument> instruments = {{"santur", santur},
                                                                       {"setar", setar},
                                                                       {"ney", ney},
                                                                       {"plucked_bass", pluckedBass},
                                                                       {"synth_bass", synthBass},
                                                                       {"synth_lead", synthLead},
                                                                       {"synth_pad", synthPad},
                                                                       {"brass", brass}};
    const auto found = instruments.find(name);
    // "drums" is not in the table and yields null too; a score's Player tells the two cases apart
    // by the name.
    return found != instruments.end() ? found->second : nullptr;
}

// A gain placed before an add scales only what precedes it, so in "tak" the 0.5 does not touch the
// burst or the rings. The third number of an add is a delay in seconds.
std::optional<Wave> drumStroke(std::string_view name) {
    if (name == "tom") return thump(92, 0.11).add(skin(205, 0.06), 0.45).add(burst(900, 0.008, 5), 0.2);
    if (name == "bak") return skin(620, 0.022).gain(0.6).add(burst(2800, 0.009, 6), 0.55);
    if (name == "riz") return skin(410, 0.025).gain(0.3).add(burst(1900, 0.006, 7), 0.17);
    if (name == "dum") return thump(66, 0.15).add(skin(128, 0.1), 0.55).add(dafRings(0.07), 0.22, 0.006);
    if (name == "tak") return skin(290, 0.04).gain(0.5).add(burst(1700, 0.012, 8), 0.4).add(dafRings(0.05), 0.3, 0.004);
    if (name == "zanjir") return dafRings(0.05).fade(0.015, 0.05).gain(0.35);
    if (name == "kick") return thump(56, 0.085).drive(1.8).add(burst(2500, 0.004, 9), 0.3);
    if (name == "snare")
        return burst(3200, 0.055, 10).add(thump(185, 0.035), 0.6).add(burst(1200, 0.02, 13), 0.5, 0.008);
    if (name == "hat") return cymbal(0.014).gain(0.5);
    if (name == "open") return cymbal(0.06).gain(0.5);
    if (name == "crash") return cymbal(0.45).gain(0.7);
    return {};
}

}  // namespace qv::synth
