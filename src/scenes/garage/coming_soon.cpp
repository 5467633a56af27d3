/*
 * Gives the listed garage entries a refusal message if nothing is connected to them yet, so it has
 * to run after the screens' builders.
 */
#include "scenes/garage/hub_screens.h"

namespace qv {

void bindComingSoon(GarageLayout& garage) {
    const auto answer = [&hub = garage.hub](auto& signal) {
        if (signal.empty()) signal.connect([&hub](const auto&...) { hub.refuse("به‌زودی!"); });
    };
    const GarageEntries& e = garage.entries;
    for (const Ref<Button>& entry : {e.achievements, e.dailyReward, e.wheelSpin}) answer(entry->clicked);
    for (const Ref<Button>& entry : e.sorting) answer(entry->clicked);
}

}  // namespace qv
