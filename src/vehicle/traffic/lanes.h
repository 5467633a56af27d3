// Where traffic may drive: one-way lanes along the roads, and links that lead from one to another across junctions.
#pragma once

#include <span>

#include "vehicle/route.h"

namespace qv {

struct Lane {
    Route path;
    float speedLimit;       ///< Metres a second.
    std::vector<int> next;  ///< The links that leave a road's lane; the one lane that a link leads to.

    // Of a link

    int junction = -1;
    std::vector<int> crossed;  ///< The links that cannot be used at the same time.
    bool givesWay = false;     ///< Never takes the last room in its next lane, so that a roundabout cannot lock.

    bool isLink() const { return junction >= 0; }
};

class Lanes {
public:
    /// Returns the new lane's number. Every lane needs a link that leaves it.
    int addLane(std::span<const Vec3> points, float speedLimit);
    /// Joins the end of one lane to the start of another by a curve.
    void link(int from, int to, int junction, bool givesWay = false);

    const Lane& operator[](int lane) const { return lanes_[lane]; }
    int count() const { return static_cast<int>(lanes_.size()); }

private:
    void findCrossings(int link, int from);

    std::vector<Lane> lanes_;
};

}  // namespace qv
