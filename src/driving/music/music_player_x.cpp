/*
 * Lets the player pick an MP3, copies it into a temporary folder over several frames and streams
 * the copy through the node's Speaker. One routine runs from the dialog to the finished load, and
 * starting another stops it. The new song replaces the old one only after its copy and its clip
 * have been checked. showPlaying keeps the flag, the buttons and the icon in step, while onFrame
 * moves the progress bar and notices the end of the song.
 */
#include "driving/music/music_player_x.h"

#include <fstream>

#include "driving/music/file_picker.h"
#include "engine/audio/speaker.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "foundation/texts.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view mp3 = ".mp3";
constexpr Color playingColor{0, 1, 0.337f, 1}, pausedColor{1, 0.18f, 0.09f, 1};

/// Null when the cache cannot be written.
std::unique_ptr<TempFolder> newCopyFolder() {
    try {
        return std::make_unique<TempFolder>(device().cacheFolder() / "music");
    } catch (const FatalError&) {
        return nullptr;
    }
}

/// A slice in each frame. It stops early when either file fails, so the caller compares the sizes.
Routine copyFile(fs::path from, fs::path to, std::uintmax_t bytes) {
    // With 512 KiB in each frame, a file of 10 MiB takes 20 frames. Both streams close when the
    // routine ends, so the copy is flushed before the caller measures it.
    std::vector<char> slice(std::size_t{512} * 1024);
    std::ifstream source(from, std::ios::binary);
    std::ofstream copy(to, std::ios::binary);
    for (std::uintmax_t done = 0; done < bytes && source && copy; done += source.gcount()) {
        source.read(slice.data(), std::min<std::uintmax_t>(slice.size(), bytes - done));
        copy.write(slice.data(), source.gcount());
        co_await nextFrame();
    }
}

}  // namespace

void MusicPlayerX::onStart() {
    audioSource = node().get<Speaker>();
    SelectMusic_Btn->clicked.connect(*this, [this] { OpenFileBrowser(); });
    Play_Btn->clicked.connect(*this, [this] { PlayXMusic(); });
    Pause_Btn->clicked.connect(*this, [this] { PauseXMusic(); });
    // Set quietly and before the handler is connected, so the starting value does not come back
    // through SetVolume. A volume of 0.5 puts the slider at 4.5.
    VolumeSlider->setValueQuietly(audioSource->volume * fullVolume);
    VolumeSlider->changed.connect(*this, [this] { SetVolume(VolumeSlider->value()); });
    MusicDuration->setFill(0);
    showPlaying(false);
}

void MusicPlayerX::onFrame() {
    if (!IsPlaying) return;
    MusicDuration->setFill(static_cast<float>(audioSource->time() / audioSource->clip()->length()));
    // PauseXMusic clears IsPlaying itself, so a speaker found silent here has stopped for another
    // reason, such as the end of the song.
    if (!audioSource->isPlaying()) showPlaying(false);
}

void MusicPlayerX::onSleep() {
    // The load is stopped first, so that it cannot install a new folder and path after these have
    // been cleared.
    loading_.stop();
    copyFolder_.reset();
    destinationPath.clear();
}

void MusicPlayerX::OpenFileBrowser() {
    // A load still under way is given up here, and the song before it stays in place.
    loading_.stop();
    loading_ = run(LoadDialogCoroutineX());
}

Routine MusicPlayerX::LoadDialogCoroutineX() {
    const bool wasPlaying = IsPlaying;
    picker->open(device().musicFolder(), std::string(mp3));
    co_await waitUntil([this] { return !picker->isOpen(); });
    // If the old song stopped while the dialog was open, it starts again, whether or not a file
    // was picked. It then plays on while the new one is copied.
    if (wasPlaying && !IsPlaying) PlayXMusic();
    if (const std::optional<fs::path> file = picker->picked()) co_await LoadAudioClipX(*file);
}

Routine MusicPlayerX::LoadAudioClipX(fs::path file) {
    const std::string name = file.filename();
    std::error_code error;
    const std::uintmax_t bytes = fs::file_size(file, error);
    if (error) co_return reject(name + ": " + error.message(), "این فایل پیدا نشد!");
    if (bytes > largestFile) co_return reject(name + ": the file is too large", "این فایل خیلی بزرگ است!");

    // Set before the copying starts, so that a pause during those frames can still clear it.
    playsWhenLoaded_ = true;
    std::unique_ptr<TempFolder> folder = newCopyFolder();
    const fs::path copy = folder ? folder->path() / "song.mp3" : fs::path();
    if (folder) co_await copyFile(file, copy, bytes);
    // Without a folder the path is empty and file_size fails with the largest possible value,
    // which cannot equal a size within the limit. A missing cache and an incomplete copy thus end
    // in the same refusal.
    if (fs::file_size(copy, error) != bytes)
        co_return reject(name + ": the file cannot be copied", "کپی کردن این فایل ممکن نشد!");
    const AudioClip::Loaded song = AudioClip::openStream(copy);
    if (!song.clip) co_return reject(name + ", copied to " + song.error, "این فایل یک موزیک سالم نیست!");

    // Up to here a refusal leaves the old song untouched, and the local folder goes with the
    // routine. Nothing below suspends, so onFrame never meets a half-changed state.
    copyFolder_ = std::move(folder);
    destinationPath = copy;
    MusicName = name;
    Music_Title->setText(shortenedName(RemoveMp3Extension(name)));
    MusicDuration->setFill(0);
    audioSource->setClip(song.clip);
    playsWhenLoaded_ ? PlayXMusic() : showPlaying(false);
}

void MusicPlayerX::reject(std::string_view reason, const Text& message) {
    logError("Error: {}", reason);
    refused(message);
}

std::string MusicPlayerX::RemoveMp3Extension(std::string fileName) {
    if (fileName.ends_with(mp3)) fileName.resize(fileName.size() - mp3.size());
    return fileName;
}

void MusicPlayerX::PlayXMusic() {
    if (!audioSource->clip()) return refused(texts::chooseMusic);
    audioSource->play();
    showPlaying(true);
}

void MusicPlayerX::PauseXMusic() {
    // Cleared before the early return, because during a first load nothing is playing yet and the
    // request would otherwise be lost.
    playsWhenLoaded_ = false;
    if (!IsPlaying) return;
    audioSource->pause();
    showPlaying(false);
}

void MusicPlayerX::SetVolume(float value) {
    audioSource->volume = value / fullVolume;
}

void MusicPlayerX::showPlaying(bool isPlaying) {
    IsPlaying = isPlaying;
    Play_Btn->node().setShown(!isPlaying);
    Pause_Btn->node().setShown(isPlaying);
    IsOnOff_Icon->setColor(isPlaying ? playingColor : pausedColor);
}

}  // namespace qv
