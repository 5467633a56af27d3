/*
 * Adjusts contact points as Bullet finds them, and after a step tells bodies what they touched.
 * adjustContact works on single points, replacing misleading normals and levelling side knocks on
 * steady bodies. ContactTracker::report then boils the manifolds down to one touch per pair of
 * colliders and compares them with the touches of the previous report to tell a new contact from a
 * held one. Closing speeds come from the state that Body::beforeStep saved.
 */
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include <algorithm>

#include "engine/core/node.h"
#include "engine/physics/native.h"

namespace qv {
namespace {

// Bullet also lists points that are still slightly apart. Beyond this gap, a point counts only if
// it passed on an impulse.
constexpr float touchingGap = 0.01f;  ///< Metres.
/// Metres. A body that reaches further through a triangle's plane has met a real edge, such as the top of a wall.
constexpr float deepestSlide = 0.3f;

// 0.6 is a slope of about 37 degrees; a contact whose normal is steeper than that is treated as
// support from below or above.
constexpr float steepestSideKnock = 0.6f;  ///< Sine of the normal's slope.

/// Keeps a body that slides along a wall or a floor from catching on the edges between its triangles.
void smoothOverSeams(btManifoldPoint& point, const btCollisionObjectWrapper* one,
                     const btCollisionObjectWrapper* other) {
    // Bullet always lists the body first and the triangle second.
    if (other->getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE || !one->getCollisionShape()->isConvex())
        return;
    const btVector3* corners = static_cast<const btTriangleShape*>(other->getCollisionShape())->m_vertices1;
    const btVector3 across = (corners[1] - corners[0]).cross(corners[2] - corners[0]);
    // A triangle without area has no normal to use.
    if (across.fuzzyZero()) return;

    const btTransform& place = one->getWorldTransform();
    const btVector3 onPlane = other->getWorldTransform() * corners[0];
    btVector3 normal = other->getWorldTransform().getBasis() * across.normalized();
    // Turns the normal to the side where the body's origin lies, so the winding of the triangle
    // does not matter.
    if (normal.dot(place.getOrigin() - onPlane) < 0) normal = -normal;
    const auto& body = *static_cast<const btConvexShape*>(one->getCollisionShape());
    // The point of the body furthest through the plane. Multiplying by the basis from the right
    // turns the direction into the body's own space.
    const btVector3 deepest = place * body.localGetSupportingVertex(-normal * place.getBasis());
    // A box sunk 0.05 into a floor gets the floor's normal, even if Bullet chose a sideways one at
    // a seam. At 0.8 through the plane, Bullet's normal stays.
    if (normal.dot(onPlane - deepest) < deepestSlide) point.m_normalWorldOnB = normal;
}

void levelSideKnock(btManifoldPoint& point, const btCollisionObject& one, const btCollisionObject& other) {
    const bool steady =
        !one.isStaticObject() && one.getCollisionFlags() & btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    btVector3& normal = point.m_normalWorldOnB;
    if (!steady || std::abs(normal.y()) > steepestSideKnock) return;
    // With y at most 0.6, the level part of a unit normal is at least 0.8 long, so this never
    // divides by zero.
    normal = btVector3(normal.x(), 0, normal.z()).normalized();
    // At the height of the centre of mass, a level push has no lever to tip the body with.
    point.m_positionWorldOnA.setY(one.getWorldTransform().getOrigin().y());
    point.m_positionWorldOnB = point.m_positionWorldOnA - normal * point.getDistance();
    // Bullet works out the world points afresh from these local ones when it refreshes a manifold,
    // so they have to change too.
    point.m_localPointA = one.getWorldTransform().invXform(point.m_positionWorldOnA);
    point.m_localPointB = other.getWorldTransform().invXform(point.m_positionWorldOnB);
}

}  // namespace

bool adjustContact(btManifoldPoint& point, const btCollisionObjectWrapper* one, int, int,
                   const btCollisionObjectWrapper* other, int, int) {
    // Smoothing goes first, because it may replace the normal whose slope levelSideKnock judges
    // and flattens.
    smoothOverSeams(point, one, other);
    levelSideKnock(point, *one->getCollisionObject(), *other->getCollisionObject());
    return true;
}

// The same pair may be listed in either order.
bool ContactTracker::Touch::isBetween(const Touch& same) const {
    return (one == same.one && other == same.other) || (one == same.other && other == same.one);
}

Vec3 ContactTracker::velocityBefore(const Collider& collider, Vec3 point) {
    // Scenery stands still.
    if (collider.layer() != layer::body) return Vec3(0);
    const Body::Native& body = *static_cast<const Body&>(collider).native_;
    return body.velocityBefore + glm::cross(body.spinBefore, point - body.centreBefore);
}

std::optional<ContactTracker::Touch> ContactTracker::touchIn(const btPersistentManifold& manifold) {
    const btManifoldPoint* hardest = nullptr;
    float impulse = 0;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        if (point.getDistance() > touchingGap && point.getAppliedImpulse() <= 0) continue;
        impulse += point.getAppliedImpulse();
        if (!hardest || point.getAppliedImpulse() > hardest->getAppliedImpulse()) hardest = &point;
    }
    if (!hardest) return {};
    Collider &one = colliderOf(*manifold.getBody0()), &other = colliderOf(*manifold.getBody1());
    const Vec3 point = fromNative(hardest->getPositionWorldOnB()), normal = fromNative(hardest->m_normalWorldOnB);
    // The normal points from other to one. If one moves at 10 against it and other rests, this
    // gives 10; colliders that are parting give a negative number, reported as 0.
    const float speed = glm::dot(velocityBefore(other, point) - velocityBefore(one, point), normal);
    return Touch{one, other, point, normal, std::max(speed, 0.f), impulse};
}

void ContactTracker::report(btDispatcher& dispatcher) {
    const std::vector<Touch> before = std::exchange(touches_, {});
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const std::optional<Touch> touch = touchIn(*dispatcher.getManifoldByIndexInternal(i));
        if (!touch) continue;
        const auto same = std::ranges::find_if(touches_, [&](const Touch& known) { return known.isBetween(*touch); });
        if (same == touches_.end())
            touches_.push_back(*touch);
        else
            same->impulse += touch->impulse;
    }

    // Runs after all manifolds are merged, so that listeners get the pair's whole impulse.
    for (const Touch& touch : touches_) {
        const bool held = std::ranges::any_of(before, [&](const Touch& old) { return old.isBetween(touch); });
        const auto tell = [&](Collider& self, Collider& other, Vec3 normal) {
            // Scenery has no signals, and an earlier listener may have put this body to sleep.
            if (self.layer() != layer::body || !self.isLive()) return;
            auto& body = static_cast<Body&>(self);
            const Contact contact{other.node(), other.layer(), touch.point, normal, touch.speed, touch.impulse};
            (held ? body.contactHeld : body.contactBegan)(contact);
        };
        tell(*touch.one, *touch.other, touch.normal);
        // Reversed, so that for each side the normal points away from the other.
        tell(*touch.other, *touch.one, -touch.normal);
    }
}

}  // namespace qv
