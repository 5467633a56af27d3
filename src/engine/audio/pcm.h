// Raw sound, and the files that hold it: WAV, FLAC, Ogg and MP3.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/clock.h"

namespace qv {

struct Pcm {
    std::vector<std::int16_t> samples;  ///< Left and right by turns, when there are two channels.
    int channels = 1;                   ///< 1 or 2.
    int rate = 44100;                   ///< Samples a second in each channel.

    std::size_t frames() const { return samples.size() / channels; }
    Seconds length() const { return Seconds(static_cast<double>(frames()) / rate); }
};

/// Its message is one line that names the file.
struct SoundFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An open MP3 file, of which any stretch can be decoded. The file may be deleted meanwhile.
class Mp3Stream {
public:
    /// Throws SoundFileError, also for a file that is cut short or holds another format.
    explicit Mp3Stream(const std::filesystem::path& file);
    ~Mp3Stream();

    int channels() const;
    int rate() const;
    Seconds length() const;
    /// Fewer frames at the end, and none beyond it. Quickest when it goes on where the last call ended.
    Pcm read(std::size_t firstFrame, std::size_t frames);

private:
    struct Decoder;
    std::unique_ptr<Decoder> decoder_;
};

// All three throw SoundFileError.

Pcm readSoundFile(const std::filesystem::path& file);
/// Reads only the file's header.
Seconds soundFileLength(const std::filesystem::path& file);
/// The format follows the extension: ".mp3", or else WAV.
void writeSoundFile(const std::filesystem::path& file, const Pcm& sound);

}  // namespace qv
