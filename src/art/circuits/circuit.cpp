/*
 * Reads all circuit plans on first use, answers menus from them, and builds the chosen one slice
 * by slice. An id is looked up once to give an index that serves the catalogue's lists alike. The
 * builder derives route, grid and checkpoints from the plan's centre line before it makes any
 * models, because the road is built with the grid.
 */
#include "art/circuits/circuit.h"

#include <algorithm>

#include "art/circuits/dresser.h"
#include "art/circuits/road.h"
#include "art/circuits/signage.h"
#include "engine/core/error.h"

namespace qv {
namespace {

// A race is ranked by the straight distance to the checkpoint after the next, which must therefore never lie far round
// a corner.
constexpr float checkpointSpacing = 95;             ///< Metres, on a straight.
constexpr float checkpointTurn = 65 * pi / 180;     ///< Radians of turning that count as much as that.
constexpr float gridFront = 7, gridStagger = 5.2f;  ///< Metres behind the line, and behind the place before.
constexpr int stationsPerOutlinePoint = 3;

// The last place stands 7 + 7 * 5.2 = 43.4 metres back, and one more gap is kept behind it.
// checkArcs holds the same gridLength free of bends.
static_assert(gridFront + Circuit::gridSize * gridStagger <= gridLength);

std::vector<Vec2> outlineOf(const CentreLine& line) {
    Bounds bounds;
    for (const Station& station : line.stations()) bounds.include(station.position);
    // One scale for both axes keeps the shape: a circuit of 800 by 400 metres fills 0 to 1 one way
    // and 0.25 to 0.75 the other.
    const float side = std::max(bounds.size().x, bounds.size().z);
    std::vector<Vec2> outline;
    for (int i = 0; i < line.count(); i += stationsPerOutlinePoint)
        outline.push_back(onMap(line[i].position - bounds.centre()) / side + 0.5f);
    return outline;
}

// The three lists run in the same order, so one index fits them all.
struct Catalogue {
    std::vector<std::string> ids;
    std::vector<CircuitInfo> infos;
    std::vector<CircuitPlan> plans;

    Catalogue() {
        const Data list = Data::load("circuits/list.toml");
        for (const Data& item : list["circuits"].items(1, 99)) {
            const std::string id = item.text();
            // indexOf finds the first match, so a second entry of that name could never be
            // reached.
            if (std::ranges::count(ids, id)) item.fail("is listed twice");
            // This reference holds until the next emplace_back, so it must not be kept beyond this
            // pass.
            const CircuitPlan& plan = plans.emplace_back(readCircuitPlan(Data::load("circuits/" + id + ".toml")));
            infos.push_back({id, plan.name, plan.setting, plan.line.length(), outlineOf(plan.line)});
            ids.push_back(id);
        }
        list.refuseUnread();
    }

    std::size_t indexOf(std::string_view id) const {
        const auto found = std::ranges::find(ids, id);
        if (found == ids.end()) throw FatalError("There is no circuit called \"{}\" in circuits/list.toml.", id);
        return found - ids.begin();
    }
};

const Catalogue& catalogue() {
    // Built by the first call that needs it. If a file makes that throw, nothing is kept and the
    // next call tries again.
    static const Catalogue all;
    return all;
}

std::shared_ptr<const Route> routeOf(const CentreLine& line) {
    std::vector<Waypoint> waypoints;
    for (const Station& station : line.stations()) waypoints.push_back({station.position, station.halfWidth});
    return std::make_shared<Route>(waypoints);
}

std::vector<Pose> gridOf(const CentreLine& line) {
    std::vector<Pose> grid;
    for (int place = 0; place < Circuit::gridSize; ++place) {
        // Negative distances count back from the line, round the end of the lap.
        const Station station = line.at(-gridFront - place * gridStagger);
        // A quarter of the half width, but at least 2.2 metres: a road 10 metres wide would give
        // 1.25 and gets 2.2. Even places stand on the left.
        const float aside = std::max(station.halfWidth / 4, 2.2f);
        grid.push_back({station.position + station.right * (place % 2 ? aside : -aside), station.pose().rotation});
    }
    return grid;
}

std::vector<Checkpoint> checkpointsOf(const CircuitPlan& plan) {
    const CentreLine& line = plan.line;
    // The entry for a station is the effort spent before reaching it, and one more holds the whole
    // lap. A right-angled bend of radius 50 counts 78.5 / 95 + 90 / 65, about 2.2.
    std::vector<float> effort{0};
    for (const Station& station : line.stations())
        effort.push_back(effort.back() +
                         line.step() * (1 / checkpointSpacing + std::abs(station.curvature) / checkpointTurn));
    // Rounded up, so that an equal share of the lap is at most one unit of effort.
    const int count = static_cast<int>(std::ceil(effort.back()));
    std::vector<Checkpoint> checkpoints;
    for (int i = 1; i <= count; ++i) {
        const auto reached = std::ranges::lower_bound(effort, effort.back() * i / count);
        // The last one is set to the start line outright, as rounding in the search could miss the
        // final entry.
        const Station& station = line[i == count ? 0 : static_cast<int>(reached - effort.begin())];
        checkpoints.push_back({station.pose(), 2 * (station.halfWidth + plan.road.vergeWidth)});
    }
    return checkpoints;
}

// A coroutine that keeps references, so `parent`, `plan` and `result` must outlive it. Terrain,
// site and dresser live on between slices.
SceneBuild buildInSlices(Node& parent, const CircuitPlan& plan, Circuit& result) {
    result = {routeOf(plan.line), gridOf(plan.line), checkpointsOf(plan)};
    parent.add<Environment>(atmosphereOf(plan.weather));
    buildRoad(parent.addChild("road"), plan, result.grid);
    co_yield 0.25f;

    const Terrain terrain(plan);
    terrain.addModels(parent.addChild("land"));
    co_yield 0.5f;

    Site site(plan, terrain);
    Dresser dresser(site, plan);
    for (const LandmarkPlan& landmark : plan.landmarks) dresser.add(landmark);
    addSignage(site, plan);
    co_yield 0.7f;

    for (const LandmarkPlan& landmark : plan.landmarks) dresser.keepInView(landmark);
    for (const RowPlan& row : plan.rows) dresser.add(row);
    co_yield 0.85f;

    for (const ScatterPlan& scatter : plan.scatters) dresser.add(scatter);
    // Comes after the last dresser.add, so a build dropped early leaves no scenery node.
    site.finish(parent.addChild("scenery"));
}

}  // namespace

const std::vector<std::string>& circuitIds() {
    return catalogue().ids;
}

const CircuitInfo& circuitInfo(std::string_view id) {
    return catalogue().infos[catalogue().indexOf(id)];
}

SceneBuild buildCircuit(Node& parent, std::string_view id, Circuit& result) {
    // Not a coroutine itself: an unknown id throws here, not at the first step, and `id` need not
    // outlive the call.
    return buildInSlices(parent, catalogue().plans[catalogue().indexOf(id)], result);
}

}  // namespace qv
