/*
 * A speaker has one main sound, which can pause, seek and loop, and a list of overlapping sounds
 * that play once. In each frame addCues describes what is heard at the current times, and advance
 * then moves those times on and drops what has ended. Both use the same speed, which leaves
 * Doppler out: it bends the pitch heard but not the clock.
 */
#include "engine/audio/speaker.h"

#include "engine/audio/mixer.h"
#include "engine/core/world.h"

namespace qv {
namespace {

constexpr float speedOfSound = 343;        ///< Metres a second.
constexpr float fastestPass = 200;         ///< Metres a second. Anything faster was a jump, such as a camera cut.
constexpr float dopplerSmoothing = 0.06f;  ///< Seconds.
constexpr std::size_t mostOverlapping = 16;

}  // namespace

float SoundRange::gainAt(float distance) const {
    if (distance <= minDistance) return 1;
    if (distance >= maxDistance) return 0;
    const float rangeLeft = (maxDistance - distance) / (maxDistance - minDistance);
    // With a range of 10 to 110, a distance of 20 gives 0.9 if linear, or else 10 / 20 = 0.5. The
    // last factor only acts in the final quarter and brings the gain down to 0 at the edge: at 100
    // it is 0.4, for a gain of 0.04.
    return rollOff == RollOff::Linear ? rangeLeft : minDistance / distance * clamp01(4 * rangeLeft);
}

void Speaker::setClip(AudioClipPtr clip) {
    // Setting the same clip again leaves it playing where it is.
    if (clip == main_.clip) return;
    main_ = {.clip = std::move(clip)};
    state_ = State::Stopped;
}

void Speaker::play() {
    if (!main_.clip || (!isLive() && !loop)) return;
    setTime(state_ == State::Paused ? main_.time : 0s);
    // Set last, because setTime turns a stopped speaker into a paused one.
    state_ = State::Playing;
}

void Speaker::pause() {
    if (state_ == State::Playing) state_ = State::Paused;
}

void Speaker::stop() {
    state_ = State::Stopped;
    main_.time = 0s;
    overlapping_.clear();
}

void Speaker::playOnce(AudioClipPtr clip, float share) {
    if (!clip || !isLive()) return;
    // A full list gives up its oldest sound for the new one.
    if (overlapping_.size() == mostOverlapping) overlapping_.erase(overlapping_.begin());
    overlapping_.push_back({std::move(clip), share});
}

void Speaker::setTime(Seconds time) {
    if (!main_.clip) return;
    main_ = {.clip = main_.clip, .time = std::clamp<Seconds>(time, 0s, main_.clip->length())};
    if (state_ == State::Stopped) state_ = State::Paused;
}

void Speaker::onSleep() {
    if (!loop && state_ == State::Playing) stop();
    overlapping_.clear();
    lastDistance_.reset();
}

float Speaker::speed() const {
    // Zero, negative and NaN pitches all fail the comparison and become 0.01, so time always moves
    // forward.
    return pitch > 0.01f ? std::min(pitch, 16.f) : 0.01f;
}

void Speaker::addCues(std::vector<Cue>& cues, const Node* ears, Seconds frame) {
    // Forgetting the distance keeps a move made in silence from counting as speed later.
    if (muted_ || (state_ != State::Playing && overlapping_.empty())) return lastDistance_.reset();
    Cue heard{.gain = clamp01(volume), .pitch = speed()};
    if (range && ears && !locate(heard, *ears, *range)) return;

    const auto add = [&](const Playback& playback, bool loops) {
        Cue& cue = cues.emplace_back(heard);
        cue.id = playback.id;
        cue.clip = playback.clip;
        cue.time = playback.time;
        cue.gain *= clamp01(playback.share);
        cue.loop = loops;
        // Looks one step ahead with the sum that advance will use, so the mixer knows to let the
        // tail finish instead of muting it.
        cue.isEnding = !loops && playback.time + frame * speed() + timeTolerance >= playback.clip->length();
    };
    if (state_ == State::Playing) add(main_, loop);
    for (const Playback& playback : overlapping_) add(playback, false);
}

bool Speaker::locate(Cue& cue, const Node& ears, const SoundRange& heardIn) {
    const Vec3 offset = glm::inverse(ears.worldRotation()) * (node().worldPosition() - ears.worldPosition());
    const float distance = glm::length(offset);
    cue.gain *= heardIn.gainAt(distance);
    cue.pitch *= dopplerShift(distance, heardIn.doppler);
    cue.spread = heardIn.spread;
    // Within a centimetre there is no usable direction, and the sound is heard flat.
    if (distance > 0.01f) cue.direction = offset / distance;
    return distance < heardIn.maxDistance;
}

float Speaker::dopplerShift(float distance, float doppler) {
    const float frame = world().frameTime();
    if (!lastDistance_) {
        leavingSpeed_ = 0;
    } else if (frame > 0) {
        const float measured = (distance - *lastDistance_) / frame;
        if (std::abs(measured) < fastestPass)
            leavingSpeed_ = glm::mix(leavingSpeed_, measured, frame / (frame + dopplerSmoothing));
    }
    lastDistance_ = distance;
    // Leaving at 34.3 metres a second with a doppler of 1 gives 1 / 1.1, a pitch of about 0.91.
    return 1 / std::clamp(1 + doppler * leavingSpeed_ / speedOfSound, 0.5f, 2.f);
}

void Speaker::advance(Seconds frame) {
    const auto runsOut = [step = frame * speed()](Playback& playback) {
        playback.time += step;
        return playback.time + timeTolerance >= playback.clip->length();
    };
    std::erase_if(overlapping_, runsOut);
    // The test itself moves the main sound on, and is reached only while playing.
    if (state_ != State::Playing || !runsOut(main_)) return;

    const Seconds length = main_.clip->length();
    if (loop && length > 0s) {
        // Keeps the overshoot: 10.3 s into a 10 s loop becomes 0.3 s. An empty clip stops instead,
        // as fmod by zero gives NaN.
        main_.time = Seconds(std::fmod(main_.time.count(), length.count()));
    } else {
        main_.time = length;
        state_ = State::Stopped;
    }
}

}  // namespace qv
