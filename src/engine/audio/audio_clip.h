// A sound that speakers can play, shared by all who use it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/pcm.h"

namespace qv {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    struct Loaded {
        AudioClipPtr clip;  ///< Null when the file is bad.
        std::string error;  ///< Then why, in one line.
    };

    static AudioClipPtr fromSamples(Pcm sound);
    /// Decodes an MP3 bit by bit while it plays, so it may be of any length; the file may be deleted meanwhile. For
    /// files that the player chose.
    static Loaded openStream(const std::filesystem::path& file);
    /// Leaves the file alone until the clip is used, and decodes it only when it is heard. For the game's own files: a
    /// bad one logs an error and plays as an empty clip.
    static AudioClipPtr lazy(std::filesystem::path file);

    Seconds length() const;
    int channels() const { return stream_ ? stream_->channels() : pcm().channels; }
    /// Null unless the clip is streamed.
    Mp3Stream* stream() const { return stream_.get(); }
    /// The whole sound, of a clip that is not streamed.
    const Pcm& pcm() const;

private:
    AudioClip() = default;
    void giveUp(const SoundFileError& error) const;

    std::filesystem::path file_;
    std::unique_ptr<Mp3Stream> stream_;
    mutable std::optional<Seconds> length_;
    mutable std::optional<Pcm> pcm_;
};

}  // namespace qv
