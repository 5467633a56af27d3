/*
 * Checks how a written score becomes sound: the pitch of note names, the timing of steps, and the
 * message for each kind of fault. play() wraps one phrase in a small score and performs it, so
 * faults in the phrase surface as errors that carry the name song.toml.
 */
#include "art/sound/score.h"

#include <gmock/gmock.h>

#include "art/sound/instruments.h"
#include "engine/core/error.h"

namespace qv::test {
namespace {

/// Two bars, in which a step takes a quarter of a second.
synth::Wave play(std::string_view instrument, std::string_view phrase) {
    // The doubled braces are fmt's way to write single ones. Two bars of six steps at a quarter of
    // a second make a loop of 3 seconds.
    const std::string score = fmt::format(R"(tempo = 80
        bars = 2
        reverberation = 0.1
        part = [{{instrument = "{}", level = 0, order = "a", phrases.a = "{}"}}])",
                                          instrument, phrase);
    return synth::perform(Data::parse(score, "song.toml")).left;
}

TEST(Score, NotesHaveTheirPitchesQuarterTonesIncluded) {
    // The p in Ep4 lowers E4 (329.63) by a quarter tone, a factor of 2^(1/24), and the > in F>4
    // raises F4 (349.23) by as much.
    const std::pair<const char*, double> notes[] = {{"A4", 440},    {"C4", 261.63},  {"F#5", 739.99},
                                                    {"Bb1", 58.27}, {"Ep4", 320.24}, {"F>4", 359.46}};
    for (const auto& [note, hertz] : notes) EXPECT_NEAR(synth::pitch(note), hertz, 0.01) << note;
}

TEST(Score, PlaysHoldsRestsAndSharedStepsInTimeAndRepeatsToFillTheLoop) {
    const synth::Wave loop = play("synth_bass", "A2 . - -,A2 - A2+E3");
    ASSERT_DOUBLE_EQ(loop.length(), 3);
    std::string heard;
    // Listens once in each half step, 0.04 s after it begins. The six steps read xx, xx for the
    // held note, --, -x for the step shared by a rest and A2, --, and xx for the chord; the phrase
    // fills one bar and so is heard twice.
    for (double time = 0.04; time < 3; time += 0.125) {
        const auto from = loop.samples.begin() + synth::samplesIn(time);
        heard += *std::max_element(from, from + 1000) > 0.1f ? 'x' : '-';
    }
    EXPECT_EQ(heard, "xxxx---x--xxxxxx---x--xx");
}

TEST(Score, AFaultIsNamed) {
    const struct {
        const char *instrument, *phrase, *message;
    } cases[] = {
        {"tuba", "A2 - - - - -", "no instrument \"tuba\""},
        {"ney", "A4 - - - - - | A4 - -", "bar 2 has 3 steps"},
        {"ney", "H4 - - - - -", "\"H4\" is not a note"},
        {"drums", "A4 - - - - -", "\"A4\" is not a drum stroke"},
        {"drums", "tom - - - - - | - - - - - - | - - - - - -", "do not divide"},
        {"drums", "", "do not divide"},
    };
    for (const auto& c : cases)
        EXPECT_THAT([&] { play(c.instrument, c.phrase); },
                    testing::ThrowsMessage<FatalError>(
                        testing::AllOf(testing::HasSubstr("song.toml"), testing::HasSubstr(c.message))));
}

}  // namespace
}  // namespace qv::test
