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
    bool place(const Prop& prop, PropKind::Footing footing, const Stand& stand);
    /// Keeps a strip of the map free of whatever is placed later.
    void keepClear(Vec2 from, Vec2 to, float width);
    void finish(Node& parent);

private:
    /// The rectangle that a prop takes up on the map.
    struct Plot {
        Vec2 centre, across, ahead;  ///< The last two reach from the centre to an edge.

        static Plot under(const Bounds& bounds, const Stand& stand);
        std::array<Vec2, 9> samples() const;
        bool overlaps(const Plot& other) const;
    };

    struct Ground {
        float lowest, highest;

        float fall() const { return highest - lowest; }
    };

    /// Nothing when some of the plot is on the road or in water.
    std::optional<Ground> groundUnder(const Plot& plot) const;
    bool hasRoom(const Plot& plot) const;
    bool grow(const Prop& prop, Stand stand);
    bool plant(const Prop& prop, Stand stand);
    bool found(const Prop& prop, Stand stand);
    void addPlinth(const Bounds& bounds, const Stand& stand, float depth);

    const CircuitPlan& plan_;
    const Terrain& terrain_;
    std::vector<Plot> taken_;
    SceneryBatch built_{{.chunkSize = 180, .nearReach = 45}};
    SceneryBatch fixtures_{{.chunkSize = 200, .nearReach = 45, .farReach = 160}};  ///< Signs, flags and lamps.
    SceneryBatch undergrowth_{{.nearReach = 40, .farReach = 150, .castsShadow = false}};
    SceneryBatch trees_{{.nearReach = 70}};
    SceneryBatch crags_{{.nearReach = 170}};
};

}  // namespace qv
