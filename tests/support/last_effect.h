// Which sound effect the game played last.
#pragma once

#include <string>

#include "foundation/audio/audio_manager.h"

namespace qv::test {

/// The name of the effect that was played last, which a later one cuts.
inline std::string lastEffect() {
    const AudioManager& audio = *AudioManager::instance;
    for (const Sound& effect : audio.Sfx_Sounds)
        if (effect._clip && effect._clip == audio.Sfx_Source->clip()) return effect._name;
    return "";
}

}  // namespace qv::test
