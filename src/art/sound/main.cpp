// make-sounds: the build runs it to synthesise every sound into a file.
#include <atomic>
#include <future>

#include "art/sound/mastering.h"
#include "art/sound/recipe.h"
#include "engine/core/log.h"

int main() {
    using namespace qv::synth;
    // Each increment hands out a different index, so no two workers make the same recipe, and a
    // worker stops when its index is past the end.
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i; (i = next++) < allRecipes().size();) {
            const Recipe& recipe = allRecipes()[i];
            qv::writeSoundFile(recipe.file(), master(recipe.make(), recipe.loudness(), recipe.playing));
        }
    };
    try {
        std::filesystem::create_directories(allRecipes().front().file().parent_path());
        std::array<std::future<void>, 4> workers;
        for (auto& worker : workers) worker = std::async(std::launch::async, work);
        // get() rethrows what a worker threw. The remaining futures wait for their threads as they
        // are destroyed, before the error is logged.
        for (auto& worker : workers) worker.get();
    } catch (const std::exception& error) {
        qv::logError("{}", error.what());
        return 1;
    }
}
