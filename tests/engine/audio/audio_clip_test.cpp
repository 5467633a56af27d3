/*
 * Checks sound clips that are streamed from MP3 files or loaded on first use. Each test writes its
 * own files into a temporary folder, opens them and listens to the loopback mix for the expected
 * tones. Bad files must come back as an error text that names the file, with no clip and nothing
 * printed.
 */
#include "engine/audio/audio_clip.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/audio/speaker.h"
#include "engine/core/temp_folder.h"
#include "support/captured_log.h"
#include "support/hearing.h"

namespace qv::test {
namespace {

struct AudioClipTest : testing::Test {
    TempFolder folder;
    World world;
    Audio audio{AudioOutput::Loopback};
    CapturedLog log;

    Heard hear(AudioClipPtr clip) {
        // The scene's one speaker is used again on later calls, so a new clip takes the place of
        // the last.
        Speaker& speaker = world.scene().getOrAdd<Speaker>();
        speaker.setClip(std::move(clip));
        speaker.loop = true;
        speaker.play();
        return listen();
    }
};

TEST_F(AudioClipTest, AnMp3PlaysAfterItsFileIsGone) {
    const auto file = folder.path() / "song.mp3";
    writeSoundFile(file, sineWave(440, 2s));
    const auto [clip, error] = AudioClip::openStream(file);
    // Removed before the first sound is asked for, so playing cannot depend on the path.
    std::filesystem::remove(file);
    ASSERT_TRUE(clip) << error;
    EXPECT_NEAR(clip->length().count(), 2, 0.1);
    EXPECT_TRUE(hear(clip).has(440));
}

TEST_F(AudioClipTest, AStreamRunsUnbrokenGoesOnAfterAPauseAndLoops) {
    Pcm song = sineWave(440, 3s);
    // The song is now 3 s of 440 Hz and then 2 s of 880 Hz, so the tone tells how far it has
    // played.
    std::ranges::copy(sineWave(880, 2s).samples, std::back_inserter(song.samples));
    writeSoundFile(folder.path() / "song.mp3", song);
    hear(AudioClip::openStream(folder.path() / "song.mp3").clip);
    const std::vector<float> mix = listen(2s).stereo;
    float steepest = 0;
    // The mix holds left and right by turns, so two back is the sample before on the same side. A
    // gap or a repeated piece would show as a jump.
    for (std::size_t i = 2; i < mix.size(); ++i) steepest = std::max(steepest, std::abs(mix[i] - mix[i - 2]));
    EXPECT_LT(steepest, 0.02f);

    Speaker& speaker = *world.scene().get<Speaker>();
    speaker.pause();
    EXPECT_TRUE(listen(2s).isSilent());
    speaker.play();
    EXPECT_TRUE(listen(0.4s).has(440));
    runFor(1s);
    // The pause does not count. Over 3.4 s have been played by now, which is in the high part; 1.5
    // s later the song has passed its 5 s and begun again.
    EXPECT_TRUE(listen().has(880));
    runFor(1.5s);
    EXPECT_TRUE(listen().has(440));
}

TEST_F(AudioClipTest, ABadFileGivesAnErrorThatNamesIt) {
    std::ofstream(folder.path() / "empty.mp3");
    std::ofstream(folder.path() / "noise.mp3") << "\xff\xfb\x90" << std::string(5000, 'x');
    writeSoundFile(folder.path() / "hollow.wav", {});
    std::filesystem::create_directory(folder.path() / "folder.mp3");
    // A sound WAV file, listed because a stream refuses it too.
    writeSoundFile(folder.path() / "tone.wav", sineWave(440, 1s));
    writeSoundFile(folder.path() / "cut.mp3", sineWave(440, 4s));
    // Half the file is missing while its beginning is still good.
    std::filesystem::resize_file(folder.path() / "cut.mp3", std::filesystem::file_size(folder.path() / "cut.mp3") / 2);
    // From here until the check at the end, whatever is written to stderr counts as a failure,
    // even if the error text is right.
    testing::internal::CaptureStderr();
    for (const char* name :
         {"missing.mp3", "empty.mp3", "noise.mp3", "hollow.wav", "folder.mp3", "tone.wav", "cut.mp3"}) {
        const auto [clip, error] = AudioClip::openStream(folder.path() / name);
        EXPECT_FALSE(clip);
        EXPECT_THAT(error, testing::HasSubstr(name));
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(AudioClipTest, ALazyClipReadsItsFileOnlyWhenUsed) {
    // Neither file exists yet. Reading late.wav at this point would fail, so the length and tone
    // below show that it is read later.
    const AudioClipPtr late = AudioClip::lazy(folder.path() / "late.wav");
    const AudioClipPtr missing = AudioClip::lazy(folder.path() / "missing.wav");
    writeSoundFile(folder.path() / "late.wav", sineWave(440, 0.5s));
    EXPECT_EQ(late->length(), 0.5s);
    EXPECT_TRUE(hear(late).has(440));
    EXPECT_TRUE(hear(missing).isSilent());
    // Exactly one error, though the missing clip was set and played in a loop.
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("missing.wav")));
}

}  // namespace
}  // namespace qv::test
