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
    /// Decodes the whole file now, so it may be deleted afterwards. For files that the player chose.
    static Loaded load(const std::filesystem::path& file);
    /// Leaves the file alone until the clip is used, and decodes it only when it is heard. For the game's own files: a
    /// bad one logs an error and plays as an empty clip.
    static AudioClipPtr lazy(std::filesystem::path file);

    Seconds length() const;
    const Pcm& pcm() const;

private:
    AudioClip() = default;
    void giveUp(const SoundFileError& error) const;

    std::filesystem::path file_;
    mutable std::optional<Seconds> length_;
    mutable std::optional<Pcm> pcm_;
};

}  // namespace qv
