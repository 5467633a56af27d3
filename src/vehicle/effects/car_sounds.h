// All that a car sounds like, but for its horn. The player's car is heard flat and whole; of another, only the engine,
// the tyres and the bangs, and only from nearby.
#pragma once

#include "engine/audio/speaker.h"
#include "vehicle/vehicle.h"

namespace qv {

struct CarClips {
    // Loops
    AudioClipPtr engineCoasting, enginePulling;  ///< In step with each other.
    float engineRpm = 1;                         ///< At which those two run.
    AudioClipPtr squeal, wind, nitro, turbo;

    // Played once
    AudioClipPtr start, gearChange, backfire, blowOff, indicatorOn, indicatorOff;
    std::array<AudioClipPtr, 3> impacts;  ///< Light, medium and heavy.
};

/// Adds its speakers to its own node, which should be a child of the car.
class CarSounds : public Component {
public:
    CarSounds(Vehicle& car, CarClips clips);

    float maxEngineSoundVolume = 0.7f;  ///< 0..1.

    void onFrame() override;

private:
    enum class Hearing { None, Nearby, Inside };

    Speaker& addLoop(AudioClipPtr clip);
    Hearing hearingNow() const;
    void setHearing(Hearing hearing);
    void soundEngine();
    void soundTyres();
    void soundCabin();
    void soundImpact(float speed);
    void playOnce(const AudioClipPtr& clip, float volume);

    Vehicle& car_;
    CarClips clips_;
    Speaker &coasting_, &pulling_, &squeal_, &wind_, &nitro_, &turbo_, &shots_;
    Hearing hearing_ = Hearing::None;

    // Smoothed, each 0..1.
    float running_ = 0, load_ = 0, slip_ = 0, boost_ = 0;

    Seconds nextImpact_{0};
    bool wasShifting_ = false, wasBlinking_ = false, turboCharged_ = false;
};

}  // namespace qv
