/*
 * Takes a fixed amount of speed off a car each frame by scaling its velocity, which keeps the
 * direction.
 */
#include "driving/race/braking.h"

#include "engine/core/world.h"
#include "engine/physics/body.h"

namespace qv {

Routine brakeToStand(Ref<Node> car, Seconds duration, Braking braking) {
    for (const Seconds end = world().time() + duration; world().time() < end; co_await nextFrame()) {
        // Looked up anew each frame, since the car may vanish between frames.
        Body* body = car ? car->get<Body>() : nullptr;
        if (!body) co_return;
        const Vec3 velocity = body->velocity();
        const float speed = glm::length(velocity), slowed = speed - braking.deceleration * world().frameTime();
        // Also keeps the division from meeting a zero speed. At 10 m/s and a 0.02 s frame, slowed
        // is 9.6 and the velocity is scaled by 0.96.
        if (speed > braking.standstill)
            body->setVelocity(slowed < braking.standstill ? Vec3(0) : velocity * (slowed / speed));
    }
}

}  // namespace qv
