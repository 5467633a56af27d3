// A speaker plays clips from a node. It keeps its own time, which is unscaled, so it behaves the same whether or not
// anything can be heard.
#pragma once

#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace qv {

struct Cue;

enum class RollOff {
    Logarithmic,  ///< Half as loud at twice the distance, and faded out over the last quarter of the range.
    Linear,
};

/// How a sound that has a place is heard.
struct SoundRange {
    float minDistance = 1;   ///< Metres. At full volume within it.
    float maxDistance = 50;  ///< Metres. Silent beyond it.
    RollOff rollOff = RollOff::Logarithmic;
    float spread = 0;   ///< Degrees, 0..180. How wide the source seems; 0 is a point.
    float doppler = 1;  ///< How far approaching and leaving bend the pitch: 0 not at all, 1 as in air.

    /// The share of the volume that is left, 0..1.
    float gainAt(float distance) const;
};

/// Silent while it is not live: a looping clip waits and goes on afterwards, and any other is dropped.
class Speaker : public Listed<Speaker> {
public:
    bool loop = false;
    float volume = 1;                 ///< 0..1; more counts as 1.
    float pitch = 1;                  ///< Playing speed: 2 is an octave up and half as long.
    std::optional<SoundRange> range;  ///< Heard in 3D when set; otherwise flat, the same from anywhere.

    /// Stops, unless it is the clip that the speaker already has.
    void setClip(AudioClipPtr clip);
    const AudioClipPtr& clip() const { return main_.clip; }

    /// Goes on after a pause; otherwise starts from the beginning. Only a loop can be started while not live.
    void play();
    void pause();
    /// Rewinds, and also ends what playOnce started.
    void stop();
    /// Whether the speaker's own clip is running, muted or not.
    bool isPlaying() const { return state_ == State::Playing && isLive(); }
    /// Plays a clip over whatever else is playing, at `share` of the speaker's volume.
    void playOnce(AudioClipPtr clip, float share = 1);

    /// The place in the clip. It rests at the clip's length once that has played to its end.
    Seconds time() const { return main_.time; }
    /// On a stopped speaker, the next `play` starts from there.
    void setTime(Seconds time);

    /// A muted speaker plays on unheard.
    void setMuted(bool muted) { muted_ = muted; }
    bool isMuted() const { return muted_; }

    void onSleep() override;

private:
    friend class Audio;

    enum class State { Stopped, Playing, Paused };

    /// One unbroken run through a clip.
    struct Playback {
        AudioClipPtr clip;
        float share = 1;
        Seconds time{0};
        std::uint64_t id = ++lastId_;
    };

    void addCues(std::vector<Cue>& cues, const Node* ears, Seconds frame);
    /// Whether the speaker is within earshot.
    bool locate(Cue& cue, const Node& ears, const SoundRange& heardIn);
    float dopplerShift(float distance, float doppler);
    void advance(Seconds frame);
    float speed() const;

    static inline std::uint64_t lastId_ = 0;
    Playback main_;
    std::vector<Playback> overlapping_;
    State state_ = State::Stopped;
    bool muted_ = false;
    std::optional<float> lastDistance_;  ///< Metres from the listener, a frame ago.
    float leavingSpeed_ = 0;             ///< Metres a second, smoothed.
};

}  // namespace qv
