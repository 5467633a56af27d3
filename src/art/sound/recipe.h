// A recipe says how one sound is made. To add a sound, write a function and give it a row in its file's table.
#pragma once

#include "art/sound/mastering.h"
#include "art/sound/sound_bank.h"

namespace qv::synth {

struct Recipe {
    std::string name;
    std::function<Take()> make;
    double trim = 0;  ///< Decibels above the usual loudness of its group.
    Playing playing = Playing::Once;
    SoundGroup group = SoundGroup::Effect;  ///< Set by allRecipes.

    /// Decibels below full scale.
    double loudness() const;
    /// Where the build puts the sound.
    std::filesystem::path file() const;
};
using Recipes = std::vector<Recipe>;

const Recipes& allRecipes();

// The tables, each in the file of its name.
Recipes ambiences();
Recipes interfaceSounds();
Recipes workshopSounds();
Recipes signalSounds();
Recipes engineSounds();
Recipes hornSounds();
Recipes drivingSounds();

}  // namespace qv::synth
