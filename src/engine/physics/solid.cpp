/*
 * Flattens all parts of a shape into triangles and builds one static Bullet mesh from them. Each
 * kind of part has its own way to a list of corners, three a triangle, which the constructor moves
 * by the part's pose. Waking adds the object to the physics world at the node's pose, and sleeping
 * takes it out.
 */
#include "engine/physics/solid.h"

#include <LinearMath/btConvexHullComputer.h>

#include "engine/core/node.h"
#include "engine/physics/native.h"

namespace qv {
namespace {

/// The directions from the middle of a cube to its corners, edges and faces.
std::vector<Vec3> cubeDirections() {
    std::vector<Vec3> directions;
    // Counts through a 3 by 3 by 3 grid. Index 13 is its middle, where all three terms come to 0,
    // and a zero vector could not be normalised.
    for (int i = 0; i < 27; ++i)
        if (i != 13) directions.emplace_back(i % 3 - 1, i / 3 % 3 - 1, i / 9 - 1);
    return directions;
}

// Cuts each face of the hull into a fan round one vertex: a face a, b, c, d gives a, b, c and a,
// c, d, and the walk stops at the edge that returns to a.
std::vector<Vec3> hullTriangles(const std::vector<Vec3>& points) {
    std::vector<Vec3> corners;
    if (points.empty()) return corners;
    btConvexHullComputer hull;
    // The two zeros turn shrinking off, so each hull vertex is an input point and can be looked up
    // by its original index.
    hull.compute(&points[0].x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);
    for (int face = 0; face < hull.faces.size(); ++face) {
        const auto* first = &hull.edges[hull.faces[face]];
        const int pivot = first->getSourceVertex();
        for (auto* edge = first->getNextEdgeOfFace(); edge->getTargetVertex() != pivot;
             edge = edge->getNextEdgeOfFace())
            for (int vertex : {pivot, edge->getSourceVertex(), edge->getTargetVertex()})
                corners.push_back(points[hull.original_vertex_index[vertex]]);
    }
    return corners;
}

std::vector<Vec3> boxTriangles(Vec3 size) {
    // The bits of a corner's number choose its side in x, y and z: corner 5 of a box sized (2, 4,
    // 6) is (1, -2, 3). The order within a face makes its triangles turn outward.
    constexpr int faces[][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    std::vector<Vec3> corners;
    for (const auto& face : faces)
        for (int corner : {face[0], face[1], face[2], face[0], face[2], face[3]})
            corners.push_back((Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f) * size);
    return corners;
}

std::vector<Vec3> trianglesOf(const Shape::Part& part) {
    using enum Shape::Part::Kind;
    if (part.kind == Triangles) return part.points;
    if (part.kind == Box) return boxTriangles(part.size);
    if (part.kind == Hull) return hullTriangles(part.points);
    // What remains is a sphere, which becomes the hull of 26 points on its surface.
    std::vector<Vec3> points = cubeDirections();
    for (Vec3& point : points) point = glm::normalize(point) * part.size / 2.f;
    return hullTriangles(points);
}

}  // namespace

struct Solid::Native {
    // The object points at the shape and the shape at the mesh. Members are destroyed in reverse,
    // so this order lets none outlive what it uses.
    btTriangleMesh mesh;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
    btCollisionObject object;
};

Solid::Solid(const Shape& shape, Layers layer, Surface surface)
    : Collider(layer, surface), native_(std::make_unique<Native>()) {
    for (const Shape::Part& part : shape.parts()) {
        const btTransform place = toNative(part.pose);
        const std::vector<Vec3> corners = trianglesOf(part);
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3)
            native_->mesh.addTriangle(place * toNative(corners[i]), place * toNative(corners[i + 1]),
                                      place * toNative(corners[i + 2]));
    }
    if (native_->mesh.getNumTriangles() == 0) {
        native_.reset();
        return;
    }
    native_->shape = std::make_unique<btBvhTriangleMeshShape>(&native_->mesh, true);
    btCollisionObject& object = native_->object;
    object.setCollisionShape(native_->shape.get());
    object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    object.setActivationState(ISLAND_SLEEPING);
    // `colliderOf` casts the untyped pointer straight back to Collider, so it must be stored as
    // exactly that.
    object.setUserPointer(static_cast<Collider*>(this));
    // The two sides' values are multiplied, so these leave the choice to the body.
    object.setFriction(1);
    object.setRestitution(1);
}

Solid::~Solid() = default;

void Solid::onWake() {
    if (!native_) return;
    native_->object.setWorldTransform(toNative(node().worldPose()));
    // The layer is the group that rays are filtered by; the mask limits collisions to the body
    // layer.
    physics().native().world.addCollisionObject(&native_->object, layer(), layer::body);
}

void Solid::onSleep() {
    if (native_) physics().native().world.removeCollisionObject(&native_->object);
}

}  // namespace qv
