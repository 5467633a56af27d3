// The physics service: it steps the bodies at a fixed rate, reports contacts and triggers after each step, and answers
// rays. The same calls in the same order give the same motion.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/service.h"
#include "engine/physics/collider.h"

namespace qv {

constexpr float gravity = 9.81f;  ///< Metres a second squared, downward.

struct Hit {
    Collider* collider;
    Vec3 point;
    Vec3 normal;     ///< Toward the side that the ray came from.
    float distance;  ///< Metres that the ray, or the middle of the sphere, went.
};

class Physics : public Service<Physics>, public Tracked {
public:
    Physics();
    ~Physics();

    /// The first collider between two points. Triggers are never hit.
    std::optional<Hit> castRay(Vec3 from, Vec3 to, Layers layers = layer::all, const Collider* ignored = nullptr) const;
    std::optional<Hit> sweepSphere(Vec3 from, Vec3 to, float radius, Layers layers = layer::all,
                                   const Collider* ignored = nullptr) const;

    /// For this folder only.
    struct Native;
    Native& native() { return *native_; }

private:
    void step();
    void reportTriggers();
    void placeNodes();

    std::unique_ptr<Native> native_;
};

inline Physics& physics() {
    return Physics::current();
}

}  // namespace qv
