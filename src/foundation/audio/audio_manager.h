// Plays music, effects and ambience by name, and mutes and restores the sounds of a scene. It lasts the whole run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/speaker.h"
#include "foundation/audio/sound_names.h"

namespace qv {

struct Sound {
    std::string _name;
    AudioClipPtr _clip;
};

struct AudioSourceState {
    Ref<Speaker> audioSource;
    bool isMuted = false;  ///< Before the scene was muted.
};

class AudioManager : public Component {
public:
    static inline Ref<AudioManager> instance;

    std::vector<Sound> Music_Sounds, Sfx_Sounds, BgAudio_Sounds;
    Ref<Speaker> Music_Source, Sfx_Source, BgAudio_Source;

    void PlayMusic_Sounds(std::string_view name);
    void StopMusic_Sounds() { Music_Source->stop(); }
    /// Cuts the effect before it.
    void PlaySfx_Sounds(std::string_view name);
    /// Overlaps whatever else is playing.
    void PlayTempSfx_Sounds(std::string_view name);
    /// The sound of a held control: it goes on, without starting over, while `IsHold`.
    void PlayHoldSfx_Sounds(std::string_view name, bool IsHold);
    void PlayBgAudio_Sounds(std::string_view name);
    void StopAllSource_Sounds();

    // Volumes are 0..1.
    void Music_Sounds_Volume(float v) { Music_Source->volume = v; }
    void Sfx_Sounds_Volume(float v) { Sfx_Source->volume = v; }
    void BgAudio_Sounds_Volume(float v) { BgAudio_Source->volume = v; }
    /// Of the player's car, when there is one.
    void Set_CarEngineAudioVolume(float v);

    /// Mutes everything but the effects, and remembers how each source was.
    void MuteAllAudioSource();
    void UnMuteAllAudioSource();

    /// Switches off every source of the car but its first.
    void Mute_CarAudioSource(Ref<Node> car);
    void UnMute_CarAudioSource(Ref<Node> car);

private:
    void onCreate() override;
    AudioClipPtr findEffect(std::string_view name) const;

    std::vector<AudioSourceState> AllAudioSourceStates;  ///< Empty unless the scene is muted.
    bool isAudioTypeSet = false;                         ///< A car's sounds are switched off.
};

inline void playSfx(std::string_view name) {
    AudioManager::instance->PlaySfx_Sounds(name);
}

}  // namespace qv
