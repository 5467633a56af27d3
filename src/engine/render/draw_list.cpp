/*
 * Culls models against the view, picks their level of detail and gathers parts of equal draw state
 * into batches, which sorted() orders and hands over. Adding a model passes its parts on to the
 * add() for meshes, where a shadow list drops or simplifies materials. batchOf_ holds indices into
 * batches_, so batches must not be reordered or removed while parts are still being added. Sorting
 * uses the list up.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/render/frustum.h"

namespace qv {
namespace {

bool castsShadow(const Material& material) {
    const bool glass = material.blend == Blend::Alpha && material.shading == Shading::Paint;
    return material.decal == 0 && (glass || material.blend == Blend::Opaque || material.blend == Blend::CutOut);
}

// Casters that are not cut out get a state without texture or blend, so differently painted parts
// of one mesh can share a batch. Cut-out ones need the texture for their holes.
DrawState shadowState(const Mesh& mesh, const Material& material) {
    if (material.blend != Blend::CutOut) return {.mesh = &mesh, .twoSided = material.twoSided};
    return {.mesh = &mesh, .texture = material.texture.get(), .blend = Blend::CutOut, .twoSided = material.twoSided};
}

/// Decals lie under whatever else is see-through, and added light looks the same in any order.
bool needsOwnTurn(const DrawState& state) {
    return state.blend == Blend::Alpha && state.decal == 0;
}

// Instances must be sorted already, since the front one stands for the batch.
std::pair<int, float> drawingOrder(const Batch& batch) {
    const float distance = batch.instances.front().distance;
    if (!batch.state.isSeeThrough()) return {0, distance};
    if (batch.state.decal > 0) return {1, batch.state.decal};
    return {needsOwnTurn(batch.state) ? 2 : 3, -distance};
}

}  // namespace

void DrawList::addVisibleModels(const Mat4& worldToClip, Layers layers) {
    const Frustum frustum(worldToClip);
    for (const Model* model : Model::allLive()) {
        if (!(model->layers & layers) || (purpose_ == Purpose::Shadows && !model->castsShadow)) continue;
        const Bounds own = model->bounds();
        if (own.isEmpty()) continue;
        const Mat4& nodeMatrix = model->node().worldMatrix();
        for (const ModelCopy& copy : model->copies) {
            const Mat4 matrix = nodeMatrix * copy.placement;
            const Bounds box = own.transformed(matrix);
            if (!frustum.touches(box)) continue;
            const float distance = box.distanceTo(eye_);
            // Takes the first level that reaches far enough, so levels must run from near to far.
            // With reaches of 20 and 60, a box 35 metres away gets the second, and one at 70 is
            // not drawn.
            const auto level = std::ranges::find_if(model->levels, [&](const auto& l) { return distance <= l.reach; });
            if (level != model->levels.end()) add(*model, *level, matrix, copy.tint);
        }
    }
}

void DrawList::add(const Model& model, const DetailLevel& level, const Mat4& matrix, Color tint) {
    if (purpose_ == Purpose::Shadows && model.shadowMesh) return add(*model.shadowMesh, {}, matrix);
    for (const ModelPart& part : level.parts) add(*part.mesh, *part.material, matrix, tint, model.receivesShadow);
}

void DrawList::add(const Mesh& mesh, const Material& material, const Mat4& matrix, Color tint, bool receivesShadow) {
    if (mesh.geometry().indices.empty() || (purpose_ == Purpose::Shadows && !castsShadow(material))) return;
    DrawState state = purpose_ == Purpose::Shadows ? shadowState(mesh, material)
                                                   : DrawState{&mesh,
                                                               material.texture.get(),
                                                               material.shading,
                                                               material.blend,
                                                               material.decal,
                                                               material.twoSided,
                                                               receivesShadow && material.shading != Shading::Unlit};
    state.mirrored = glm::determinant(glm::mat3(matrix)) < 0;

    // A solid counts by its far side, which puts the ground after what stands on it.
    const Bounds box = mesh.bounds().transformed(matrix);
    const float distance = glm::distance(box.centre(), eye_) + (state.isSeeThrough() ? 0 : glm::length(box.size()) / 2);

    // try_emplace gives the known index, or stores the next free one for a new state. An index
    // equal to the size therefore means that a batch must be appended, as it does for parts that
    // need their own turn.
    const std::size_t index =
        needsOwnTurn(state) ? batches_.size() : batchOf_.try_emplace(state, batches_.size()).first->second;
    if (index == batches_.size()) batches_.push_back({state});
    batches_[index].instances.push_back(
        {glm::mat3x4(glm::transpose(matrix)), material.color * tint, clamp01(material.reflection), distance});
}

std::vector<Batch> DrawList::sorted() && {
    for (Batch& batch : batches_) std::ranges::stable_sort(batch.instances, {}, &Instance::distance);
    std::ranges::stable_sort(batches_, {}, drawingOrder);

    std::vector<Batch> merged;
    for (Batch& batch : batches_) {
        // Only parts with their own turn can have neighbours of equal state, and each such batch
        // holds one instance, so taking the front one loses nothing. Joining neighbours alone
        // keeps the order from far to near.
        if (!merged.empty() && merged.back().state == batch.state)
            merged.back().instances.push_back(batch.instances.front());
        else
            merged.push_back(std::move(batch));
    }
    return merged;
}

}  // namespace qv
