/*
 * Gathers the tables of recipes into one list, built on first use and then shared by the
 * synthesiser and the sound bank. Each recipe gets its group here, and its loudness follows from
 * that.
 */
#include "art/sound/recipe.h"

#include "art/sound/score.h"
#include "engine/core/assets.h"

namespace qv::synth {
namespace {

Recipe music(std::string name, const char* score) {
    // The score is loaded only when the recipe is made, so listing the recipes reads no scores.
    return {std::move(name), [score] { return perform(Data::load(score)); }, 0, Playing::Looped};
}

}  // namespace

double Recipe::loudness() const {
    // Music and ambiences are stereo, which is heard some 4 dB louder than mono shared between two speakers.
    constexpr double usual[] = {-22, -31, -15, -16};
    // The table follows the order of SoundGroup: music, ambience, effect, car.
    return usual[static_cast<int>(group)] + trim;
}

std::filesystem::path Recipe::file() const {
    return builtPath("sounds") / (name + ".wav");
}

const Recipes& allRecipes() {
    static const Recipes all = [] {
        Recipes recipes;
        const auto add = [&](SoundGroup group, Recipes more) {
            // Overwrites the default group that the tables leave in place.
            for (Recipe& recipe : more) recipes.emplace_back(std::move(recipe)).group = group;
        };
        add(SoundGroup::Music, {music("LoadingMusic", "music/loading.toml"), music("MenuMusic", "music/menu.toml"),
                                music("RaceMusic", "music/race.toml")});
        add(SoundGroup::Ambience, ambiences());
        for (auto table : {interfaceSounds, workshopSounds, signalSounds}) add(SoundGroup::Effect, table());
        for (auto table : {engineSounds, hornSounds, drivingSounds}) add(SoundGroup::Car, table());
        return recipes;
    }();
    return all;
}

}  // namespace qv::synth
