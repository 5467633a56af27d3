// A rigid body: it falls, collides and moves its node. Everything here is in world space unless it says otherwise.
#pragma once

#include <memory>

#include "engine/core/signal.h"
#include "engine/physics/collider.h"
#include "engine/physics/shape.h"

namespace qv {

struct BodySetup {
    float mass = 1;           ///< Kilograms.
    Vec3 centreOfMass{0};     ///< In the node's space.
    Vec3 inertiaScale{1};     ///< About each axis of the node, over that of the shape's filled bounding box.
    float friction = 0.5f;    ///< When it slides on scenery.
    float bounce = 0;         ///< Share of its speed that it keeps in a head-on hit, 0..1.
    bool continuous = false;  ///< Never passes through scenery, however fast; costs two rays a step at speed.
    bool steady = false;      ///< Knocks from the side act level with its centre of mass, and so never tip it over.
};

/// The world axes along which a body cannot move. It can still turn.
struct FrozenAxes {
    bool x = false, y = false, z = false;
    bool operator==(const FrozenAxes&) const = default;
};

struct Contact {
    Node& other;
    Layers layer;   ///< The other's.
    Vec3 point;     ///< Where they pressed hardest.
    Vec3 normal;    ///< Away from the other.
    float speed;    ///< Metres a second at which the two were closing along the normal.
    float impulse;  ///< Newton-seconds, in this step.
};

/// While its node is not live it is out of the world; it comes back at rest, wherever the node then is.
class Body : public Collider {
public:
    explicit Body(const Shape& shape, const BodySetup& setup = {});
    ~Body() override;

    /// The node's place at the last step. The node itself trails it by up to a step, to move smoothly.
    Pose pose() const;
    /// Jumps there, keeping its velocities. Setting the node's own pose does the same.
    void teleport(const Pose& pose);
    /// Corrects the pose from within a physics step; the node glides there.
    void moveTo(const Pose& pose);

    float mass() const { return setup_.mass; }
    void setMass(float kilograms);
    Vec3 centreOfMass() const;

    Vec3 velocity() const;
    void setVelocity(Vec3 metresPerSecond);
    Vec3 angularVelocity() const;
    void setAngularVelocity(Vec3 radiansPerSecond);
    Vec3 velocityAt(Vec3 point) const;
    void stop();

    // Forces and torques act for the next step only.
    void addForce(Vec3 newtons);
    void addForceAt(Vec3 newtons, Vec3 point);
    void addTorque(Vec3 newtonMetres);
    void addImpulseAt(Vec3 newtonSeconds, Vec3 point);
    /// The torque that gives the body this angular acceleration.
    Vec3 torqueFor(Vec3 radiansPerSecondSquared) const;

    FrozenAxes frozen() const { return frozen_; }
    /// In place of what was frozen before: `freeze({.x = true, .z = true})`.
    void freeze(FrozenAxes axes);
    void release() { freeze({}); }

    /// After the first step in which it touches another collider, and after each further one.
    Signal<const Contact&> contactBegan, contactHeld;

    void onWake() override;
    void onSleep() override;

private:
    friend class Physics;
    friend class Trigger;
    friend class ContactTracker;
    struct Native;

    void buildShape();
    void followMovedNode();
    void beforeStep();
    void afterStep();
    void keepOutOfScenery();
    void placeNode(float blend);

    Shape shape_;
    BodySetup setup_;
    FrozenAxes frozen_;
    Pose previous_, stepped_;  ///< After the last two steps.
    Pose written_;             ///< The node's own pose as this body left it.
    std::unique_ptr<Native> native_;
};

}  // namespace qv
