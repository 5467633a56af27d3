/*
 * Ties a Bullet rigid body to its node. Callers speak of the node's pose, while Bullet places a
 * body by its centre of mass, so pose and moveTo convert between the two. Around a step,
 * beforeStep saves the old state and afterStep stores the new one; placeNode then shows the node
 * between the last two results. A node moved from outside wins over the simulation, as
 * followMovedNode teleports the body after it.
 */
#include "engine/physics/body.h"

#include "engine/core/node.h"
#include "engine/physics/native.h"

namespace qv {
namespace {

/// Metres. The solver parts an overlap this deep in the right direction; a deeper one it may part in any.
constexpr float safeOverlap = 0.15f;

}  // namespace

Body::Body(const Shape& shape, const BodySetup& setup)
    : Collider(layer::body, {}), shape_(shape), setup_(setup), native_(std::make_unique<Native>()) {
    btRigidBody& rigid = native_->rigid;
    // The pointer is kept as void*, so it must go in as the same type that it is cast back to.
    rigid.setUserPointer(static_cast<Collider*>(this));
    // levelSideKnock knows a steady body by this flag.
    rigid.setCollisionFlags(setup.steady ? btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK : 0);
    rigid.setFriction(setup.friction);
    rigid.setRestitution(setup.bounce);
    rigid.setFlags(0);  // No gyroscopic forces: they cost time and add nothing that can be felt.
    buildShape();
    teleport(node().worldPose());
}

Body::~Body() = default;

void Body::buildShape() {
    // Shifts the shape so that the centre of mass lies at Bullet's origin.
    native_->shape = std::make_unique<ConvexParts>(shape_, -setup_.centreOfMass);
    native_->rigid.setCollisionShape(&native_->shape->whole());
    setMass(setup_.mass);
}

// The inverse of moveTo: with the centre of mass 0.5 above the node, an upright body that Bullet
// has at height 2.5 gives 2.
Pose Body::pose() const {
    const btTransform& centre = native_->rigid.getWorldTransform();
    return {fromNative(centre * toNative(-setup_.centreOfMass)), fromNative(centre.getRotation())};
}

void Body::moveTo(const Pose& pose) {
    btRigidBody& rigid = native_->rigid;
    rigid.setCenterOfMassTransform(
        toNative(Pose{pose.position + pose.rotation * setup_.centreOfMass, glm::normalize(pose.rotation)}));
    rigid.activate();
    // Lets rays and overlap tests find the body in its new place before the next step.
    if (rigid.isInWorld()) physics().native().world.updateSingleAabb(&rigid);
}

void Body::teleport(const Pose& pose) {
    moveTo(pose);
    // With both ends of the blend equal, placeNode has nothing to glide across.
    previous_ = stepped_ = pose;
    node().setWorldPose(pose);
    written_ = node().pose();
}

void Body::setMass(float kilograms) {
    // Bullet takes a mass of zero to mean a static body.
    setup_.mass = std::max(kilograms, 0.001f);
    btVector3 low, high;
    native_->shape->whole().getAabb(btTransform::getIdentity(), low, high);
    const Vec3 square = fromNative((high - low) * (high - low));
    // The inertia of a solid box: sides 2, 1, 4 and a mass of 12 give 17, 20, 5.
    const Vec3 inertia = Vec3(square.y + square.z, square.x + square.z, square.x + square.y) * setup_.mass / 12.f;
    btRigidBody& rigid = native_->rigid;
    rigid.setMassProps(setup_.mass, toNative(inertia * setup_.inertiaScale));
    rigid.updateInertiaTensor();
}

Vec3 Body::centreOfMass() const {
    return fromNative(native_->rigid.getCenterOfMassPosition());
}

Vec3 Body::velocity() const {
    return fromNative(native_->rigid.getLinearVelocity());
}

void Body::setVelocity(Vec3 metresPerSecond) {
    // The factor is 0 along frozen axes, so no speed can be set there.
    native_->rigid.setLinearVelocity(toNative(metresPerSecond) * native_->rigid.getLinearFactor());
    native_->rigid.activate();
}

Vec3 Body::angularVelocity() const {
    return fromNative(native_->rigid.getAngularVelocity());
}

void Body::setAngularVelocity(Vec3 radiansPerSecond) {
    native_->rigid.setAngularVelocity(toNative(radiansPerSecond));
    native_->rigid.activate();
}

Vec3 Body::velocityAt(Vec3 point) const {
    return velocity() + glm::cross(angularVelocity(), point - centreOfMass());
}

void Body::stop() {
    setVelocity(Vec3(0));
    setAngularVelocity(Vec3(0));
    native_->rigid.clearForces();
}

void Body::addForce(Vec3 newtons) {
    native_->rigid.applyCentralForce(toNative(newtons));
    native_->rigid.activate();
}

void Body::addForceAt(Vec3 newtons, Vec3 point) {
    // In two parts, because Bullet would drop the turning effect of a force along a frozen axis.
    addForce(newtons);
    addTorque(glm::cross(point - centreOfMass(), newtons));
}

void Body::addTorque(Vec3 newtonMetres) {
    native_->rigid.applyTorque(toNative(newtonMetres));
    native_->rigid.activate();
}

void Body::addImpulseAt(Vec3 newtonSeconds, Vec3 point) {
    // Bullet wants the point relative to the centre of mass, though still along the world's axes.
    native_->rigid.applyImpulse(toNative(newtonSeconds), toNative(point - centreOfMass()));
    native_->rigid.activate();
}

Vec3 Body::torqueFor(Vec3 radiansPerSecondSquared) const {
    const btMatrix3x3& turn = native_->rigid.getWorldTransform().getBasis();
    // A vector times the matrix turns into the body's axes, where inertia is one number per axis;
    // the matrix times the result turns back.
    return fromNative(turn * (toNative(radiansPerSecondSquared) * turn * native_->rigid.getLocalInertia()));
}

void Body::freeze(FrozenAxes axes) {
    frozen_ = axes;
    native_->rigid.setLinearFactor(btVector3(!axes.x, !axes.y, !axes.z));
    // Setting the velocity anew drops what it had along the axes just frozen.
    setVelocity(velocity());
}

void Body::onWake() {
    // Must come before the body joins the world, or it would appear where it fell asleep.
    teleport(node().worldPose());
    physics().native().world.addRigidBody(&native_->rigid, layer(), layer::all);
    physics().native().bodies.push_back(this);
}

void Body::onSleep() {
    physics().native().world.removeRigidBody(&native_->rigid);
    std::erase(physics().native().bodies, this);
    stop();
}

void Body::followMovedNode() {
    // An exact comparison works because written_ is read back from the node after each write.
    if (node().position() != written_.position || node().rotation() != written_.rotation) teleport(node().worldPose());
}

void Body::beforeStep() {
    // Comes first, since a teleport replaces stepped_, which the next line copies.
    followMovedNode();
    previous_ = stepped_;
    native_->centreBefore = centreOfMass();
    // Kept for the contact reports, because the solver changes the speeds when things hit.
    native_->velocityBefore = velocity();
    native_->spinBefore = angularVelocity();
}

void Body::afterStep() {
    // Goes before the pose is stored, so that the node is never shown at the uncorrected place.
    keepOutOfScenery();
    stepped_ = pose();
}

// Only the position is held back. The next step then finds an ordinary, shallow contact and takes the speed away.
void Body::keepOutOfScenery() {
    const Vec3 travel = centreOfMass() - native_->centreBefore;
    if (!setup_.continuous || glm::length(travel) < safeOverlap) return;
    for (const btVector3& corner : native_->shape->corners()) {
        const Vec3 reached = fromNative(native_->rigid.getWorldTransform() * corner);
        // Corners on the trailing side cannot lead the way into a wall.
        if (glm::dot(reached - centreOfMass(), travel) <= 0) continue;
        const auto hit = physics().castRay(native_->centreBefore, reached, layer::scenery);
        // A corner 0.5 behind the surface gives an excess of 0.35. Moving back by that leaves the
        // overlap of 0.15 that the solver handles well, and later corners are measured from the
        // corrected place.
        const float excess = hit ? glm::dot(hit->point - reached, hit->normal) - safeOverlap : 0;
        if (excess > 0) native_->rigid.translate(toNative(hit->normal * excess));
    }
}

void Body::placeNode(float blend) {
    followMovedNode();
    // At a blend of 0.25, a body that went from 10 to 12 is shown at 10.5.
    node().setWorldPose({previous_.position + (stepped_.position - previous_.position) * blend,
                         glm::normalize(glm::slerp(previous_.rotation, stepped_.rotation, blend))});
    written_ = node().pose();
}

}  // namespace qv
