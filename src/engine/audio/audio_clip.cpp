/*
 * Makes clips from samples, an open stream or a mere path, and reads a path's file on first use.
 * The const getters keep what they load in mutable fields.
 */
#include "engine/audio/audio_clip.h"

#include "engine/core/log.h"

namespace qv {

AudioClipPtr AudioClip::fromSamples(Pcm sound) {
    AudioClip clip;
    clip.pcm_ = std::move(sound);
    return std::make_shared<AudioClip>(std::move(clip));
}

AudioClip::Loaded AudioClip::openStream(const std::filesystem::path& file) {
    try {
        AudioClip clip;
        clip.stream_ = std::make_unique<Mp3Stream>(file);
        clip.length_ = clip.stream_->length();
        return {.clip = std::make_shared<AudioClip>(std::move(clip))};
    } catch (const SoundFileError& error) {
        return {.error = error.what()};
    }
}

AudioClipPtr AudioClip::lazy(std::filesystem::path file) {
    AudioClip clip;
    clip.file_ = std::move(file);
    return std::make_shared<AudioClip>(std::move(clip));
}

Seconds AudioClip::length() const {
    try {
        // A stream's length was set when it was opened, so its empty path is not read here.
        if (!length_) length_ = pcm_ ? pcm_->length() : soundFileLength(file_);
    } catch (const SoundFileError& error) {
        giveUp(error);
    }
    return *length_;
}

const Pcm& AudioClip::pcm() const {
    try {
        if (!pcm_) pcm_ = readSoundFile(file_);
    } catch (const SoundFileError& error) {
        giveUp(error);
    }
    return *pcm_;
}

void AudioClip::giveUp(const SoundFileError& error) const {
    logError("{}", error.what());
    // With both caches filled, the getters return an empty sound from now on, without trying or
    // logging the bad file again.
    length_ = 0s;
    pcm_.emplace();
}

}  // namespace qv
