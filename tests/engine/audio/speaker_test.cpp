/*
 * Checks speakers in two ways. The playback tests follow isPlaying() and time() on three kinds of
 * output, which must agree to the digit whether or not there is anything to hear. The mix tests
 * render to a loopback and measure level, tone and side, covering volume, muting, distance,
 * Doppler shift and what happens when too many sounds play. World and Audio come first in the
 * fixtures, because speakers are added to the running world.
 */
#include "engine/audio/speaker.h"

#include <gmock/gmock.h>

#include "engine/audio/listener.h"
#include "support/captured_log.h"
#include "support/hearing.h"

namespace qv::test {
namespace {

// The library reads this once. It makes every machine one without a sound device.
[[maybe_unused]] const int withoutDevice = setenv("ALSOFT_DRIVERS", "absent", true);

Speaker& addSpeaker(AudioClipPtr clip) {
    Speaker& speaker = world().scene().addChild("speaker").add<Speaker>();
    speaker.setClip(std::move(clip));
    return speaker;
}

Speaker& startTone(double hertz) {
    Speaker& speaker = addSpeaker(sineClip(hertz));
    speaker.loop = true;
    speaker.play();
    return speaker;
}

struct PlaybackTest : testing::TestWithParam<AudioOutput> {
    World world;
    Audio audio{GetParam()};
    Speaker& speaker = addSpeaker(sineClip(440));

    // Runs the world for that long and then compares the place in the clip, in seconds. At another
    // pitch this differs from the time that passed.
    void expectAfter(Seconds duration, bool playing, double time) {
        runFor(duration);
        EXPECT_EQ(speaker.isPlaying(), playing);
        EXPECT_NEAR(speaker.time().count(), time, 1e-4);
    }
};
INSTANTIATE_TEST_SUITE_P(Outputs, PlaybackTest,
                         testing::Values(AudioOutput::Device, AudioOutput::None, AudioOutput::Loopback));

TEST_P(PlaybackTest, FollowsUnscaledTimeThroughPauseRestartAndEnd) {
    world.timeScale = 0;
    speaker.play();
    expectAfter(0.25s, true, 0.25);
    speaker.pause();
    expectAfter(1s, false, 0.25);
    speaker.play();
    // Setting the clip it already has must not start it over, and muting must not stop its clock:
    // 0.25 + 0.25 = 0.5.
    speaker.setClip(speaker.clip());
    speaker.setMuted(true);
    expectAfter(0.25s, true, 0.5);
    // Calling play() on a speaker that is playing goes back to the start, so at double pitch 0.4 s
    // reach 0.8 and not 1.3.
    speaker.play();
    speaker.pitch = 2;
    expectAfter(0.4s, true, 0.8);
    // The clip is 1 s long and ends here; time() stays at the end until play() begins again from
    // zero.
    expectAfter(0.1s, false, 1);
    speaker.play();
    expectAfter(0.1s, true, 0.2);
    // A different clip stops the speaker and puts it back to zero.
    speaker.setClip(sineClip(220));
    expectAfter(0.1s, false, 0);
}

TEST_P(PlaybackTest, OnlyALoopOutlastsBeingHidden) {
    for (bool loop : {true, false}) {
        speaker.loop = loop;
        speaker.play();
        // The loop has gone round once: 1.5 s into a clip of 1 s is 0.5. For the second pass
        // play() restarts the speaker, which is still running from the first.
        expectAfter(loop ? 1.5s : 0.5s, true, 0.5);
        speaker.node().hide();
        // Hiding holds a loop at its place, to go on from there when shown, but ends a single
        // sound for good.
        expectAfter(0.2s, false, loop ? 0.5 : 0);
        speaker.node().show();
        expectAfter(0.2s, loop, loop ? 0.7 : 0);
    }
}

TEST(Audio, WithoutADeviceSaysSoOnceAndNothingElse) {
    World world;
    CapturedLog log;
    // The message has to reach the log, yet with printing set to warnings nothing may appear on
    // stderr.
    setPrintedLogLevel(LogLevel::Warning);
    testing::internal::CaptureStderr();
    Audio audio(AudioOutput::Device);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_THAT(log.lines, testing::ElementsAre(testing::HasSubstr("silent")));
}

struct MixTest : testing::Test {
    World world;
    Audio audio{AudioOutput::Loopback};
    Node& ears = world.scene().addChild("ears").add<Listener>().node();
};

TEST_F(MixTest, VolumePitchMutingAndHidingAreHeard) {
    Speaker& speaker = startTone(440);
    const double full = listen(1.5s).level();
    EXPECT_GT(full, 0.08);
    speaker.volume = 3;
    // A volume above 1 counts as 1.
    EXPECT_NEAR(listen().level(), full, 0.002);
    speaker.volume = 0.5f;
    speaker.pitch = 1.5f;
    // Half the volume gives half the level. The pitch of 1.5 turns 440 Hz into 660, the tone
    // looked for below.
    EXPECT_NEAR(listen().level(), full / 2, 0.002);

    // Three ways to silence a speaker and bring it back; each has to undo itself fully before the
    // next is tried.
    const std::function<void(bool)> switches[] = {[&](bool on) { speaker.setMuted(!on); },
                                                  [&](bool on) { speaker.node().setShown(on); },
                                                  [&](bool on) { on ? speaker.play() : speaker.pause(); }};
    for (const auto& turn : switches) {
        turn(false);
        EXPECT_TRUE(listen().isSilent());
        turn(true);
        EXPECT_TRUE(listen().has(660));
    }
    speaker.node().destroy();
    EXPECT_TRUE(listen().isSilent());
}

TEST_F(MixTest, AnUnmutedClipIsHeardFromWhereItHasGotTo) {
    Pcm lowThenHigh = sineWave(300, 0.5s);
    std::ranges::copy(sineWave(900, 0.5s).samples, std::back_inserter(lowThenHigh.samples));
    Speaker& speaker = addSpeaker(AudioClip::fromSamples(lowThenHigh));
    speaker.play();
    speaker.setMuted(true);
    // Muted, the clip still moves on, past the 0.5 s where the tone changes.
    runFor(0.6s);
    speaker.setMuted(false);
    EXPECT_TRUE(listen().has(900));
    speaker.play();
    EXPECT_TRUE(listen().has(300));
}

TEST_F(MixTest, PlayOnceOverlapsAndEnds) {
    Speaker& speaker = startTone(300);
    speaker.playOnce(sineClip(500, 0.3s));
    speaker.playOnce(sineClip(700, 2s));
    // The two are initialised in order: first a listen with all three tones, then 0.2 s more, by
    // which time the clip of 0.3 s has ended.
    const Heard all = listen(), later = (runFor(0.2s), listen());
    EXPECT_TRUE(all.has(300) && all.has(500) && all.has(700));
    EXPECT_TRUE(later.has(300) && !later.has(500) && later.has(700));
    // Ends the sounds from playOnce() too; the one at 700 Hz would have lasted 2 s.
    speaker.stop();
    EXPECT_TRUE(listen().isSilent());
}

TEST_F(MixTest, StoppingDoesNotClick) {
    Speaker& speaker = startTone(75);
    // Five frames of 1/60 s are 6.25 turns of 75 Hz, a quarter past zero, where cutting off would
    // make the largest jump.
    runFrames(5);  // A crest of the wave.
    speaker.stop();
    runFor(0.3s);
    const std::vector<float> mix = audio.takeMix();
    // Compares neighbours on the same side. A tone this low moves little from sample to sample, so
    // a larger step can only come from the stop.
    for (std::size_t i = 2; i < mix.size(); ++i) ASSERT_NEAR(mix[i], mix[i - 2], 0.01f);
}

TEST_F(MixTest, APlacedSoundComesFromItsSideAndFadesWithDistance) {
    Speaker& speaker = startTone(440);
    speaker.range = {.minDistance = 2, .maxDistance = 40, .doppler = 0};
    const auto from = [&](Vec3 place) { return speaker.node().setPosition(place), listen(); };

    const Heard onTheRight = from({2, 0, 0});
    EXPECT_GT(onTheRight.level(Heard::Right), 3 * onTheRight.level(Heard::Left));
    // Spread over 180 degrees, the sound reaches the far ear too.
    speaker.range->spread = 180;
    EXPECT_GT(listen().level(Heard::Left), onTheRight.level(Heard::Left) + 0.01);
    speaker.range->spread = 0;
    // Facing along x now, the listener has z on the left.
    ears.setRotation(fromEuler({0, 90, 0}));
    const Heard onTheLeft = from({0, 0, 2});
    EXPECT_GT(onTheLeft.level(Heard::Left), 3 * onTheLeft.level(Heard::Right));

    // By default the level falls with minDistance over distance: 2 / 8 is a quarter.
    EXPECT_NEAR(from({0, 0, 8}).level(), onTheLeft.level() / 4, 0.002);
    speaker.range->rollOff = RollOff::Linear;
    // Linear falls evenly from 2 m to 40 m: (40 - 21) / (40 - 2) is a half. Past 40 m nothing is
    // left.
    EXPECT_NEAR(from({0, 0, 21}).level(), onTheLeft.level() / 2, 0.002);
    EXPECT_TRUE(from({0, 0, 41}).isSilent());
}

TEST_F(MixTest, ApproachRaisesThePitchButAJumpDoesNot) {
    Speaker& speaker = startTone(900);
    // All distances here are below minDistance, so the level does not change and only the pitch
    // can.
    speaker.range = {.minDistance = 500, .maxDistance = 600, .doppler = 2};
    runFrames();
    speaker.node().setPosition({0, 0, 100});
    EXPECT_TRUE(listen().has(900));
    // The ears approach at 17.15 m/s. Doubled by doppler this is 34.3, a tenth of the speed of
    // sound, and 900 / (1 - 0.1) = 1000.
    world.on(Phase::Input).connect(ears, [&] { ears.setPosition(ears.position() + Vec3(0, 0, 17.15f / 60)); });
    runFor(0.5s);
    EXPECT_TRUE(listen().has(1000));
}

TEST_F(MixTest, ACrowdLosesItsFaintestUntilThereIsRoom) {
    Speaker& faint = startTone(700);
    faint.range.emplace();
    faint.node().setPosition({0, 0, 1});
    faint.volume = 0.3f;
    startTone(1100).volume = 0.3f;
    Node& crowd = world.scene().addChild("crowd");
    // A sine of 0 Hz is silent, so the 300 take up room without covering the tones that are
    // listened for.
    const AudioClipPtr hush = sineClip(0);
    for (int i = 0; i < 300; ++i) {
        Speaker& speaker = crowd.add<Speaker>();
        speaker.range.emplace();
        speaker.playOnce(hush);
    }
    crowd.setPosition({0, 0, 1});
    const Heard crowded = listen();
    EXPECT_TRUE(crowded.has(1100) && !crowded.has(700));
    // The faint speaker loses only its place in the mix. It keeps playing, and is heard again once
    // the crowd has gone.
    EXPECT_TRUE(faint.isPlaying());
    crowd.destroy();
    EXPECT_TRUE(listen().has(700));
}

}  // namespace
}  // namespace qv::test
