// Decides whose turn it is at the junctions: first come, first served, several at once where their ways do not cross,
// and nobody who could not leave the junction again.
#pragma once

#include "vehicle/traffic/lanes.h"

namespace qv {

class TrafficCar;

class RightOfWay {
public:
    explicit RightOfWay(const Lanes& lanes) : lanes_(lanes), booked_(lanes.count(), 0) {}

    /// Puts the car in the queue for a link, if it is not there yet. True once it may go.
    bool ask(const TrafficCar& car, int link);
    /// The car has crossed, or no longer wants to.
    void release(const TrafficCar& car);

    // A lane is booked by the cars on it, and by those that have been let through to it.

    bool hasRoom(int lane, int cars) const;
    void book(int lane) { ++booked_[lane]; }
    void leave(int lane) { --booked_[lane]; }

private:
    struct Claim {
        const TrafficCar* car;
        int link;
        bool granted = false;
    };

    bool hasRoomBeyond(int link) const;
    bool mustWait(const Claim& claim) const;

    const Lanes& lanes_;
    std::vector<int> booked_;
    std::vector<Claim> claims_;  ///< The oldest first.
};

}  // namespace qv
