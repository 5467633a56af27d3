// Private to this folder: the Bullet objects behind the service and its components.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <array>

#include "engine/physics/body.h"
#include "engine/physics/physics.h"

namespace qv {

class Trigger;

inline btVector3 toNative(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btTransform toNative(const Pose& pose) {
    const Quat& q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), toNative(pose.position));
}
inline Vec3 fromNative(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat fromNative(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}
inline Collider& colliderOf(const btCollisionObject& object) {
    return *static_cast<Collider*>(object.getUserPointer());
}

/// The shape of a body or a trigger, moved by `offset`.
class ConvexParts {
public:
    ConvexParts(const Shape& shape, Vec3 offset);

    btCollisionShape& whole() { return *whole_; }
    /// The outermost points of its plan, toward the four diagonals, at the height of the origin.
    const std::array<btVector3, 4>& corners() const { return corners_; }

private:
    void findCorners();

    std::vector<std::unique_ptr<btConvexShape>> parts_;
    btCompoundShape compound_{false};
    btCollisionShape* whole_ = &compound_;
    std::array<btVector3, 4> corners_;
};

struct Body::Native {
    std::unique_ptr<ConvexParts> shape;
    btRigidBody rigid{1, nullptr, nullptr};
    Vec3 centreBefore{0}, velocityBefore{0}, spinBefore{0};  ///< As the last step began.
};

/// Turns the solver's contact points into the bodies' signals.
class ContactTracker {
public:
    void report(btDispatcher& dispatcher);

private:
    struct Touch {
        Ref<Collider> one, other;
        Vec3 point{0}, normal{0};  ///< The normal points at `one`.
        float speed = 0, impulse = 0;

        bool isBetween(const Touch& same) const;
    };

    static std::optional<Touch> touchIn(const btPersistentManifold& manifold);
    static Vec3 velocityBefore(const Collider& collider, Vec3 point);

    std::vector<Touch> touches_;
};

/// Bullet calls it for each new contact point, before the solver sees it.
bool adjustContact(btManifoldPoint& point, const btCollisionObjectWrapper* one, int, int,
                   const btCollisionObjectWrapper* other, int, int);

struct Physics::Native {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    ContactTracker contacts;
    // The live ones, in the order they woke.
    std::vector<Body*> bodies;
    std::vector<Trigger*> triggers;
    std::vector<Trigger*> ridingTriggers;  ///< Valid only while triggers are reported.
};

}  // namespace qv
