// The audio service moves every live speaker on, once a frame, and sends what they play to an output.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/service.h"

namespace qv {

class Mixer;

enum class AudioOutput {
    Device,    ///< The default sound device; with none, the game runs silent.
    None,      ///< Nothing is decoded or mixed.
    Loopback,  ///< Each frame's sound is mixed into memory, for tests to hear.
};

class Audio : public Service<Audio>, public Tracked {
public:
    static constexpr int loopbackRate = 44100;  ///< Samples a second in each channel.

    explicit Audio(AudioOutput output = AudioOutput::None);
    ~Audio();

    /// What the loopback output has mixed since the last call: left and right by turns, each -1..1.
    std::vector<float> takeMix() { return std::exchange(mix_, {}); }

private:
    void runFrame();
    void renderLoopback(double seconds);

    AudioOutput output_;
    std::unique_ptr<Mixer> mixer_;
    std::vector<float> mix_;
    double samplesDue_ = 0;
};

inline Audio& audio() {
    return Audio::current();
}

}  // namespace qv
