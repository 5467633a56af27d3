/*
 * Looks sounds up in the same list of recipes that the build makes them from, so names and files
 * agree. The clips are created once, on the first request, and shared afterwards.
 */
#include "art/sound/sound_bank.h"

#include <fmt/format.h>

#include <map>

#include "art/sound/recipe.h"

namespace qv {

std::vector<std::string> soundNames(SoundGroup group) {
    std::vector<std::string> names;
    for (const synth::Recipe& recipe : synth::allRecipes())
        if (recipe.group == group) names.push_back(recipe.name);
    return names;
}

AudioClipPtr soundClip(std::string_view name) {
    static const auto clips = [] {
        std::map<std::string, AudioClipPtr, std::less<>> byName;
        for (const synth::Recipe& recipe : synth::allRecipes()) byName[recipe.name] = AudioClip::lazy(recipe.file());
        return byName;
    }();
    // The map's transparent comparison lets a string_view be looked up without making a string.
    const auto found = clips.find(name);
    return found != clips.end() ? found->second : nullptr;
}

std::string engineSoundName(int engine, EngineLoad load) {
    // Names count from 1: engine 0 under load is "Engine_1_OnLoad".
    return fmt::format("Engine_{}_{}", engine + 1, load == EngineLoad::On ? "OnLoad" : "OffLoad");
}

std::string hornSoundName(int horn) {
    return fmt::format("Horn_{}", horn + 1);
}

}  // namespace qv
