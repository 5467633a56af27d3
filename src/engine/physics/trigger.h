// A volume that stops nothing, but tells what is inside it.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/physics/shape.h"

namespace qv {

class Body;

/// Notices bodies. On or below a body's node it rides on that body, and then it and other triggers notice each other.
/// It moves with its node.
class Trigger : public Component {
public:
    explicit Trigger(const Shape& shape);
    ~Trigger() override;

    /// Each gives the node of the body or of the other trigger, after a physics step. `stayed` fires for every step
    /// between the other two. What is hidden has exited; what is destroyed leaves without a word.
    Signal<Node&> entered, stayed, exited;
    bool contains(const Node& visitor) const;

    void onWake() override;
    void onSleep() override;

private:
    friend class Physics;
    struct Native;

    void place();
    std::vector<Ref<Node>> findVisitors() const;
    void report();

    std::unique_ptr<Native> native_;
    Ref<Body> carrier_;
    std::vector<Ref<Node>> inside_;
};

}  // namespace qv
