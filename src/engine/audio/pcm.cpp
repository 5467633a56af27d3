#include "engine/audio/pcm.h"

#include <fmt/format.h>
#include <sndfile.h>

#include <algorithm>
#include <memory>

#include "engine/audio/quiet_stderr.h"

namespace qv {
namespace {

/// 200 MB, or 19 minutes of a stereo song. Sounds are held whole in memory.
constexpr std::size_t mostSamples = 100'000'000;

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

[[noreturn]] void fail(const std::filesystem::path& file, std::string_view problem) {
    throw SoundFileError(fmt::format("{}: {}", file.string(), problem));
}

SoundFile openToRead(const std::filesystem::path& file, SF_INFO& info) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) fail(file, "there is no such file");
    SoundFile opened(sf_open(file.c_str(), SFM_READ, &info), sf_close);
    if (!opened) fail(file, "the file cannot be read as sound");
    if (info.channels > 2) fail(file, "only mono and stereo sound can be played");
    return opened;
}

/// Decoded MP3 overshoots full scale, and would wrap round if the library made the integers.
std::int16_t toInteger(float sample) {
    return std::isnan(sample) ? 0 : static_cast<std::int16_t>(std::clamp(sample * 32768, -32768.f, 32767.f));
}

}  // namespace

Pcm readSoundFile(const std::filesystem::path& file) {
    const QuietStderr quiet;
    SF_INFO info{};
    const SoundFile opened = openToRead(file, info);
    Pcm sound{.channels = info.channels, .rate = info.samplerate};
    // The header's length is only a hint: a file may be cut short, or not know how long it is.
    if (info.frames > 0 && static_cast<std::size_t>(info.frames) <= mostSamples / info.channels)
        sound.samples.reserve(info.frames * info.channels);

    std::array<float, 16384> block;
    for (sf_count_t count; (count = sf_read_float(opened.get(), block.data(), block.size())) > 0;) {
        if (sound.samples.size() + count > mostSamples) fail(file, "the sound is too long");
        sound.samples.resize(sound.samples.size() + count);
        std::transform(block.begin(), block.begin() + count, sound.samples.end() - count, toInteger);
    }
    if (sound.samples.empty()) fail(file, "the file holds no sound");
    return sound;
}

Seconds soundFileLength(const std::filesystem::path& file) {
    const QuietStderr quiet;
    SF_INFO info{};
    openToRead(file, info);
    return Seconds(static_cast<double>(info.frames) / info.samplerate);
}

void writeSoundFile(const std::filesystem::path& file, const Pcm& sound) {
    const int format =
        file.extension() == ".mp3" ? SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SF_INFO info{.samplerate = sound.rate, .channels = sound.channels, .format = format};
    const SoundFile opened(sf_open(file.c_str(), SFM_WRITE, &info), sf_close);
    const sf_count_t count = std::ssize(sound.samples);
    if (!opened || sf_write_short(opened.get(), sound.samples.data(), count) != count)
        fail(file, "the file cannot be written");
}

}  // namespace qv
