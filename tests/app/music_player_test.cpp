#include <gmock/gmock.h>

#include <fstream>

#include "app/hub_drive.h"
#include "driving/music/music_player_x.h"
#include "foundation/texts.h"
#include "support/hearing.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

constexpr double pitch = 3100;  ///< Hertz, well above the game's own sounds.

struct MusicPlayer : testing::Test {
    MusicPlayer() {
        drive.game.device().music = songs.path();
        writeSoundFile(songs.path() / "a.mp3", sineWave(pitch, 20s));
        drive.tap("music");
    }

    MusicPlayerX& player() const { return *world().find<MusicPlayerX>(); }
    void pick(int entry) {
        drive.tap("musicMenu/panel/select");
        drive.tap(fmt::format("entry{}", entry));
    }

    TempFolder songs;
    HubDrive drive{{}, {"SoundSystem"}, {.sound = AudioOutput::Loopback}};
};

TEST_F(MusicPlayer, APickedSongIsHeardUntilThePauseMenuAndItsCopyGoesWithTheScene) {
    drive.tap("musicMenu/panel/play");
    EXPECT_EQ(drive.takeToast(), texts::chooseMusic);
    EXPECT_FALSE(listen().has(pitch));
    pick(0);
    EXPECT_EQ(player().Music_Title->text(), "a");
    EXPECT_TRUE(listen().has(pitch));
    drive.tap("controls/pause");
    drive.game.hold({Key::Escape}, 0s);
    drive.game.runFor(1s);
    EXPECT_FALSE(listen().has(pitch));
    drive.tap("musicMenu/panel/play");
    EXPECT_TRUE(listen().has(pitch));

    drive.game.runFor(20s);
    EXPECT_EQ(player().MusicDuration->fill(), 1);
    drive.tap("musicMenu/panel/play");
    EXPECT_TRUE(listen().has(pitch));
    player().VolumeSlider->setValue(0);
    EXPECT_FALSE(listen().has(pitch));

    const fs::path copy = player().destinationPath;
    EXPECT_TRUE(fs::exists(copy));
    drive.game.load(sceneNames::garage);
    drive.game.settle();
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_TRUE(fs::exists(songs.path() / "a.mp3"));
}

TEST_F(MusicPlayer, ABadFileGetsAMessageAndTheLastSongPlaysOn) {
    const std::pair<const char*, std::uintmax_t> resized[] = {{"cut.mp3", fs::file_size(songs.path() / "a.mp3") / 2},
                                                              {"empty.mp3", 0},
                                                              {"huge.MP3", MusicPlayerX::largestFile + 1}};
    for (const auto& [name, size] : resized) {
        fs::copy(songs.path() / "a.mp3", songs.path() / name);
        fs::resize_file(songs.path() / name, size);
    }
    fs::create_symlink("nowhere", songs.path() / "gone.mp3");
    std::ofstream(songs.path() / "text.mp3") << "No sound at all.";

    pick(0);
    for (int entry = 1; entry <= 5; ++entry) {
        SCOPED_TRACE(entry);
        pick(entry);
        EXPECT_FALSE(drive.takeToast().empty());
        EXPECT_EQ(player().MusicName, "a.mp3");
        EXPECT_TRUE(listen().has(pitch));
        EXPECT_EQ(world().timeScale, 1);
    }
    EXPECT_TRUE(fs::exists(player().destinationPath));
    EXPECT_EQ(std::distance(fs::directory_iterator(device().cacheFolder() / "music"), {}), 1);
}

}  // namespace
}  // namespace qv::test
