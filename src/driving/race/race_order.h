// The order of a race, by which both drives rank their cars.
#pragma once

#include <algorithm>

namespace qv {

/// How far a car has come in a race, as the ranking compares it.
struct RaceStanding {
    int laps = 0;         ///< Completed.
    int checkpoints = 0;  ///< Passed in the lap under way.
    float metres = 0;     ///< To the checkpoint that the drive measures to; the nearer is ahead.
};

/// More laps first; on equal laps more checkpoints; on those too, the nearer.
bool isAhead(const RaceStanding& a, const RaceStanding& b);

/// From the first to the last, by the standing that `standingOf` gives each car. Cars that stand equal keep the order
/// they had, so that the rows do not flicker between them.
template <class Cars, class StandingOf>
void sortIntoRaceOrder(Cars& cars, StandingOf standingOf) {
    std::ranges::stable_sort(cars, isAhead, standingOf);
}

}  // namespace qv
