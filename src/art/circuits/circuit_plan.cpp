/*
 * Reads a circuit's file into a plan and refuses values that would not make a drivable road.
 * Single values are checked against their ranges as they are read. Corners are then checked as a
 * set before the centre line is made from them, and the finished line is checked for slope and for
 * touching itself. Rows are read after that, because they turn places on the map into distances
 * along the line.
 */
#include "art/circuits/circuit_plan.h"

#include <fmt/format.h>

#include "art/circuits/props.h"

namespace qv {
namespace {

constexpr float mapReach = 2000;        ///< Metres from the origin.
constexpr float leastInnerRadius = 10;  ///< Metres, of the barrier on the inside of a corner.
constexpr float leastLandBetween = 12;  ///< Metres between the barriers of two stretches.
constexpr float steepestSlope = 0.14f;

Vec2 readPlace(const Data& data) {
    const Vec2 place = data.vec2();
    // Written as a negated comparison so that a place that is not a number fails too.
    if (!(glm::length(place) <= mapReach)) data.fail(fmt::format("must lie within {} m of the origin", mapReach));
    return place;
}

RoadPlan readRoad(const Data& data) {
    // The names stand for the enum's values by position, so the two must keep the same order. The
    // same holds for the other choices below.
    return {.verge = data["verge"].choice<RoadPlan::Verge>({"paving", "sand", "grass", "snow"}),
            .vergeWidth = data["verge_width"].number(1.5f, 8),
            .barrier = data["barrier"].choice<RoadPlan::Barrier>({"concrete", "wall", "rail"}),
            .accent = data["accent"].color()};
}

void checkArcs(const std::vector<Corner>& corners, const std::vector<Data>& items, const RoadPlan& road) {
    const int count = static_cast<int>(corners.size());
    const auto legAfter = [&](int i) { return glm::distance(corners[i].at, corners[(i + 1) % count].at); };
    // A loop of its own: arcReach uses the straights on both sides of a corner, and one without
    // length has no direction.
    for (int i = 0; i < count; ++i)
        if (legAfter(i) < 1) items[i].fail("is in the same place as the next corner");
    for (int i = 0; i < count; ++i) {
        // Half the asphalt and the margin lie between the road's middle and the inner barrier, and
        // what is left must still be a bend of leastInnerRadius.
        const float leastRadius = corners[i].width / 2 + road.margin() + leastInnerRadius;
        if (corners[i].radius < leastRadius)
            items[i].fail(fmt::format("is too tight: this road needs a radius of {:.0f}", std::ceil(leastRadius)));
        // Both arcs take their share of the same straight. Two right angles of radius 60 need 120
        // metres, so corners 100 metres apart are refused.
        if (arcReach(corners, i) + arcReach(corners, (i + 1) % count) > legAfter(i))
            items[i].fail("runs into the next corner: move them apart, or give one a smaller radius");
    }
    // The start line halves the straight from the last corner to the first. The half behind it
    // must hold the last arc and the grid; the half ahead, the first arc.
    if (legAfter(count - 1) / 2 < std::max(arcReach(corners, count - 1) + gridLength, arcReach(corners, 0)))
        items.back().fail("leaves too short a straight for the starting grid");
}

void checkLine(const CentreLine& line, const Data& data, const RoadPlan& road) {
    for (int i = 0; i < line.count(); ++i) {
        const Station& here = line[i];
        const auto fail = [&](std::string_view problem) {
            data.fail(
                fmt::format("makes a road that {} near [{:.0f}, {:.0f}]", problem, here.position.x, here.position.z));
        };
        // `forward` has length 1, so its y is the climb per metre of road: 0.14 is 14 metres in
        // 100.
        if (std::abs(here.forward.y) > steepestSlope) fail("is too steep");
        // The least distance between the middles of two stretches as wide as this one.
        const float room = 2 * (here.halfWidth + road.margin()) + leastLandBetween;
        // Stations close along the road are close on the map as well, so they are passed over. The
        // reach is a half circle with `room` as its diameter: for a room of 40 and a step of 4,
        // 62.8 metres or 16 stations.
        const int neighbours = static_cast<int>(room * pi / 2 / line.step()) + 1;
        // Looking ahead from `i` tests a pair once. The second limit leaves out neighbours that
        // are near by way of the start line.
        for (int other = i + neighbours; other < std::min(line.count(), i + line.count() - neighbours); ++other)
            if (glm::distance(onMap(here.position), onMap(line.stations()[other].position)) < room)
                fail("crosses or touches itself");
    }
}

CentreLine readLine(const Data& data, const RoadPlan& road) {
    const float width = data["width"].number(10, 30);
    const std::vector<Data> items = data["corners"].items(3, 60);
    std::vector<Corner> corners;
    corners.reserve(items.size());
    for (const Data& item : items)
        corners.push_back({readPlace(item["at"]), item["radius"].number(1, 1000), item["height"].number(-50, 200, 0),
                           item["width"].number(10, 30, width)});
    // Must come before the line is made, whose arcs rely on distinct corners with room between
    // them.
    checkArcs(corners, items, road);
    CentreLine line(corners);
    checkLine(line, data["corners"], road);
    return line;
}

LandPlan readLand(const Data& data) {
    LandPlan land{.ground = data["ground"].color(),
                  .patches = data["patches"].color(),
                  .cliffs = data["cliffs"].color(),
                  .snowLine = data["snow_line"].number(-100, 1000, 1000),
                  .level = data["level"].number(0, 200, 0),
                  .relief = data["relief"].number(0, 100),
                  .reliefSpan = data["relief_span"].number(30, 500, 120),
                  .rim = data["rim"].number(0, 300)};
    for (const Data& hill : data["hills"].items())
        land.hills.push_back({readPlace(hill["at"]), hill["radius"].number(20, 800), hill["height"].number(-100, 400),
                              hill["peaked"].boolean(false)});
    for (const Data& water : data["waters"].items())
        land.waters.push_back({readPlace(water["from"]), readPlace(water["to"]), water["radius"].number(15, 400),
                               water["level"].number(-60, 200), water["color"].color()});
    return land;
}

PropChoice readProp(const Data& data) {
    PropChoice prop{.kind = data["prop"].text(), .size = data["size"].number(0.2f, 8, 1)};
    // Checked while the entry is at hand, so that the complaint can point at it.
    if (!findPropKind(prop.kind)) data["prop"].fail("names no known prop");
    // Left alone when the file gives none, so the plan can tell that no colour was asked for.
    if (data["color"].exists()) prop.color = data["color"].color();
    return prop;
}

LandmarkPlan readLandmark(const Data& data) {
    LandmarkPlan landmark{readProp(data), readPlace(data["at"])};
    if (data["heading"].exists()) landmark.heading = data["heading"].number(-360, 360);
    return landmark;
}

RowPlan readRow(const Data& data, const CentreLine& line) {
    RowPlan row{.prop = readProp(data),
                .side = data["side"].choice<RowPlan::Side>({"left", "right", "both", "over"}),
                .to = line.length(),
                .setBack = data["set_back"].number(0, 200, 0),
                .gap = data["gap"].number(0, 500, 0)};
    // Without either end the row runs the whole lap. Giving one end means that both are read.
    if (!data["from"].exists() && !data["to"].exists()) return row;
    // Each end moves to the nearest station, so a row starts and stops on whole steps.
    row.from = line.nearest(readPlace(data["from"])).index * line.step();
    row.to = line.nearest(readPlace(data["to"])).index * line.step();
    // A stretch over the start line ends beyond the lap's length: from 900 to 100 on a lap of 1000
    // becomes 900 to 1100. Whoever walks a row must allow for that.
    if (row.to < row.from) row.to += line.length();
    return row;
}

ScatterPlan readScatter(const Data& data) {
    ScatterPlan scatter{.prop = readProp(data), .count = data["count"].integer(1, 2000)};
    scatter.nearest = data["nearest"].number(0, 400, 0);
    // `nearest` is the lower bound here, so it has to be read first.
    scatter.farthest = data["farthest"].number(scatter.nearest, 400, 400);
    if (data["around"].exists()) {
        scatter.around = readPlace(data["around"]);
        // Read only along with `around`; a radius by itself stays unread.
        scatter.radius = data["radius"].number(5, 500);
    }
    return scatter;
}

}  // namespace

float LandPlan::Water::distanceFromShore(Vec2 point) const {
    const Vec2 along = to - from;
    // The water is a stroke with round ends. The floor of 1 avoids dividing by zero when both ends
    // coincide, which makes a round lake.
    const float share = clamp01(glm::dot(point - from, along) / std::max(glm::dot(along, along), 1.f));
    // Negative in the water. For a stroke from (0, 0) to (100, 0) with radius 20, the point (130,
    // 0) is held to the far end and gives 30 - 20 = 10.
    return glm::distance(point, from + along * share) - radius;
}

CircuitPlan readCircuitPlan(const Data& file) {
    CircuitPlan plan{.name = file["name"].text(),
                     .setting = file["setting"].choice<Setting>({"city", "desert", "mountain"}),
                     .weather = file["weather"].choice<Weather>(
                         {"afternoon", "morning", "dusk", "desert_heat", "desert_sunset", "alpine", "misty", "winter"}),
                     .seed = file["seed"].integer(0, 9999, 1),
                     .road = readRoad(file["road"]),
                     .land = readLand(file["land"])};
    // Needs plan.road, whose margin decides how tight a corner may be and how near two stretches
    // may come.
    plan.line = readLine(file["road"], plan.road);
    const Data scenery = file["scenery"];
    for (const Data& item : scenery["landmarks"].items()) plan.landmarks.push_back(readLandmark(item));
    for (const Data& item : scenery["rows"].items()) plan.rows.push_back(readRow(item, plan.line));
    for (const Data& item : scenery["scatters"].items()) plan.scatters.push_back(readScatter(item));
    // Has to stay last, since a key counts as read only once the calls above have asked for it.
    file.refuseUnread();
    return plan;
}

}  // namespace qv
