/*
 * Compares standings field by field; full ties are false both ways, as stable_sort requires.
 */
#include "driving/race/race_order.h"

namespace qv {

bool isAhead(const RaceStanding& a, const RaceStanding& b) {
    if (a.laps != b.laps) return a.laps > b.laps;
    if (a.checkpoints != b.checkpoints) return a.checkpoints > b.checkpoints;
    return a.metres < b.metres;
}

}  // namespace qv
