/*
 * Turns a Shape into Bullet convex shapes for a body or a trigger. The constructor makes one child
 * of a compound for each part, picks what `whole()` gives out, and measures the corners last, from
 * the finished children. Child i of the compound must stay part i of `parts_`, because the corner
 * search reads both by one index.
 */
#include <stdexcept>

#include "engine/physics/native.h"

namespace qv {
namespace {

constexpr float skin = 0.02f;  ///< Metres round a hull, within which contacts are cheap to find.

std::unique_ptr<btConvexShape> makeHull(const std::vector<Vec3>& points, const btTransform& place) {
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(skin);
    for (Vec3 point : points) hull->addPoint(place * toNative(point), false);
    hull->recalcLocalAabb();
    return hull;
}

}  // namespace

ConvexParts::ConvexParts(const Shape& shape, Vec3 offset) {
    if (shape.parts().empty()) throw std::logic_error("A body or a trigger needs a shape");
    for (const Shape::Part& part : shape.parts()) {
        btTransform place = toNative(Pose{part.pose.position + offset, part.pose.rotation});
        switch (part.kind) {
            using enum Shape::Part::Kind;
            case Box: parts_.push_back(std::make_unique<btBoxShape>(toNative(part.size / 2.f))); break;
            case Sphere: parts_.push_back(std::make_unique<btSphereShape>(part.size.x / 2)); break;
            // The exchange hands the real placement to `makeHull`, which bakes it into the points,
            // and leaves the identity for the compound. So a lone hull can do without the compound
            // even when it is offset.
            case Hull: parts_.push_back(makeHull(part.points, std::exchange(place, btTransform::getIdentity()))); break;
            case Triangles: throw std::logic_error("Only a Solid can be made of triangles");
        }
        compound_.addChildShape(place, parts_.back().get());
    }
    // A lone part collides faster without the compound round it.
    if (parts_.size() == 1 && compound_.getChildTransform(0) == btTransform::getIdentity()) whole_ = parts_[0].get();
    findCorners();
}

void ConvexParts::findCorners() {
    for (int i = 0; i < 4; ++i) {
        const btVector3 diagonal(i & 1 ? 1 : -1, 0, i & 2 ? 1 : -1);
        corners_[i] = {0, 0, 0};
        for (int part = 0; part < compound_.getNumChildShapes(); ++part) {
            const btTransform& place = compound_.getChildTransform(part);
            // A vector times a basis applies the transpose, which turns the diagonal into the
            // part's own space; `place` brings the point found there back.
            const btVector3 point = place * parts_[part]->localGetSupportingVertex(diagonal * place.getBasis());
            if (point.dot(diagonal) > corners_[i].dot(diagonal)) corners_[i] = {point.x(), 0, point.z()};
        }
    }
}

}  // namespace qv
