/*
 * Reads a layout file into a ParkingPlan and checks it on the way. The bay is not given as a
 * place: readRoute drives the listed moves from the start and puts the bay where they end. Lanes
 * and rows are measured from that result, so the route must be read before them.
 */
#include "art/parking/parking_plan.h"

namespace qv::parking {
namespace {

constexpr float tightestTurn = 5.5f;  ///< Metres of radius that every car manages with steering to spare.
constexpr float routeStep = 0.5f;     ///< Metres.
constexpr float laneStep = 2.6f;      ///< Metres between the points of a fence that follows the route.

Pose poseAt(Vec2 point, float heading) {
    return {lifted(point), fromEuler({0, heading, 0})};
}

struct Move {
    float distance;  ///< Metres; negative in reverse.
    float turn;      ///< Degrees by which the heading changes.
};

// A move is either a turn, as long as its arc, or a straight run. 90 degrees at a radius of 6 m
// make 1.57 * 6 = 9.42 m. The least length of one routeStep also ensures that readRoute never
// divides by zero steps.
Move readMove(const Data& move) {
    const bool turns = move["turn"].exists();
    const float turn = move["turn"].number(-360, 360, 0);
    const float length =
        turns ? std::abs(glm::radians(turn)) * move["radius"].number(tightestTurn, 100, 6) : move["go"].number(0, 200);
    if (length < routeStep) move.fail("is too short to drive");
    return {move["reverse"].boolean(false) ? -length : length, turn};
}

/// Drives the route from the start, and puts the bay where it ends.
void readRoute(ParkingPlan& plan, const Data& file) {
    float heading = file["heading"].number(0, 360, 0);
    plan.start = poseAt(file["start"].vec2(), heading);
    // The route is traced by a point that lies ParkingLeg::pivot behind the car's position; the
    // last line of this function adds the same distance back for the bay.
    Vec2 pivot = flat(plan.start.position) - toward(heading) * ParkingLeg::pivot;
    std::vector<std::pair<bool, std::vector<Waypoint>>> legs;
    for (const Data& item : file["route"].items(1, 50)) {
        const Move move = readMove(item);
        const bool reverse = move.distance < 0;
        // A new leg starts only when the car changes between forward and reverse. It begins at the
        // point reached so far, so the legs join up.
        if (legs.empty() || legs.back().first != reverse) legs.push_back({reverse, {{lifted(pivot)}}});
        const int steps = static_cast<int>(std::abs(move.distance) / routeStep);
        for (int i = 0; i < steps; ++i) {
            // Each step takes the heading at its own middle, which keeps short straight steps
            // close to the true arc. The 9.42 m turn above has 18 steps of 5 degrees, the first at
            // 2.5. A negative distance moves the point backward.
            pivot += toward(heading + move.turn * (i + 0.5f) / steps) * (move.distance / steps);
            legs.back().second.push_back({lifted(pivot)});
        }
        heading += move.turn;
    }
    for (const auto& [reverse, points] : legs) plan.route.push_back({Route(points, Route::Ends::Open), reverse});
    plan.bay = poseAt(pivot + toward(heading) * ParkingLeg::pivot, heading);
}

Fence readFence(const Data& kind) {
    return kind.choice<Fence>({"cones", "barriers", "concrete", "hedge", "tyres"});
}

void readLane(ParkingPlan& plan, const Data& lane) {
    const Route& path = plan.route.front().path;
    const float length = lane["length"].number(2 * laneStep, path.length()), half = lane["width"].number(3, 20) / 2;
    for (float side : {-half, half}) {
        FenceLine& fence = plan.fences.emplace_back(FenceLine{readFence(lane["kind"])});
        // Samples each 0.25 m but keeps only points more than laneStep from the last one kept, so
        // the fence has even pieces on both sides of a curve. On a straight they come out 2.75 m
        // apart.
        for (float along = 0; along <= length; along += routeStep / 2) {
            const Vec2 point = flat(path.at(along).pose(side).position);
            if (fence.points.empty() || glm::distance(point, fence.points.back()) > laneStep)
                fence.points.push_back(point);
        }
    }
}

void readRow(ParkingPlan& plan, const Data& row) {
    const std::string places = row["places"].text();
    if (places.find_first_not_of("x.B") != std::string::npos) row["places"].fail("may hold only x, . and B");
    const std::size_t bay = places.find('B');
    const bool hasBay = bay != std::string::npos;
    const Vec2 step = row["step"].vec2();
    // A row with a B is hung on the bay: in "xx.B" the B has index 3, so the first stall lies
    // three steps before it, and the heading is the bay's too. Other rows must give both
    // themselves.
    const Vec2 first = hasBay ? flat(plan.bay.position) - step * static_cast<float>(bay) : row["at"].vec2();
    const float heading = hasBay ? toEuler(plan.bay.rotation).y : row["heading"].number(0, 360);
    // Turns the step into the stall's own axes to see how the row runs. With a heading of 0, a
    // step of (2.8, 0) means side by side, 2.8 by 5.8 m; (0, 6.5) means nose to tail, 2.6 by 6.5
    // m.
    const Vec2 pitch = glm::abs(turned(step, -heading));
    const Vec2 size = pitch.x < 1 ? Vec2(2.6f, pitch.y) : Vec2(pitch.x, 5.8f);
    for (std::size_t i = 0; i < places.size(); ++i)
        if (places[i] != 'B')
            plan.stalls.push_back({first + step * static_cast<float>(i), heading, size, places[i] == 'x'});
}

Vec2 readSize(const Data& size, float least, float most) {
    const Vec2 value = size.vec2();
    if (std::min(value.x, value.y) < least || std::max(value.x, value.y) > most)
        size.fail(fmt::format("must be from {} to {} m each way", least, most));
    return value;
}

}  // namespace

ParkingPlan ParkingPlan::read(const Data& file) {
    ParkingPlan plan{
        .setting =
            file["setting"].choice<Setting>({"shops", "homes", "towers", "old town", "bazaar", "park", "mosque"}),
        .weather = file["weather"].choice<Weather>({"afternoon", "morning", "dusk", "desert heat", "desert sunset"}),
        .ground = Plot::around(Vec2(0), readSize(file["ground"], 14, 100)),
        .baySize = readSize(file["bay"], 2.6f, 9)};
    readRoute(plan, file);
    if (file["lane"].exists()) readLane(plan, file["lane"]);
    for (const Data& row : file["rows"].items()) readRow(plan, row);
    for (const Data& line : file["fences"].items()) {
        FenceLine& fence = plan.fences.emplace_back(FenceLine{readFence(line["kind"])});
        for (const Data& point : line["points"].items(2, 50)) fence.points.push_back(point.vec2());
    }
    for (const Data& feature : file["features"].items())
        plan.features.push_back(
            {feature["kind"].choice<Feature::Kind>({"garden", "fountain", "monument", "house", "fuel station"}),
             Plot::around(feature["at"].vec2(),
                          feature["size"].exists() ? readSize(feature["size"], 3, 60) : Vec2(14))});
    // Has to come after all the readers above, since until then keys they have yet to take would
    // count as unread.
    file.refuseUnread();
    return plan;
}

}  // namespace qv::parking
