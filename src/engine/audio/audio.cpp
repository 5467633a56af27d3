/*
 * In each Present phase this collects cues from the live speakers, lets the mixer follow them, and
 * then moves the speakers' clocks on. The clocks run without a mixer too, so sounds also end in a
 * silent game.
 */
#include "engine/audio/audio.h"

#include "engine/audio/listener.h"
#include "engine/audio/mixer.h"
#include "engine/audio/speaker.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace qv {

Audio::Audio(AudioOutput output) : output_(output) {
    if (output == AudioOutput::Device) mixer_ = Mixer::forDevice();
    if (output == AudioOutput::Loopback) mixer_ = Mixer::forLoopback(loopbackRate);
    if (output != AudioOutput::None && !mixer_) logInfo("No sound device was found; the game runs silent.");
    world().on(Phase::Present).connect(*this, [this] { runFrame(); });
}

Audio::~Audio() = default;

void Audio::runFrame() {
    const Seconds frame(world().unscaledFrameTime());
    if (mixer_) {
        const Node* ears = Listener::allLive().empty() ? nullptr : &Listener::allLive().back()->node();
        std::vector<Cue> cues;
        for (Speaker* speaker : Speaker::allLive()) speaker->addCues(cues, ears, frame);
        mixer_->follow(cues, frame);
        if (output_ == AudioOutput::Loopback) renderLoopback(frame.count());
    }
    // Comes after the cues are taken, which need the time before this frame's step.
    for (Speaker* speaker : Speaker::allLive()) speaker->advance(frame);
}

void Audio::renderLoopback(double seconds) {
    samplesDue_ += seconds * loopbackRate;
    const auto count = static_cast<std::size_t>(samplesDue_);
    // Carries the fraction over: at 144 frames a second 306.25 samples are due, so about every
    // fourth frame renders 307.
    samplesDue_ -= count;
    mix_.resize(mix_.size() + 2 * count);
    mixer_->render(std::span(mix_).last(2 * count));
}

}  // namespace qv
