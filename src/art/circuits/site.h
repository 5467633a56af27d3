// Stands props on a circuit's land: on the ground, off the road, out of the water and clear of each other.
#pragma once

#include "art/circuits/props.h"
#include "art/circuits/terrain.h"
#include "art/scenery/scenery_batch.h"

namespace qv {

class Site {
public:
    /// The plan and the terrain must outlive it.
    Site(const CircuitPlan& plan, const Terrain& terrain) : plan_(plan), terrain_(terrain) {}

    /// Finds the height by itself, but for a roadside prop. False, and nothing is added, when there is no room.
    bool place(const Prop& prop, PropKind::Footing footing, Stand stand);
    void finish(Node& parent);

private:
    /// The rectangle that a prop takes up on the map.
    struct Plot {
        Vec2 centre, across, ahead;  ///< The last two reach from the centre to an edge.

        Plot(const Bounds& bounds, const Stand& stand);
        std::array<Vec2, 9> samples() const;
        bool overlaps(const Plot& other) const;
    };

    /// The lowest and the highest ground, unless some of the plot is on the road or in water.
    std::optional<Vec2> groundUnder(const Plot& plot) const;
    /// The larger a wild prop is, the farther its detail and the prop itself are seen.
    SceneryBatch& batchForWild(float height);
    void addPlinth(const Bounds& bounds, const Stand& stand, float depth);

    const CircuitPlan& plan_;
    const Terrain& terrain_;
    std::vector<Plot> taken_;
    SceneryBatch built_{{.chunkSize = 200, .nearReach = 45}};
    SceneryBatch undergrowth_{{.nearReach = 40, .farReach = 150, .castsShadow = false}};
    SceneryBatch trees_{{.nearReach = 70}};
    SceneryBatch crags_{{.nearReach = 170}};
};

}  // namespace qv
