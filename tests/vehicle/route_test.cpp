/*
 * Checks the arithmetic of Route on one small loop: distances past either end, gaps between two
 * places, and finding the nearest place on the road with and without a hint.
 */
#include "vehicle/route.h"

#include <gtest/gtest.h>

#include "engine/core/error.h"

namespace qv {
namespace {

/// 100 m out, 10 m to the right and 100 m back, with one waypoint given twice.
const std::vector<Waypoint> loop{
    {{0, 0, 0}, 4}, {{0, 0, 100}, 6}, {{0, 0, 100}, 6}, {{10, 0, 100}, 6}, {{10, 0, 0}, 4}};

TEST(Route, DistancesWrapOnAClosedRouteAndStopOnAnOpenOne) {
    const Route closed(loop), open(loop, Route::Ends::Open);
    // The sides add up to 100 + 10 + 100 + 10 = 220, the repeated waypoint adding nothing. An open
    // route lacks the closing 10.
    EXPECT_EQ(closed.length(), 220);
    EXPECT_EQ(open.length(), 210);
    EXPECT_EQ(closed.at(270).position, Vec3(0, 0, 50));
    // -170 wraps to 50, halfway between half widths 4 and 6.
    EXPECT_EQ(closed.at(-170).halfWidth, 5);
    EXPECT_EQ(open.at(270).position, Vec3(10, 0, 0));
    EXPECT_EQ(closed.gap(215, 5), 10);
    EXPECT_EQ(open.gap(205, 5), -200);
    EXPECT_THROW(Route({loop[1], loop[2]}), FatalError);
}

TEST(Route, AHintKeepsToItsOwnStretchOfRoad) {
    const Route route(loop);
    const Vec3 point{6, 0, 50};
    // The point is 4 m from the way back, at 100 + 10 + 50 = 160, but 6 m from the way out. A hint
    // of 45 keeps it on the way out, at 50.
    EXPECT_FLOAT_EQ(route.locate(point).distance, 160);
    EXPECT_FLOAT_EQ(route.locate(point, 45).distance, 50);
    EXPECT_FLOAT_EQ(route.locate(point, 45).offset, 6);
    EXPECT_FLOAT_EQ(route.locate({-1, 0, 20}, 215).distance, 20);
}

}  // namespace
}  // namespace qv
