/*
 * Runs the Bullet world behind the service. In the physics phase a step lets the live bodies
 * prepare, advances the world once, lets the bodies follow it, and then reports contacts before
 * triggers. The phase after that places the nodes with the world's blend factor. Rays and sphere
 * sweeps share one filter over Bullet's two nearest-hit searches.
 */
#include "engine/physics/physics.h"

#include "engine/core/world.h"
#include "engine/physics/native.h"
#include "engine/physics/trigger.h"

namespace qv {
namespace {

/// Narrows one of Bullet's searches for the nearest hit to some layers.
template <class Search>
struct Filtered : Search {
    Filtered(Vec3 from, Vec3 to, Layers layers, const Collider* ignored)
        : Search(toNative(from), toNative(to)), layers(layers), ignored(ignored), length(glm::distance(from, to)) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return (proxy->m_collisionFilterGroup & layers) &&
               &colliderOf(*static_cast<btCollisionObject*>(proxy->m_clientObject)) != ignored;
    }

    // The caller passes the object because the two searches keep it in fields of different names.
    // A hit at fraction 0.25 of an 8 metre ray has distance 2.
    std::optional<Hit> hitOn(const btCollisionObject* object) const {
        if (!this->hasHit()) return {};
        return Hit{&colliderOf(*object), fromNative(this->m_hitPointWorld), fromNative(this->m_hitNormalWorld),
                   this->m_closestHitFraction * length};
    }

    Layers layers;
    const Collider* ignored;
    float length;
};

}  // namespace

Physics::Physics() : native_(std::make_unique<Native>()) {
    native_->world.setGravity({0, -gravity, 0});
    // Bounds are then refreshed for active objects only, which spares the sleeping Solids in every
    // step.
    native_->world.setForceUpdateAllAabbs(false);
    gContactAddedCallback = adjustContact;
    world().on(Phase::Physics).connect(*this, [this] { step(); });
    world().on(Phase::AfterPhysics).connect(*this, [this] { placeNodes(); });
}

Physics::~Physics() = default;

std::optional<Hit> Physics::castRay(Vec3 from, Vec3 to, Layers layers, const Collider* ignored) const {
    Filtered<btCollisionWorld::ClosestRayResultCallback> search(from, to, layers, ignored);
    // A ray of almost no length has no direction to normalise, so it is not cast and counts as a
    // miss.
    if (search.length > 1e-5f) native_->world.rayTest(toNative(from), toNative(to), search);
    return search.hitOn(search.m_collisionObject);
}

std::optional<Hit> Physics::sweepSphere(Vec3 from, Vec3 to, float radius, Layers layers,
                                        const Collider* ignored) const {
    Filtered<btCollisionWorld::ClosestConvexResultCallback> search(from, to, layers, ignored);
    const btSphereShape sphere(radius);
    if (search.length > 1e-5f)
        native_->world.convexSweepTest(&sphere, toNative(Pose{from}), toNative(Pose{to}), search);
    return search.hitOn(search.m_hitCollisionObject);
}

void Physics::step() {
    for (Body* body : native_->bodies) body->beforeStep();
    // With no substeps allowed, Bullet advances by exactly this time and keeps no remainder of its
    // own.
    native_->world.stepSimulation(World::physicsStep, 0);
    for (Body* body : native_->bodies) {
        body->afterStep();
        // Bullet computed the bounds before it moved the bodies, and `Trigger::findVisitors` reads
        // them from the broadphase.
        native_->world.updateSingleAabb(&body->native_->rigid);
    }
    native_->contacts.report(native_->dispatcher);
    reportTriggers();
}

void Physics::reportTriggers() {
    native_->ridingTriggers.clear();
    // Every trigger is placed before the first one reports, since they test their bounds against
    // each other.
    for (Trigger* trigger : native_->triggers) {
        trigger->place();
        if (trigger->carrier_) native_->ridingTriggers.push_back(trigger);
    }
    // Listeners may show and hide triggers. None is freed before the frame ends.
    for (Trigger* trigger : std::vector(native_->triggers))
        if (trigger->isLive()) trigger->report();
}

void Physics::placeNodes() {
    for (Body* body : native_->bodies) body->placeNode(world().physicsBlend());
}

}  // namespace qv
