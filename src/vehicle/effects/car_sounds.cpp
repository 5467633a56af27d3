/*
 * Each frame decides how the car is heard, then smooths the engine's and tyres' values and sets
 * the volume and pitch of the loops from them. Single shots come from the car's signals or from
 * changes that soundCabin notices between frames. All speakers share one Hearing, and setHearing
 * is the one place that changes it, so that their range stays in step with it.
 */
#include "vehicle/effects/car_sounds.h"

#include "engine/audio/listener.h"
#include "engine/core/world.h"
#include "vehicle/fleet.h"

namespace qv {
namespace {

constexpr SoundRange fromOutside{.minDistance = 4, .maxDistance = 60, .spread = 30, .doppler = 0.8f};
constexpr Seconds betweenImpacts = 0.25s;
constexpr float mediumImpact = 5, heavyImpact = 12;  ///< Metres a second.

void keepPlaying(Speaker& loop, bool playing, float volume, float pitch) {
    loop.volume = volume;
    loop.pitch = pitch;
    if (!playing)
        loop.stop();
    else if (!loop.isPlaying())
        loop.play();
}

/// A loop that cannot be heard gives up its voice.
void playAt(Speaker& loop, float volume, float pitch) {
    keepPlaying(loop, volume > 0.01f, volume, pitch);
}

/// `speed` is in whole ranges a second.
void follow(float& value, float target, float speed) {
    // A speed of 2.5 takes 0.4 seconds from 0 to 1, whatever the frame rate.
    value = moveToward(value, target, speed * world().frameTime());
}

}  // namespace

// The members are set in the order of their declaration, so clips_ is filled before addLoop copies
// from it.
CarSounds::CarSounds(Vehicle& car, CarClips clips)
    : car_(car),
      clips_(std::move(clips)),
      coasting_(addLoop(clips_.engineCoasting)),
      pulling_(addLoop(clips_.enginePulling)),
      squeal_(addLoop(clips_.squeal)),
      wind_(addLoop(clips_.wind)),
      nitro_(addLoop(clips_.nitro)),
      turbo_(addLoop(clips_.turbo)),
      shots_(node().add<Speaker>()) {
    car.engine.started.connect(*this, [this] { playOnce(clips_.start, maxEngineSoundVolume); });
    car.engine.backfired.connect(*this, [this] { playOnce(clips_.backfire, 0.8f); });
    car.impact.connect(*this, [this](const Contact& contact) { soundImpact(contact.speed); });
}

Speaker& CarSounds::addLoop(AudioClipPtr clip) {
    auto& speaker = node().add<Speaker>();
    speaker.loop = true;
    speaker.setClip(std::move(clip));
    return speaker;
}

CarSounds::Hearing CarSounds::hearingNow() const {
    // A paused game silences every car. The player's car is tested before the listener, so it is
    // heard even without one.
    if (world().timeScale == 0) return Hearing::None;
    if (fleet().activePlayerVehicle.get() == &car_) return Hearing::Inside;
    if (Listener::allLive().empty()) return Hearing::None;
    const float distance = glm::distance(Listener::allLive().back()->node().worldPosition(), node().worldPosition());
    return distance < fromOutside.maxDistance ? Hearing::Nearby : Hearing::None;
}

void CarSounds::setHearing(Hearing hearing) {
    // Goes on only when the hearing changes. All speakers are then stopped, to start again with
    // the new range; loops that are still wanted resume when their volumes are next set.
    if (std::exchange(hearing_, hearing) == hearing) return;
    for (Speaker* speaker : {&coasting_, &pulling_, &squeal_, &wind_, &nitro_, &turbo_, &shots_}) {
        speaker->stop();
        speaker->range = hearing == Hearing::Nearby ? std::optional(fromOutside) : std::nullopt;
    }
}

void CarSounds::onFrame() {
    setHearing(hearingNow());
    if (hearing_ == Hearing::None) return;
    soundEngine();
    soundTyres();
    if (hearing_ == Hearing::Inside) soundCabin();
}

void CarSounds::soundEngine() {
    const auto& engine = car_.engine;
    follow(running_, engine.engineRunning, 2.5f);
    follow(load_, engine.load(), 8);
    follow(boost_, engine.isBoosting(), 6);

    // The shares add up to 1 at full revs and load, and an idle engine keeps 0.45.
    const float volume = maxEngineSoundVolume * running_ * (0.45f + 0.3f * engine.revs() + 0.25f * load_);
    // Clips made at 3000 rpm play at 1.5 when the engine turns at 4500.
    const float pitch = std::max(engine.rpm() / clips_.engineRpm, 0.2f);
    // Square roots keep the summed power even: at load 0.25 the two get 0.87 and 0.5, whose
    // squares add up to 1. Both loops run whenever the engine sounds, even at volume 0, because
    // playAt would stop the silent one and they would lose step.
    keepPlaying(coasting_, running_ > 0, volume * std::sqrt(1 - load_), pitch);
    keepPlaying(pulling_, running_ > 0, volume * std::sqrt(load_), pitch);
    playAt(nitro_, 0.55f * boost_, 1);
}

void CarSounds::soundTyres() {
    float slip = 0;
    for (const Wheel& wheel : car_.wheels)
        if (wheel.grounded && wheel.surface.kind == Surface::Kind::Paved) slip += wheel.slip / 2;
    // Two fully sliding wheels make a sum of 1. One wheel at slip 0.3 gives 0.15, which is still
    // silent.
    follow(slip_, glm::smoothstep(0.15f, 1.f, slip), 5);
    playAt(squeal_, 0.5f * slip_, 0.9f + 0.2f * slip_);
}

void CarSounds::soundCabin() {
    const float pace = clamp01(car_.speed() / 240);
    playAt(wind_, 0.45f * pace, 0.8f + 0.5f * pace);

    const float pressure = car_.engine.turbo();
    playAt(turbo_, 0.25f * pressure * maxEngineSoundVolume, 0.6f + 0.7f * pressure);
    const bool charged = pressure > 0.5f && car_.engine.load() > 0.2f;
    // The valve blows only if the turbo was charged a frame ago and the load has since dropped.
    // Pressure that falls under load makes no sound. The exchange stands first so that the flag is
    // renewed every frame.
    if (std::exchange(turboCharged_, charged) && car_.engine.load() <= 0.2f) playOnce(clips_.blowOff, 0.4f);

    const bool shifting = car_.gearbox.changingGear;
    if (!std::exchange(wasShifting_, shifting) && shifting) playOnce(clips_.gearChange, 0.3f);

    const Lamps lamps = car_.lamps();
    const bool blinking = lamps.leftIndicator || lamps.rightIndicator;
    // One click for each change, so a blinking lamp ticks on and off.
    if (std::exchange(wasBlinking_, blinking) != blinking)
        playOnce(blinking ? clips_.indicatorOn : clips_.indicatorOff, 0.5f);
}

void CarSounds::soundImpact(float speed) {
    // A scrape can bring many contacts; those within a quarter of a second of the last accepted
    // one are dropped.
    if (world().time() < nextImpact_) return;
    nextImpact_ = world().time() + betweenImpacts;
    // The two comparisons add up to the index: 8 metres a second gives 1 + 0, the medium clip, at
    // volume 0.67.
    playOnce(clips_.impacts[(speed > mediumImpact) + (speed > heavyImpact)], clamp01(0.35f + speed / 25));
}

void CarSounds::playOnce(const AudioClipPtr& clip, float volume) {
    // hearing_ may date from the last frame when a signal arrives, so it is renewed before the
    // shot is played.
    setHearing(hearingNow());
    if (hearing_ != Hearing::None) shots_.playOnce(clip, volume);
}

}  // namespace qv
