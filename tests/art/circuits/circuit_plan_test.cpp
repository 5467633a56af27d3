/*
 * Reads a small rectangular circuit from text and checks the line it makes and the errors it
 * gives. The good plan is measured against lengths worked out by hand. Each bad plan differs from
 * it by one replaced piece of text, so the error can be tied to that change.
 */
#include "art/circuits/circuit_plan.h"

#include <gmock/gmock.h>

#include "engine/core/error.h"

namespace qv::test {
namespace {

// Corner points 300 by 400 apart, with a different radius each so that a replacement can pick out
// one corner. Added or removed lines shift the line numbers in the expected messages.
constexpr std::string_view ring = R"(name = "x"
setting = "city"
weather = "dusk"
[road]
width = 16
verge = "grass"
verge_width = 3
barrier = "rail"
accent = "#ff0000"
corners = [
    { at = [0, 200], radius = 50 },
    { at = [300, 200], radius = 51 },
    { at = [300, -200], radius = 52 },
    { at = [0, -200], radius = 53 },
]
[land]
ground = "#00ff00"
patches = "#00ff00"
cliffs = "#808080"
relief = 5
rim = 40
[scenery]
rows = [{ prop = "palm", side = "left", from = [0, -50], to = [0, 50] }]
)";

CircuitPlan readRing(std::string_view part = "", std::string_view replacement = "") {
    // Replaces only the first match; a part that does not occur makes replace() throw.
    std::string toml(ring);
    return readCircuitPlan(Data::parse(toml.replace(toml.find(part), part.size(), replacement), "ring.toml"));
}

TEST(CircuitPlan, RoundsTheCornersAndStartsHalfWayAlongTheLastStraight) {
    const CircuitPlan plan = readRing();
    // Rounding a right angle swaps two lengths of r for an arc of pi / 2 * r. The radii add up to
    // 206, so about 88 of the 1400 are lost.
    EXPECT_NEAR(plan.line.length(), 1400 - (2 - pi / 2) * (50 + 51 + 52 + 53), 1);
    // Half way between the last and the first corner point, [0, -200] and [0, 200], is the origin.
    EXPECT_LT(glm::length(plan.line[0].position), 0.01f);
    EXPECT_NEAR(1 / plan.line[plan.line.nearest({0, 200}).index].curvature, 50, 1);
    // The gap counts from the road's edge: 20 from the centre line less half the width of 16
    // leaves 12.
    EXPECT_NEAR(plan.line.nearest({320, 0}).gap, 12, 0.2f);
    // The row starts 50 before the start line and ends 50 after it. Distances wrapped to the lap
    // would give about 1262 and 50, and a negative length.
    EXPECT_NEAR(plan.rows[0].to - plan.rows[0].from, 100, 5) << "a row may run over the start line";
}

TEST(CircuitPlan, ARoadThatCannotBeBuiltIsRefusedByName) {
    struct {
        const char *part, *replacement, *message;
    } cases[] = {
        {"radius = 51", "radius = 15", "ring.toml:12: road.corners[1] is too tight: this road needs a radius of 22"},
        {"radius = 51", "radius = 280", "ring.toml:11: road.corners[0] runs into the next corner"},
        {"[300, 200]", "[0, 200]", "road.corners[0] is in the same place as the next corner"},
        {"[300, -200], radius = 52 },",
         "[300, 0], radius = 52 }, { at = [-200, 0], radius = 40 }, { at = [-200, -200], radius = 40 },",
         "road.corners makes a road that crosses or touches itself near ["},
        {"radius = 51", "radius = 51, height = 90", "road.corners makes a road that is too steep near ["},
        {"radius = 53", "radius = 170", "road.corners[3] leaves too short a straight for the starting grid"},
        {"[300, 200]", "[3000, 200]", "road.corners[1].at must"},
        {"\"palm\"", "\"plam\"", "ring.toml:23: scenery.rows[0].prop names no known prop"},
        {", to = [0, 50]", "", "scenery.rows[0].to is missing"},
        {"rim = 40", "rim = 40\nhils = []", "land.hils is not a known field"},
    };
    for (const auto& c : cases)
        EXPECT_THAT([&] { readRing(c.part, c.replacement); },
                    testing::ThrowsMessage<FatalError>(testing::HasSubstr(c.message)));
}

}  // namespace
}  // namespace qv::test
