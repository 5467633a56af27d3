// The level ground of a town: one sheet of asphalt, with kerbed islands of pavement and lawn on it. Whatever is not an
// island is road, so roads have no seams. Each kind of cover is one draw call.
#pragma once

#include "art/scenery/scenery_batch.h"
#include "art/town/outline.h"

namespace qv::town {

enum class Cover { Asphalt, Paving, Grass, Sand };

/// Metres above the asphalt.
constexpr float islandHeight = 0.14f;

class Ground {
public:
    void asphalt(const Plot& plot);
    /// With a `pavement`, that many metres inside the kerb are paved.
    void island(const Outline& outline, Cover cover, float pavement = 0);
    /// A path or a bed, lying on an island.
    void patch(const Outline& outline, Cover cover);
    /// A kerb round a convex outline and all the land outside it, out to where no camera sees.
    void surroundings(const Outline& outline, Cover cover);

    void finish(Node& parent) { batch_.finish(parent); }

private:
    void fill(const Outline& outline, float height, Cover cover);
    void add(MeshBuilder& mesh, Cover cover);
    void kerb(const Outline& foot, const Outline& top);

    SceneryBatch batch_{{.chunkSize = 1e5f, .nearReach = 1e5f, .castsShadow = false}};
};

}  // namespace qv::town
