// What the tyre stores of the two garages share: how a store fills up again, one tyre a period while it is below its
// size, and how their labels read.
#pragma once

#include "engine/core/clock.h"
#include "engine/ui/label.h"

namespace qv {

struct TireRefill {
    int most = 0;
    Seconds period{};
    /// A tyre comes at the very moment it is due, or only once that moment is past.
    bool comesWhenDue = true;

    /// A calendar that was set back, or a damaged save, must not hold the next tyre back for longer than one period.
    DateTime withinOneWait(DateTime due) const { return std::min(due, now() + period); }
    /// Gives the tyres that are due by now: the first at `due`, each later one a period after the later of the one
    /// before and `notBefore`. Leaves `due` at the next one to come, and tells how many came.
    int catchUp(int& count, DateTime& due, DateTime notBefore = {}) const;
};

/// A screen may leave any of the tyre labels out.
void showTireText(const Ref<Label>& label, Text text);
/// The count out of a store's size: "3 / 10".
std::string tireCountText(int count, int of);

}  // namespace qv
