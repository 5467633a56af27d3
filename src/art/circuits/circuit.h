// The circuits of data/circuits/: what a menu tells of each, and the building of the one that is driven.
//
//     Circuit circuit;
//     for (SceneBuild build = buildCircuit(scene.addChild("circuit"), id, circuit); build.step();)
//         co_yield build.progress();
#pragma once

#include "art/circuits/circuit_plan.h"
#include "engine/core/node.h"
#include "engine/core/scene_build.h"
#include "vehicle/route.h"

namespace qv {

struct CircuitInfo {
    std::string id;
    std::string name;  ///< Persian, in logical order.
    Setting setting = Setting::City;
    float lapLength = 0;  ///< Metres.
    /// A closed line from the start, as seen from above with +Z up. It lies in the middle of the square 0..1 and just
    /// fits it.
    std::vector<Vec2> outline;
};

/// In the order of data/circuits/list.toml: the easiest first. The files are read once. Throws FatalError.
const std::vector<std::string>& circuitIds();
/// Throws FatalError for an unknown id.
const CircuitInfo& circuitInfo(std::string_view id);

struct Checkpoint {
    Pose pose;        ///< On the middle of the road, facing along it.
    float width = 0;  ///< Metres from barrier to barrier.
};

struct Circuit {
    static constexpr int gridSize = 8;

    std::shared_ptr<const Route> route;   ///< Begins at the start line.
    std::vector<Pose> grid;               ///< On the road's surface, behind the start line; the front place first.
    std::vector<Checkpoint> checkpoints;  ///< In the order they are passed. The last is the start and finish line.
};

/// Builds road, land, scenery, colliders and the Environment below `parent`, which stands at the world's origin.
/// `result` is filled in by the first slice. Throws FatalError for an unknown id.
SceneBuild buildCircuit(Node& parent, std::string_view id, Circuit& result);

}  // namespace qv
