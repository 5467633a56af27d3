/*
 * Finds what overlaps a volume after each physics step and turns the changes into signals. Physics
 * calls `place` on all live triggers and then `report`, which compares the new visitors with those
 * of the step before. The Bullet object is never added to the world, so bounds are compared here
 * first, and only pairs whose bounds meet get the exact test.
 */
#include "engine/physics/trigger.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/physics/native.h"

namespace qv {
namespace {

bool overlap(btCollisionObject& one, btCollisionObject& other) {
    struct Result : btCollisionWorld::ContactResultCallback {
        bool touching = false;
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            // Bullet can also hand over points that are still a little apart.
            touching |= point.getDistance() <= 0;
            return 0;
        }
    } result;
    physics().native().world.contactPairTest(&one, &other, result);
    return result.touching;
}

bool holds(const std::vector<Ref<Node>>& nodes, const Node* node) {
    return std::ranges::find(nodes, node, &Ref<Node>::get) != nodes.end();
}

}  // namespace

struct Trigger::Native {
    explicit Native(const Shape& form) : shape(form, Vec3(0)) { object.setCollisionShape(&shape.whole()); }

    bool reaches(const btVector3& otherLow, const btVector3& otherHigh) const {
        return TestAabbAgainstAabb2(low, high, otherLow, otherHigh);
    }

    ConvexParts shape;
    btCollisionObject object;
    btVector3 low{0, 0, 0}, high{0, 0, 0};
    // No node has an all-zero world matrix, so the first `place` is not skipped.
    Mat4 placedAt{0};
};

Trigger::Trigger(const Shape& shape) : native_(std::make_unique<Native>(shape)) {}

Trigger::~Trigger() = default;

bool Trigger::contains(const Node& visitor) const {
    return holds(inside_, &visitor);
}

void Trigger::onWake() {
    carrier_ = node().findAbove<Body>();
    physics().native().triggers.push_back(this);
}

void Trigger::onSleep() {
    std::erase(physics().native().triggers, this);
    // No `exited` fires here, and whatever is still inside after the next wake enters again.
    inside_.clear();
}

void Trigger::place() {
    if (!carrier_ && node().worldMatrix() == native_->placedAt) return;
    native_->placedAt = node().worldMatrix();
    // Without turns: if the body is at x = 5, its node at 4.5 and the trigger's node at 5.5, the
    // trigger goes to 6.
    btTransform place = toNative(node().worldPose());
    // The carrier's node trails its body, by an amount that depends on the frame rate.
    if (carrier_) place = toNative(carrier_->pose()) * toNative(carrier_->node().worldPose()).inverseTimes(place);
    native_->object.setWorldTransform(place);
    native_->shape.whole().getAabb(place, native_->low, native_->high);
}

std::vector<Ref<Node>> Trigger::findVisitors() const {
    std::vector<Ref<Node>> visitors;
    for (Body* body : physics().native().bodies) {
        btRigidBody& rigid = body->native_->rigid;
        const btBroadphaseProxy& bounds = *rigid.getBroadphaseHandle();
        if (native_->reaches(bounds.m_aabbMin, bounds.m_aabbMax) && body != carrier_.get() &&
            overlap(native_->object, rigid))
            visitors.emplace_back(body->node());
    }
    // Free triggers look only at riding ones, so two free triggers never notice each other.
    // Unequal carriers rule out the trigger itself and others on its body, and `holds` keeps a
    // node with several colliders from being listed twice.
    for (Trigger* other : carrier_ ? physics().native().triggers : physics().native().ridingTriggers)
        if (other->carrier_ != carrier_ && native_->reaches(other->native_->low, other->native_->high) &&
            !holds(visitors, &other->node()) && overlap(native_->object, other->native_->object))
            visitors.emplace_back(other->node());
    return visitors;
}

void Trigger::report() {
    // The new list is in place before any signal fires, so listeners that call `contains` see the
    // present state.
    const std::vector<Ref<Node>> before = std::exchange(inside_, findVisitors());
    for (const Ref<Node>& visitor : before)
        if (isLive() && visitor && !contains(*visitor)) exited(*visitor);
    // Walks a copy, because a listener that hides this trigger makes `onSleep` clear `inside_`
    // during the loop.
    for (const Ref<Node>& visitor : std::vector(inside_))
        if (isLive()) (holds(before, visitor.get()) ? stayed : entered)(*visitor);
}

}  // namespace qv
