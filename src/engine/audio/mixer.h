// The mixer makes the sound library's voices follow what the speakers are playing. Private to this folder.
#pragma once

#include <map>
#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"

namespace qv {

/// One sound as it should be heard in this frame.
struct Cue {
    std::uint64_t id = 0;  ///< The same from frame to frame, until the sound is restarted.
    AudioClipPtr clip;
    Seconds time{0};
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    bool isEnding = false;          ///< It reaches its end in this frame.
    std::optional<Vec3> direction;  ///< From the listener, in the listener's axes; none for a flat sound.
    float spread = 0;               ///< Degrees.
};

class Mixer {
public:
    /// Null when there is no sound device.
    static std::unique_ptr<Mixer> forDevice();
    /// A mixer whose output is fetched with `render`.
    static std::unique_ptr<Mixer> forLoopback(int rate);
    ~Mixer();

    /// Plays the loudest of the cues, and lets go of every other sound.
    void follow(std::vector<Cue>& cues, Seconds frame);
    /// Fills `stereo` with the next samples, left and right by turns.
    void render(std::span<float> stereo);

private:
    struct Library;

    struct Voice {
        unsigned source = 0;
        std::uint64_t cue = 0;  ///< 0 once it is let go.
        AudioClipPtr clip;      ///< Null once it is silent.
        bool isEnding = false;
        Seconds releaseLeft{0};
        std::vector<unsigned> queue;  ///< Of a streamed clip: the buffers still to be played, in order.
        std::size_t nextFrame = 0;    ///< Of a streamed clip: the first that is not yet queued.
    };

    explicit Mixer(std::unique_ptr<Library> library);
    void release(Voice& voice, Seconds frame);
    void start(const Cue& cue);
    static void adjust(Voice& voice, const Cue& cue);
    static void feed(Voice& voice, bool loop);
    static void silence(Voice& voice);
    unsigned bufferOf(const AudioClipPtr& clip);
    void dropUnusedBuffers();

    std::unique_ptr<Library> library_;
    std::vector<Voice> voices_;
    std::map<std::weak_ptr<const AudioClip>, unsigned, std::owner_less<>> buffers_;
};

}  // namespace qv
