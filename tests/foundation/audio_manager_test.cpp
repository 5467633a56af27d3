/*
 * Plays named clips through an audio manager whose lists and sources the fixture fills in, and
 * reads the state of the speakers afterwards. Frames are run by hand, so playing times can be
 * compared with the clip's length of one second. The muting tests check that undoing a mute
 * restores what was there before and doesn't simply turn everything on.
 */
#include "foundation/audio/audio_manager.h"

#include <gmock/gmock.h>

#include "support/sandbox.h"

namespace qv::test {
namespace {

// 8000 silent samples at 8000 a second.
AudioClipPtr oneSecond() {
    return AudioClip::fromSamples({.samples = std::vector<std::int16_t>(8000), .rate = 8000});
}

Speaker& newSpeaker(Node& parent = world().scene()) {
    return parent.addChild("speaker").add<Speaker>();
}

struct AudioManagerTest : testing::Test, Sandbox {
    AudioManager& audio = addToScene<AudioManager>([](AudioManager& made) {
        made.Music_Sounds = {{"Tune", oneSecond()}};
        made.Sfx_Sounds = {{"Click", oneSecond()}, {"Hiss", oneSecond()}};
        for (auto* source : {&made.Music_Source, &made.Sfx_Source, &made.BgAudio_Source})
            *source = newSpeaker(made.node());
    });
};

TEST_F(AudioManagerTest, AnUnknownNameOnlyLogs) {
    audio.PlayMusic_Sounds("Tune");
    // Names are matched by case, and each kind of sound has its own list, so "Tune" is unknown as
    // an effect. The failed call leaves the music playing.
    audio.PlayMusic_Sounds("tune");
    audio.PlaySfx_Sounds("Tune");
    audio.PlayBgAudio_Sounds("Tune");
    EXPECT_TRUE(audio.Music_Source->isPlaying());
    EXPECT_THAT(log.lines, testing::ElementsAre("Wrong Music Name!", "Wrong Sfx Name!", "Wrong Bg Audio Name!"));
}

TEST_F(AudioManagerTest, EffectsCutOverlapOrHold) {
    audio.Sfx_Sounds_Volume(0.25f);
    audio.PlaySfx_Sounds("Click");
    audio.PlayTempSfx_Sounds("Hiss");
    // The temporary effect gets a speaker of its own, with the volume set above, so it sounds over
    // the click instead of cutting it.
    const Ref<Speaker> temporary = world().scene().find("TempSfxAudioSource")->get<Speaker>();
    EXPECT_TRUE(temporary->isPlaying() && audio.Sfx_Source->isPlaying());
    EXPECT_EQ(temporary->volume, 0.25f);

    // Asked for again each frame, the held sound must start just once: 30 frames bring it to 0.5
    // seconds, whereas restarting would keep it near 0.
    for (int frame = 0; frame < 30; ++frame) audio.PlayHoldSfx_Sounds("Hiss", true), runFrames();
    EXPECT_NEAR(audio.Sfx_Source->time().count(), 0.5, 0.02);
    audio.PlayHoldSfx_Sounds("Hiss", false);
    EXPECT_FALSE(audio.Sfx_Source->isPlaying());
    // With the 30 frames above this makes one second, the length of the clip, after which the
    // temporary speaker is gone.
    runFor(0.5s);
    EXPECT_FALSE(temporary);
}

TEST_F(AudioManagerTest, SoundComesBackAfterAnyNumberOfMutes) {
    Speaker &loud = newSpeaker(), &quiet = newSpeaker();
    quiet.setMuted(true);
    Node& doomed = newSpeaker().node();
    audio.MuteAllAudioSource();
    doomed.destroy();
    runFrames();
    Speaker& late = newSpeaker();
    // The second call must add the late speaker without taking `loud`, already silenced by the
    // first, for one that was muted beforehand. It must also cope with the speaker destroyed in
    // between.
    audio.MuteAllAudioSource();
    EXPECT_TRUE(loud.isMuted() && late.isMuted() && audio.Music_Source->isMuted());
    EXPECT_FALSE(audio.Sfx_Source->isMuted());

    audio.UnMuteAllAudioSource();
    EXPECT_FALSE(loud.isMuted() || late.isMuted() || audio.Music_Source->isMuted());
    // Muted before the manager touched it, so it stays muted.
    EXPECT_TRUE(quiet.isMuted());
}

TEST_F(AudioManagerTest, ACarKeepsItsFirstSource) {
    Node& car = world().scene().addChild("car");
    Speaker &first = newSpeaker(car), &second = newSpeaker(car);
    second.setEnabled(false);
    // Nothing has been muted yet, so this must not switch on a source that was disabled by other
    // means.
    audio.UnMute_CarAudioSource(car);
    EXPECT_FALSE(second.isLive());
    second.setEnabled(true);

    audio.Mute_CarAudioSource(car);
    EXPECT_TRUE(first.isLive() && !second.isLive());
    audio.UnMute_CarAudioSource(car);
    EXPECT_TRUE(second.isLive());
}

TEST_F(AudioManagerTest, TheFirstInstanceStays) {
    const Ref<AudioManager> second = addToScene<AudioManager>();
    // Emptying the scene removes the second manager, while the first outlasts it and remains the
    // instance.
    world().scene().destroyChildren();
    runFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(AudioManager::instance.get(), &audio);
}

}  // namespace
}  // namespace qv::test
