/*
 * Keeps one claim per car in order of arrival, and grants it once the lane beyond has room and no
 * crossing claim goes first.
 */
#include "vehicle/traffic/right_of_way.h"

#include <algorithm>

namespace qv {
namespace {

constexpr float roomForCar = 7.5f;  ///< Metres of a lane, in a queue.

}  // namespace

bool RightOfWay::ask(const TrafficCar& car, int link) {
    auto claim = std::ranges::find(claims_, &car, &Claim::car);
    if (claim == claims_.end()) claim = claims_.insert(claim, {&car, link});
    if (!claim->granted) claim->granted = hasRoomBeyond(link) && !mustWait(*claim);
    return claim->granted;
}

void RightOfWay::release(const TrafficCar& car) {
    std::erase_if(claims_, [&](const Claim& claim) { return claim.car == &car; });
}

bool RightOfWay::hasRoom(int lane, int cars) const {
    return (booked_[lane] + cars) * roomForCar <= lanes_[lane].path.length();
}

bool RightOfWay::hasRoomBeyond(int link) const {
    // With three cars booked on a 30 m lane, an ordinary link still lets a fourth through, while
    // one that gives way would need room for five.
    return hasRoom(lanes_[link].next.front(), lanes_[link].givesWay ? 2 : 1);
}

bool RightOfWay::mustWait(const Claim& claim) const {
    return std::ranges::any_of(claims_, [&](const Claim& other) {
        // A lower address means an older claim, since new ones go to the end; an ungranted one
        // whose own exit is full holds nobody up.
        const bool goesFirst = other.granted || (&other < &claim && hasRoomBeyond(other.link));
        return goesFirst && std::ranges::count(lanes_[claim.link].crossed, other.link) > 0;
    });
}

}  // namespace qv
