// Markings on the asphalt, as triangles of the town's material that lie just above it.
#pragma once

#include "art/town/draft.h"
#include "art/town/outline.h"

namespace qv::town {

namespace paint {
constexpr Color white = rgb(0xe6e4dc), yellow = rgb(0xe8b830);
}

class RoadPaint {
public:
    void line(Vec2 from, Vec2 to, float width, Color color = paint::white);
    /// One stripe without gaps at its bends.
    void curve(const Outline& points, float width, Color color = paint::white);
    void arrow(Vec2 centre, float heading, Color color = paint::white);
    /// Bars along `heading`, over `width` metres of road.
    void zebra(Vec2 centre, float heading, float width);

    const Geometry& geometry() const { return mesh_.geometry(); }

private:
    MeshBuilder mesh_;
};

}  // namespace qv::town
