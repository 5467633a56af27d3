/*
 * Reads and writes sound files through libsndfile, either whole or, for MP3, one stretch at a
 * time. Both ways of reading open the file through the same checks and turn the decoded floats
 * into 16-bit samples with the same clamp. Problems are thrown as SoundFileError. Standard error
 * is silenced around the reading, and comes back when the guard goes out of scope, also after a
 * throw.
 */
#include "engine/audio/pcm.h"

#include <fmt/format.h>
#include <sndfile.h>

#include <algorithm>
#include <fstream>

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
    // With the error code, a path that cannot be examined counts as no file instead of throwing an
    // exception of another type.
    if (!std::filesystem::is_regular_file(file, ignored)) fail(file, "there is no such file");
    SoundFile opened(sf_open(file.c_str(), SFM_READ, &info), sf_close);
    if (!opened) fail(file, "the file cannot be read as sound");
    if (info.channels > 2) fail(file, "only mono and stereo sound can be played");
    return opened;
}

/// Decoded MP3 overshoots full scale, and would wrap round if the library made the integers.
std::int16_t toInteger(float sample) {
    // 0.5 becomes 16384, while 1.0 would be 32768 and is held at 32767. NaN passes through a
    // clamp, and casting it to an integer is undefined, so it becomes silence.
    return std::isnan(sample) ? 0 : static_cast<std::int16_t>(std::clamp(sample * 32768, -32768.f, 32767.f));
}

/// Encoders note the size of the sound in its first frame. Without that note, a cut file is simply a shorter song.
bool isCutShort(const std::filesystem::path& file) {
    std::ifstream bytes(file, std::ios::binary);
    const auto bytesAt = [&](std::uint64_t offset) {
        // Whatever lies past the end of the file stays zero, so the text has 64 bytes even for a
        // tiny file.
        std::string text(64, '\0');
        bytes.seekg(offset).read(text.data(), text.size());
        return text;
    };
    const auto number = [](std::string_view text, std::size_t at, int bitsPerByte) {
        std::uint64_t value = 0;
        // An ID3 tag stores its size with 7 bits in a byte: 0, 0, 2, 1 means 2 * 128 + 1 = 257.
        // With the tag's 10-byte header, the first frame then starts at 267. The note in the frame
        // uses all 8 bits.
        for (const unsigned char byte : text.substr(at, 4)) value = value << bitsPerByte | byte;
        return value;
    };
    const std::string tag = bytesAt(0);
    const std::string frame = bytesAt(tag.starts_with("ID3") ? 10 + number(tag, 6, 7) : 0);
    // A missing mark gives npos, the largest value, so the minimum picks the one that is there.
    // With neither, the range test below ends the check.
    const std::size_t note = std::min(frame.find("Xing"), frame.find("Info"));
    constexpr unsigned hasCountAndSize = 3;
    if (note > frame.size() - 16 || (number(frame, note + 4, 8) & hasCountAndSize) != hasCountAndSize) return false;
    // Some encoders count their tags in, which an editor may since have stripped.
    std::error_code ignored;
    // A noted size of 1,000,000 bytes accepts a file down to 950,000. If the size cannot be read,
    // file_size returns its largest value and the file passes.
    return std::filesystem::file_size(file, ignored) < number(frame, note + 12, 8) * 0.95;
}

}  // namespace

struct Mp3Stream::Decoder {
    SF_INFO info{};
    SoundFile file{nullptr, sf_close};
    // Where the decoder stands, in frames; it must match the file's real position, because a read
    // that starts here does not seek.
    std::size_t nextFrame = 0;
};

Mp3Stream::Mp3Stream(const std::filesystem::path& file) : decoder_(std::make_unique<Decoder>()) {
    const QuietStderr quiet;
    decoder_->file = openToRead(file, decoder_->info);
    if ((decoder_->info.format & SF_FORMAT_TYPEMASK) != SF_FORMAT_MPEG) fail(file, "the file is no MP3");
    if (isCutShort(file)) fail(file, "the file is cut short");
    // Decoding one frame proves that there is sound. It leaves the decoder at frame 1, so a first
    // read from 0 seeks back.
    if (read(0, 1).samples.empty()) fail(file, "the file holds no sound");
}

Mp3Stream::~Mp3Stream() = default;

int Mp3Stream::channels() const {
    return decoder_->info.channels;
}

int Mp3Stream::rate() const {
    return decoder_->info.samplerate;
}

Seconds Mp3Stream::length() const {
    return Seconds(static_cast<double>(decoder_->info.frames) / rate());
}

Pcm Mp3Stream::read(std::size_t firstFrame, std::size_t frames) {
    const QuietStderr quiet;
    SNDFILE* file = decoder_->file.get();
    Pcm sound{.channels = channels(), .rate = rate()};
    // A failed seek returns no samples and leaves the noted position alone.
    if (firstFrame != decoder_->nextFrame && sf_seek(file, firstFrame, SEEK_SET) < 0) return sound;
    std::vector<float> block(frames * sound.channels);
    // The library counts single samples, so 4096 stereo frames are 8192 items.
    block.resize(std::max<sf_count_t>(sf_read_float(file, block.data(), block.size()), 0));
    sound.samples.resize(block.size());
    std::ranges::transform(block, sound.samples.begin(), toInteger);
    decoder_->nextFrame = firstFrame + sound.frames();
    return sound;
}

Pcm readSoundFile(const std::filesystem::path& file) {
    // Declared before the file, so it is destroyed after it and closing is quiet too.
    const QuietStderr quiet;
    SF_INFO info{};
    const SoundFile opened = openToRead(file, info);
    Pcm sound{.channels = info.channels, .rate = info.samplerate};
    // The header's length is only a hint: a file may be cut short, or not know how long it is.
    if (info.frames > 0 && static_cast<std::size_t>(info.frames) <= mostSamples / info.channels)
        sound.samples.reserve(info.frames * info.channels);

    // The size must be a multiple of the channel count, which holds for the one or two that
    // openToRead lets through.
    std::array<float, 16384> block;
    for (sf_count_t count; (count = sf_read_float(opened.get(), block.data(), block.size())) > 0;) {
        // Checked before growing, so a header that understates the length cannot get past the
        // limit.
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
