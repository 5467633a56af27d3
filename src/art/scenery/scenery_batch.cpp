/*
 * Sorts scenery into mesh builders for each chunk, lists of copies, ground shapes by surface and
 * one obstacle shape. add and bake merge triangles into chunks_, while repeat keeps the prop's own
 * meshes and stores a placement and tint for each copy. Nothing reaches the scene until finish,
 * which moves the gathered meshes out and starts the batch anew with the same options.
 */
#include "art/scenery/scenery_batch.h"

#include <algorithm>
#include <unordered_map>

#include "engine/physics/solid.h"

namespace qv {
namespace {

// The reference holds until the next new material in `form`, since emplace_back may move the
// builders.
MeshBuilder& builderFor(auto& form, const MaterialPtr& material) {
    for (auto& [own, builder] : form)
        if (own == material) return builder;
    return form.emplace_back(material, MeshBuilder()).second;
}

std::vector<ModelPart> partsOf(auto& form) {
    std::vector<ModelPart> parts;
    parts.reserve(form.size());
    for (auto& [material, builder] : form)
        parts.push_back({std::make_shared<Mesh>(std::move(builder.geometry())), material});
    return parts;
}

Pose poseOf(const Stand& stand) {
    return {stand.position, fromEuler({0, stand.heading, 0})};
}

void appendParts(auto& form, const std::vector<ModelPart>& parts, const Stand& stand) {
    for (const ModelPart& part : parts) {
        MeshBuilder& builder = builderFor(form, part.material);
        const auto placed = builder.at(placement(poseOf(stand), stand.scale));
        // White is restored because later geometry in this builder would otherwise take on the
        // tint.
        builder.color(stand.tint).append(part.mesh->geometry()).color(Color(1));
    }
}

/// Some of a mesh's triangles, which go on sharing their vertices.
struct Excerpt {
    Geometry geometry;
    std::unordered_map<std::uint32_t, std::uint32_t> newIndex;

    void addCorner(const Geometry& whole, std::uint32_t index) {
        // The size before the push is the index of the new vertex; a known vertex keeps the one it
        // has. Corners 7, 9, 7 become 0, 1, 0.
        const auto [entry, isNew] = newIndex.try_emplace(index, geometry.vertices.size());
        if (isNew) geometry.vertices.push_back(whole.vertices[index]);
        geometry.indices.push_back(entry->second);
    }
};

}  // namespace

SceneryBatch::ChunkKey SceneryBatch::chunkAt(Vec3 point) const {
    // Rounding centres the chunks on multiples of their size: at 160 m, chunk 0 reaches from -80
    // to 80. Height plays no part.
    const Vec3 cell = glm::round(point / options_.chunkSize);
    return {static_cast<int>(cell.x), static_cast<int>(cell.z)};
}

void SceneryBatch::add(const Geometry& geometry, const MaterialPtr& material, Seen seen) {
    std::map<ChunkKey, Excerpt> excerpts;
    for (std::size_t first = 0; first + 2 < geometry.indices.size(); first += 3) {
        const auto corners = std::span(geometry.indices).subspan(first, 3);
        Vec3 sum{0};
        for (std::uint32_t index : corners) sum += geometry.vertices[index].position;
        // A triangle goes whole into one chunk, so a vertex on a border is copied into each chunk
        // that uses it.
        Excerpt& excerpt = excerpts[chunkAt(sum / 3.f)];
        for (std::uint32_t index : corners) excerpt.addCorner(geometry, index);
    }
    for (const auto& [key, excerpt] : excerpts) {
        if (seen != Seen::Far) builderFor(chunks_[key].near, material).append(excerpt.geometry);
        if (seen != Seen::Near) builderFor(chunks_[key].far, material).append(excerpt.geometry);
    }
}

void SceneryBatch::bake(const Prop& prop, const Stand& stand) {
    Chunk& chunk = chunks_[chunkAt(stand.position)];
    appendParts(chunk.near, prop.near, stand);
    appendParts(chunk.far, prop.far, stand);
    addObstacle(prop.collider, poseOf(stand));
}

void SceneryBatch::repeat(const Prop& prop, const Stand& stand) {
    // Props count as the same when they share their first near mesh. Make one Prop and reuse it:
    // two calls of palm() give two models, even with equal seeds. A prop without near parts throws
    // here.
    auto kind = std::ranges::find(repeated_, prop.near.at(0).mesh,
                                  [](const Repeated& known) { return known.prop.near[0].mesh; });
    if (kind == repeated_.end()) kind = repeated_.insert(kind, {prop});
    kind->copies.push_back({placement(poseOf(stand), stand.scale), stand.tint});
    addObstacle(prop.collider, poseOf(stand));
}

void SceneryBatch::addGround(const Geometry& geometry, Surface surface) {
    auto ground = std::ranges::find_if(grounds_, [&](const auto& known) {
        return known.first.kind == surface.kind && known.first.grip == surface.grip;
    });
    if (ground == grounds_.end()) ground = grounds_.insert(ground, {surface, Shape()});
    ground->second.add(shapeOf(geometry));
}

Model& SceneryBatch::addModel(Node& parent, std::vector<ModelPart> near, std::vector<ModelPart> far) const {
    Model& model = parent.add<Model>();
    // The near level is added even when it is empty, as in a chunk with only Seen::Far geometry.
    // The far level thus stays second and does not move into the near range.
    model.levels.push_back({std::move(near), options_.nearReach});
    if (!far.empty()) model.levels.push_back({std::move(far), options_.farReach});
    model.castsShadow = options_.castsShadow;
    return model;
}

void SceneryBatch::finish(Node& parent) {
    for (auto& [key, chunk] : chunks_) addModel(parent.addChild("chunk"), partsOf(chunk.near), partsOf(chunk.far));
    for (auto& [prop, copies] : repeated_)
        addModel(parent.addChild("copies"), prop.near, prop.far).copies = std::move(copies);
    for (const auto& [surface, shape] : grounds_) parent.addChild("ground").add<Solid>(shape, layer::ground, surface);
    if (!obstacles_.parts().empty()) parent.addChild("obstacles").add<Solid>(obstacles_);
    *this = SceneryBatch(options_);
}

Shape shapeOf(const Geometry& geometry) {
    std::vector<Vec3> points;
    points.reserve(geometry.vertices.size());
    // The points keep the order of the vertices, which the indices count on.
    for (const Vertex& vertex : geometry.vertices) points.push_back(vertex.position);
    return Shape::triangles(points, geometry.indices);
}

}  // namespace qv
