/*
 * Gathers a bay's shapes in one mesh per kind of surface, then turns them into unlit model parts
 * when the bay is raised. Shapes, lamps and halos must be added before `raise`, which reads them
 * and leaves the bay unchanged. On the way `finish` splits large triangles, lays repeating
 * pictures by position and multiplies vertex colours by `lightOn`. The room's floor is made apart
 * from the bays, as a see-through layer with inlays on a second layer.
 */
#include "art/garage/bay.h"

#include <map>

#include "engine/render/glow.h"

namespace qv::sets {
namespace {

constexpr float longestEdge = 0.62f;  ///< Metres. Pools of light need corners to lie on.
constexpr float brightest = 1.5f;     ///< Times a surface's own colour.

/// Halves the longest edge of each triangle until none is too long. Neighbours halve a shared edge alike.
void refine(Geometry& geometry) {
    std::vector<Vertex>& vertices = geometry.vertices;
    std::vector<std::uint32_t> open = std::exchange(geometry.indices, {});
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> middles;
    const auto length = [&](auto a, auto b) { return glm::distance(vertices[a].position, vertices[b].position); };
    while (!open.empty()) {
        std::uint32_t a = open.end()[-3], b = open.end()[-2], c = open.end()[-1];
        open.resize(open.size() - 3);
        while (length(a, b) < std::max(length(b, c), length(c, a))) std::tie(a, b, c) = std::tuple(b, c, a);
        // The turning above has made a-b the longest edge without changing the winding, so if it
        // fits the others do too.
        if (length(a, b) <= longestEdge) {
            geometry.indices.insert(geometry.indices.end(), {a, b, c});
            continue;
        }
        // The key is the same whichever way a neighbour runs the edge, so both use the one middle
        // vertex and no crack opens between them.
        const auto [middle, isNew] = middles.try_emplace(std::minmax(a, b), vertices.size());
        if (isNew) {
            const Vertex from = vertices[a], to = vertices[b];
            vertices.push_back({(from.position + to.position) / 2.f, glm::normalize(from.normal + to.normal),
                                (from.uv + to.uv) / 2.f, from.color});
        }
        open.insert(open.end(), {a, middle->second, c, middle->second, b, c});
    }
}

// A place spans 22.5 degrees, so place 4 is a quarter turn on.
Pose poseAt(int place) {
    const Quat turn = fromEuler({0, 360.f * place / bayCount, 0});
    return {turn * axis::forward * roomRadius, turn};
}

Model& addFloorLayer(Node& set, const MeshBuilder& mesh, const TexturePtr& picture, int layer) {
    auto& model = set.addChild("floor").add<Model>(
        mesh.build(), materials::make({.blend = Blend::Alpha, .texture = picture, .decal = layer}));
    model.castsShadow = false;
    return model;
}

}  // namespace

MeshBuilder& Bay::surface(const Kind& kind) {
    for (auto& [known, mesh] : surfaces_)
        if (known == kind) return mesh;
    // A deque does not move its elements when it grows at the end, so builders handed out earlier
    // stay valid.
    return surfaces_.emplace_back(kind, MeshBuilder()).second;
}

void Bay::lamp(Vec3 position, Color color, float strength, float reach) {
    lamps_.push_back({position, Vec3(color) * strength, reach});
}

Vec3 Bay::lightOn(const Vertex& vertex) const {
    const Vec3 at = vertex.position, normal = vertex.normal;
    // A face turned straight up or toward the room gets the ambient light in full, one turned down
    // or toward the wall 0.6 of it.
    Vec3 light = ambient_ * (0.8f + 0.2f * normal.y - 0.2f * normal.z + 0.06f * normal.x);
    for (const Lamp& lamp : lamps_) {
        const float distance = std::max(glm::distance(lamp.position, at), 0.01f);
        const float facing = clamp01(0.3f + 0.7f * glm::dot(normal, (lamp.position - at) / distance));
        // At `reach` this is 2, and dividing by its square leaves a quarter of the light. `reach`
        // must not be zero.
        const float spread = 1 + distance * distance / (lamp.reach * lamp.reach);
        light += lamp.light * facing / (spread * spread);
    }
    return light * glm::mix(0.7f, 1.f, clamp01(at.y / 0.5f));
}

ModelPart Bay::finish(const Kind& kind, Geometry geometry) const {
    if (kind.shines) return {std::make_shared<Mesh>(std::move(geometry)), materials::unlit(Color(1), kind.picture)};
    refine(geometry);
    for (Vertex& vertex : geometry.vertices) {
        const Vec3 at = vertex.position;
        // Faces turned sideways take Z, as X hardly changes across them.
        if (kind.repeat > 0) vertex.uv = Vec2(std::abs(vertex.normal.x) > 0.6f ? at.z : at.x, -at.y) / kind.repeat;
        // A pixel holds no more than 1, so light is stored as a share of `brightest` and the
        // material multiplies it back: 1.2 is kept as 0.8.
        vertex.color = toPixel(Color(Vec3(vertex.color) / 255.f * lightOn(vertex) / brightest, 1));
    }
    return {std::make_shared<Mesh>(std::move(geometry)), materials::unlit(Color(Vec3(brightest), 1), kind.picture)};
}

void Bay::raise(Node& set, std::initializer_list<int> places) const {
    auto& model = set.addChild("bay").add<Model>();
    for (const auto& [kind, mesh] : surfaces_) {
        const ModelPart part = finish(kind, mesh.geometry());
        model.add(part.mesh, part.material);
    }
    model.castsShadow = false;
    model.copies.clear();
    for (const int place : places) {
        const Pose pose = poseAt(place);
        model.copies.push_back({placement(pose)});
        model.copies.push_back({placement(pose, {1, -1, 1})});
        for (const Halo& halo : halos_)
            model.node()
                .addChild("halo")
                .add<Glow>(halo.color, halo.size)
                .node()
                .setPosition(pose.position + pose.rotation * halo.position);
    }
}

MeshBuilder& panel(MeshBuilder& mesh, Vec3 centre, Vec2 size) {
    const Vec3 right{size.x / 2, 0, 0}, up{0, size.y / 2, 0};
    return mesh.quad(centre - right - up, centre - right + up, centre + right + up, centre + right - up);
}

MeshBuilder& ring(MeshBuilder& mesh, float inner, float outer, float height) {
    return mesh.lathe({{outer, height}, {inner, height}}, 64);
}

void addPolishedFloor(Node& set, const TexturePtr& picture, float metres, const std::function<Color(float)>& colorAt) {
    std::vector<Vec2> profile;
    // Runs 10, 9 and so on to 0. The limit of -0.1 lets the last step through despite rounding,
    // and the rings give `colorAt` vertices to colour.
    for (float radius = roomRadius + 1.2f; radius > -0.1f; radius -= 1) profile.emplace_back(std::max(radius, 0.f), 0);
    MeshBuilder floor;
    for (Vertex& vertex : floor.lathe(profile, 32).geometry().vertices) {
        vertex.uv = Vec2(vertex.position.x, vertex.position.z) / metres;
        vertex.color = toPixel(colorAt(glm::length(vertex.position)));
    }
    addFloorLayer(set, floor, picture, 1);
}

void addInlay(Node& set, const MeshBuilder& inlay) {
    addFloorLayer(set, inlay, nullptr, 2);
}

}  // namespace qv::sets
