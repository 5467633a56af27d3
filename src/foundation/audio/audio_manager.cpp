/*
 * Finds clips by name in three tables and plays them on three long-lived speakers, one each for
 * music, effects and background. Overlapping effects get a speaker of their own on a short-lived
 * node. Two separate kinds of silence are kept: scene muting, undone from AllAudioSourceStates,
 * and switching off a car's speakers, tracked by isAudioTypeSet. The three speakers must be set
 * before a sound is played or stopped.
 */
#include "foundation/audio/audio_manager.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "foundation/single_instance.h"
#include "vehicle/effects/car_sounds.h"
#include "vehicle/fleet.h"

namespace qv {
namespace {

// Of rows with the same name, the first wins. An unknown name is only logged, and the null that
// comes back makes the callers leave their speaker as it was.
AudioClipPtr findClip(const std::vector<Sound>& table, std::string_view name, std::string_view complaint) {
    const auto row = std::ranges::find(table, name, &Sound::_name);
    if (row != table.end()) return row->_clip;
    logInfo("{}", complaint);
    return nullptr;
}

void playFromStart(Speaker& source, AudioClipPtr clip) {
    if (!clip) return;
    source.setClip(std::move(clip));
    source.play();
}

Routine destroyAfter(Node& node, Seconds delay) {
    co_await waitUnscaled(delay);
    node.destroy();
}

}  // namespace

void AudioManager::onCreate() {
    keepFirstInstance(*this);
}

AudioClipPtr AudioManager::findEffect(std::string_view name) const {
    return findClip(Sfx_Sounds, name, "Wrong Sfx Name!");
}

void AudioManager::PlayMusic_Sounds(std::string_view name) {
    playFromStart(*Music_Source, findClip(Music_Sounds, name, "Wrong Music Name!"));
}

void AudioManager::PlayBgAudio_Sounds(std::string_view name) {
    playFromStart(*BgAudio_Source, findClip(BgAudio_Sounds, name, "Wrong Bg Audio Name!"));
}

void AudioManager::PlaySfx_Sounds(std::string_view name) {
    playFromStart(*Sfx_Source, findEffect(name));
}

void AudioManager::PlayTempSfx_Sounds(std::string_view name) {
    const AudioClipPtr clip = findEffect(name);
    if (!clip) return;
    Node& temporary = world().scene().addChild("TempSfxAudioSource");
    Speaker& source = temporary.add<Speaker>();
    source.volume = Sfx_Source->volume;
    playFromStart(source, clip);
    // The delay starts with the sound and lasts the clip's length in unscaled time, so a stopped
    // game still gets rid of the node.
    source.run(destroyAfter(temporary, clip->length()));
}

void AudioManager::PlayHoldSfx_Sounds(std::string_view name, bool IsHold) {
    const AudioClipPtr clip = findEffect(name);
    // An unknown name returns here even when IsHold is false, so it does not stop the effect that
    // plays.
    if (!clip) return;
    Sfx_Source->setClip(clip);
    if (!IsHold)
        Sfx_Source->stop();
    else if (!Sfx_Source->isPlaying())
        Sfx_Source->play();
}

void AudioManager::StopAllSource_Sounds() {
    for (const Ref<Speaker>& source : {Music_Source, Sfx_Source, BgAudio_Source}) source->stop();
}

void AudioManager::Set_CarEngineAudioVolume(float v) {
    if (!Fleet::exists() || !fleet().activePlayerVehicle) return;
    if (auto* sounds = fleet().activePlayerVehicle->node().findBelow<CarSounds>()) sounds->maxEngineSoundVolume = v;
}

void AudioManager::MuteAllAudioSource() {
    for (Speaker* source : Speaker::allLive()) {
        if (source == Sfx_Source.get()) continue;
        // A source that an earlier call muted keeps its first record, or it would never be heard again.
        if (std::ranges::count(AllAudioSourceStates, Ref(source), &AudioSourceState::audioSource) == 0)
            AllAudioSourceStates.push_back({source, source->isMuted()});
        source->setMuted(true);
    }
}

void AudioManager::UnMuteAllAudioSource() {
    // The exchange empties the list, so the next muting records afresh. Speakers destroyed since
    // then have a null reference and are skipped.
    for (const AudioSourceState& state : std::exchange(AllAudioSourceStates, {}))
        if (state.audioSource) state.audioSource->setMuted(state.isMuted);
}

void AudioManager::Mute_CarAudioSource(Ref<Node> car) {
    if (!car) return logWarning("CurrentCar is null, cannot mute audio");
    std::vector<Speaker*> Car_AudioSources = car->allBelow<Speaker>();
    // Speakers that are not live go first, so that the one spared below is live. With four live
    // speakers, the last three are switched off.
    std::erase_if(Car_AudioSources, [](const Speaker* source) { return !source->isLive(); });
    for (Speaker* source : Car_AudioSources | std::views::drop(1)) source->setEnabled(false);
    isAudioTypeSet = true;
}

void AudioManager::UnMute_CarAudioSource(Ref<Node> car) {
    // The flag is shared by all cars: without an earlier Mute_CarAudioSource this does nothing,
    // and afterwards it switches on every speaker of whichever car is passed.
    if (!car || !isAudioTypeSet) return;
    for (Speaker* source : car->allBelow<Speaker>()) source->setEnabled(true);
    isAudioTypeSet = false;
}

}  // namespace qv
