/*
 * Reads a score part by part and mixes the parts into a stereo loop. Text becomes a Phrase of
 * Notes timed in steps, and a Player strikes those notes into one wave, making each distinct sound
 * once. perform then sets the part's level by its measured loudness, pans it and sends a share to
 * a common reverberation. Faults are reported through the Data they were read from.
 */
#include "art/sound/score.h"

#include <fmt/format.h>

#include <map>
#include <sstream>

#include "art/sound/instruments.h"
#include "art/sound/mastering.h"
#include "engine/core/random.h"

namespace qv::synth {
namespace {

constexpr int stepsInBeat = 3, stepsInBar = 6;
constexpr int tremoloStrokes = 3;  ///< In each step.

/// Times are in steps.
struct Note {
    // May join several names with '+', to be struck together. "-" is a rest.
    std::string name;
    double start = 0;
    double length = 0;
    bool tremolo = false;
};

struct Phrase {
    std::vector<Note> notes;
    int steps = 0;
};

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream in(text);
    for (std::string piece; std::getline(in, piece, separator);) pieces.push_back(piece);
    return pieces;
}

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), {}};
}

void addStep(Phrase& phrase, const std::string& step) {
    const std::vector<std::string> signs = split(step, ',');
    // Signs parted by commas share the step evenly: in "A4,B4" each lasts half a step.
    const double length = 1.0 / signs.size();
    double start = phrase.steps++;
    for (const std::string& sign : signs) {
        const bool tremolo = sign.ends_with('~');
        // A "." lengthens the note before it, even across a bar line. At the very start of a
        // phrase there is none, so it stays as a note of that name, which soundOf refuses.
        if (sign == "." && !phrase.notes.empty())
            phrase.notes.back().length += length;
        else
            phrase.notes.push_back({sign.substr(0, sign.size() - tremolo), start, length, tremolo});
        start += length;
    }
}

Phrase readPhrase(const Data& written) {
    Phrase phrase;
    for (const std::string& bar : split(written.text(), '|')) {
        const std::vector<std::string> steps = words(bar);
        if (steps.size() != stepsInBar)
            written.fail(
                fmt::format("bar {} has {} steps, not {}", phrase.steps / stepsInBar + 1, steps.size(), stepsInBar));
        for (const std::string& step : steps) addStep(phrase, step);
    }
    // Rests go only now, because a "." after a rest must lengthen the rest and not the note before
    // it.
    std::erase_if(phrase.notes, [](const Note& note) { return note.name == "-"; });
    return phrase;
}

/// Plays one part of a score.
class Player {
public:
    Player(const Data& part, double stepLength) : part_(part), stepLength_(stepLength) {
        const std::string name = part["instrument"].text();
        instrument_ = findInstrument(name);
        if (!instrument_ && name != "drums")
            part["instrument"].fail(fmt::format("there is no instrument \"{}\"", name));
    }

    /// Goes through the part's order of phrases as often as it takes to fill the piece.
    Wave play(int steps) {
        const std::vector<std::string> order = words(part_["order"].text());
        for (int step = 0; step < steps;) {
            const int before = step;
            for (const std::string& name : order) step += playPhrase(part_["phrases"][name], step);
            // Without the first test an order that adds no steps would loop for ever. The second
            // catches an overrun: a 3-bar order in an 8-bar piece reaches step 54 of 48.
            if (step == before || step > steps) part_["order"].fail("its bars do not divide the piece's");
        }
        // Gives the wave away, so a Player plays once.
        return std::move(played_);
    }

private:
    int playPhrase(const Data& written, int firstStep) {
        const Phrase phrase = readPhrase(written);
        for (const Note& note : phrase.notes) {
            // A tremolo over 2 steps has 6 strokes. Very short notes round to 0 and are raised to
            // 1, which also keeps the division below valid.
            const int strokes = note.tremolo ? std::max<int>(1, std::lround(note.length * tremoloStrokes)) : 1;
            const double length = note.length / strokes;
            for (const std::string& name : split(note.name, '+')) {
                const Wave& sound = soundOf(name, length, written);
                for (int i = 0; i < strokes; ++i) strike(sound, firstStep + note.start + i * length, i ? 0.4 : 1);
            }
        }
        return phrase.steps;
    }

    /// Leans on the beats, and is never quite even.
    void strike(const Wave& sound, double step, double force) {
        // Steps 0 and 3 of each bar are the beats and get full force.
        const double accent = std::fmod(step, stepsInBeat) == 0 ? 1 : 0.8;
        played_.add(sound, force * accent * touch_.between(0.88f, 1), step * stepLength_ + touch_.between(0, 0.004f));
    }

    const Wave& soundOf(const std::string& name, double steps, const Data& phrase) {
        // Drums and the santur sound the same for any length, so they share one entry under 0,
        // while other instruments need one for each length. References into the map stay valid as
        // it grows.
        const bool ringsOut = !instrument_ || instrument_ == santur;
        std::optional<Wave>& sound = sounds_[{name, ringsOut ? 0 : steps}];
        if (sound) return *sound;
        if (!instrument_)
            sound = drumStroke(name);
        else if (const auto hertz = parsePitch(name))
            sound = instrument_(*hertz, steps * stepLength_);
        if (!sound) phrase.fail(fmt::format("\"{}\" is not a {}", name, instrument_ ? "note" : "drum stroke"));
        return *sound;
    }

    Data part_;
    double stepLength_;      ///< Seconds.
    Instrument instrument_;  ///< Null for drums.
    std::map<std::pair<std::string, double>, std::optional<Wave>> sounds_;
    Random touch_{1};
    Wave played_;
};

}  // namespace

Stereo perform(const Data& score) {
    // At a tempo of 120 a step lasts 60 / 120 / 3, about 0.167 s.
    const double stepLength = 60.0 / score["tempo"].number(30, 240) / stepsInBeat;
    const int steps = score["bars"].integer(1, 128) * stepsInBar;
    Stereo mix;
    Wave toRoom;
    for (const Data& part : score["part"].items(1, 16)) {
        Wave played = Player(part, stepLength).play(steps);
        if (const float echo = part["echo"].number(0, 0.8f, 0); echo > 0) played.echo(2 * stepLength, echo);
        // A part written at -12 dB that measures -20 is raised by 8 dB, about 2.5 times.
        const double gain = fromDecibels(part["level"].number(-40, 0) - loudnessOf(played, stepsInBar * stepLength));
        mix.add(played, part["pan"].number(-1, 1, 0), gain);
        toRoom.add(played, gain * part["room"].number(0, 1, 0));
    }
    mix.addReverberation(toRoom, score["reverberation"].number(0.1f, 5));
    // Has to follow the last read of the score, or keys still to be read would count as unread.
    score.refuseUnread();
    // Comes after the reverberation, so that its tail is part of what is wrapped.
    return mix.wrapIntoLoop(steps * stepLength);
}

}  // namespace qv::synth
