// What a file of data/circuits/ says: the line of the road, the land round it and what stands there. Places are X and
// Z on the map, and all lengths are in metres.
#pragma once

#include <optional>
#include <string>

#include "art/circuits/centre_line.h"
#include "art/scenery/atmospheres.h"
#include "engine/core/data.h"

namespace qv {

enum class Setting { City, Desert, Mountain };

struct RoadPlan {
    enum class Verge { Paving, Sand, Grass, Snow };
    enum class Barrier { Concrete, Wall, Rail };

    static constexpr float barrierDepth = 0.6f;

    Verge verge = Verge::Paving;
    float vergeWidth = 3;  ///< From the asphalt to the barrier.
    Barrier barrier = Barrier::Concrete;
    Color accent{1};  ///< Of the gantry, the flags and the barrier's band.

    /// From the asphalt to the back of the barrier, where the land begins.
    float margin() const { return vergeWidth + barrierDepth; }
};

struct LandPlan {
    struct Hill {
        Vec2 at{0};
        float radius = 0, height = 0;
        bool peaked = false;  ///< A cone, and not a mound with a level top.
    };
    /// All within `radius` of a line: a lake when that is short, a river when it is long.
    struct Water {
        Vec2 from{0}, to{0};
        float radius = 0, level = 0;
        Color color{1};

        /// Negative on the water.
        float distanceFromShore(Vec2 point) const;
    };

    Color ground{1}, patches{1}, cliffs{1};
    float snowLine = 0;      ///< The height above which the ground is white.
    float level = 0;         ///< How far from the barrier the land stays as high as the road.
    float relief = 0;        ///< The height of the hills that lie everywhere,
    float reliefSpan = 100;  ///< and the distance between them.
    float rim = 0;           ///< How high the land rises far from the road, where it hides the edge of the world.
    std::vector<Hill> hills;
    std::vector<Water> waters;
};

/// One kind of the catalogue in props.h.
struct PropChoice {
    std::string kind;
    std::optional<Color> color;  ///< In place of the kind's own.
    float size = 1;              ///< Times the kind's own.
};

/// One prop in a place of its own. It faces the road; on the road, it spans it.
struct LandmarkPlan {
    PropChoice prop;
    Vec2 at{0};
    std::optional<float> heading;  ///< Degrees to the right of +Z.
};

/// Props that line the road and face it.
struct RowPlan {
    enum class Side { Left, Right, Both, Over };

    PropChoice prop;
    Side side = Side::Both;
    float from = 0, to = 0;  ///< Along the lap; `to` is the greater, and may lie in the next lap.
    float setBack = 0;       ///< From the barrier to each prop's front.
    float gap = 0;           ///< Between neighbours.
};

/// Props strewn over the land, wherever there is room.
struct ScatterPlan {
    PropChoice prop;
    int count = 0;
    float nearest = 0, farthest = 0;  ///< From the barrier.
    std::optional<Vec2> around;       ///< Gathers them within `radius` of a place.
    float radius = 0;
};

struct CircuitPlan {
    std::string name;  ///< Persian, in logical order.
    Setting setting = Setting::City;
    Weather weather = Weather::Afternoon;
    int seed = 0;  ///< Of the hills and of where props fall.
    CentreLine line;
    RoadPlan road;
    LandPlan land;
    std::vector<LandmarkPlan> landmarks;
    std::vector<RowPlan> rows;
    std::vector<ScatterPlan> scatters;
};

/// The straight that the starting grid needs behind the start line.
constexpr float gridLength = 50;

/// Throws FatalError for a fault of the file, and for a road that could not be built or driven.
CircuitPlan readCircuitPlan(const Data& file);

}  // namespace qv
