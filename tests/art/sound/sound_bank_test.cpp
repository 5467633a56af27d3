/*
 * Measures the finished sounds of the bank as numbers: that no two are the same, that each has its
 * stated loudness without clipping or clicks, and that the countdown and the engine loops keep
 * their timing. built() turns one channel of a clip into a Wave, slice() cuts a stretch out of it,
 * and loudness() gives the figure that the tests compare.
 */
#include "art/sound/sound_bank.h"

#include <gmock/gmock.h>

#include <numeric>
#include <set>

#include "art/sound/recipe.h"

namespace qv::test {
namespace {

using synth::Playing;
using synth::Recipe;
using synth::Wave;

/// One channel of a sound as the build left it.
Wave built(const std::string& name, int channel = 0) {
    const Pcm& sound = soundClip(name)->pcm();
    Wave wave;
    // Channels are interleaved, so one of them is every channels-th sample, counted from its own
    // index. Dividing by 32768 brings 16 bits into -1 to 1: 16384 becomes 0.5.
    for (std::size_t i = channel; i < sound.samples.size(); i += sound.channels)
        wave.samples.push_back(sound.samples[i] / 32768.f);
    return wave;
}

Wave slice(const Wave& wave, double from, double length) {
    Wave part(length);
    // Nothing is checked here: from + length must lie within the wave, or the copy reads past its
    // end.
    std::copy_n(wave.samples.begin() + synth::samplesIn(from), part.samples.size(), part.samples.begin());
    return part;
}

double loudness(const Wave& wave) {
    return synth::loudnessOf(wave, wave.length());
}

/// A click is a sharper bend at the join than any in the hundredth of a second on either side.
void expectSeamless(const Wave& loop) {
    const int count = std::ssize(loop.samples);
    const auto bendAt = [&](int i) {
        // Wraps around the join: -1 is the last sample and count is the first.
        const auto at = [&](int j) { return loop.samples[(j + count) % count]; };
        return std::abs(at(i - 1) - 2 * at(i) + at(i + 1));
    };
    float sharpest = 0;
    for (int i = 1; i < 441; ++i) sharpest = std::max({sharpest, bendAt(i), bendAt(-1 - i)});
    // The bends at -1 and 0 are the two whose three samples straddle the join, which is why the
    // loop above leaves them out.
    EXPECT_LE(std::max(bendAt(-1), bendAt(0)), 1.1f * sharpest);
    EXPECT_NEAR(loudness(slice(loop, 0, 0.7)), loudness(slice(loop, loop.length() - 0.7, 0.7)), 4);
}

TEST(SoundBank, EverySoundIsItsOwnAndIsFoundByItsExactName) {
    const std::pair<SoundGroup, std::size_t> groups[] = {
        {SoundGroup::Music, 3}, {SoundGroup::Ambience, 2}, {SoundGroup::Effect, 26}, {SoundGroup::Car, 29}};
    std::set<std::vector<std::int16_t>> heard;
    for (const auto& [group, count] : groups) {
        EXPECT_EQ(soundNames(group).size(), count);
        for (const std::string& name : soundNames(group))
            EXPECT_TRUE(heard.insert(soundClip(name)->pcm().samples).second) << name;
    }
    EXPECT_EQ(soundClip("Penumatic"), soundClip("Penumatic"));
    EXPECT_FALSE(soundClip("penumatic"));
}

TEST(SoundBank, NoSoundIsOffItsLevelOrClipsOrClicks) {
    for (const Recipe& recipe : synth::allRecipes()) {
        SCOPED_TRACE(recipe.name);
        for (int channel = 0; channel < soundClip(recipe.name)->pcm().channels; ++channel) {
            const Wave wave = built(recipe.name, channel);
            const bool loops = recipe.playing == Playing::Looped;
            const double count = wave.samples.size();
            EXPECT_NEAR(loops ? loudness(wave) : synth::loudnessOf(wave, 0.1), recipe.loudness(), 1.5);
            EXPECT_LT(wave.peak(), 0.9);
            // Fewer than one sample in 500 may come near the peak: of 50,000 samples, fewer than
            // 100.
            EXPECT_LT(std::ranges::count_if(wave.samples, [](float sample) { return std::abs(sample) > 0.85f; }),
                      count / 500);
            // The mean must be close to zero: a constant offset would make a click wherever the
            // sound starts or stops.
            EXPECT_NEAR(std::accumulate(wave.samples.begin(), wave.samples.end(), 0.0) / count, 0, 0.003);
            if (loops)
                expectSeamless(wave);
            else
                EXPECT_LT(std::max(std::abs(wave.samples.front()), std::abs(wave.samples.back())), 0.002f);
        }
    }
}

TEST(SoundBank, TheCountdownBeatsWithItsNumbers) {
    const Wave countdown = built("RaceStartMix");
    for (double beat : {0.0, 0.6, 1.4, 2.3}) {
        // Compares the 0.05 s on either side of the beat. Nothing comes before the first beat, so
        // -60 stands in for silence.
        const double before = beat > 0 ? loudness(slice(countdown, beat - 0.05, 0.05)) : -60;
        EXPECT_GT(loudness(slice(countdown, beat, 0.05)), before + 12) << beat;
    }
}

TEST(SoundBank, EngineLoopsRepeatAtTheirStatedSpeedAndBlendWithoutCancelling) {
    // Two turns of the engine, in seconds: at 1200 turns a minute it would be 0.1.
    const double cycle = 120 / engineSoundRpm;
    for (int engine = 0; engine < engineSoundCount; ++engine) {
        const Wave on = built(engineSoundName(engine, EngineLoad::On));
        const Wave off = built(engineSoundName(engine, EngineLoad::Off));
        // Takes away the same loop from 20 cycles later. If the loop repeats at the stated speed
        // the two nearly cancel; a wrong speed would leave them out of step and the rest loud.
        EXPECT_LT(loudness(slice(on, 0, 1).add(slice(on, 20 * cycle, 1), -1)), loudness(on) - 5) << engine;
        // Loops that cancelled each other would not be louder together than one alone. The copy
        // keeps on itself out of the sum.
        EXPECT_GT(loudness(Wave(on).add(off)), loudness(on) + 2) << engine;
    }
}

}  // namespace
}  // namespace qv::test
