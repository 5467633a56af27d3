/*
 * Keeps each component's state in step with its node. refresh compares what should be live with
 * what was last announced, and runs the callbacks for the difference.
 */
#include "engine/core/component.h"

#include "engine/core/world.h"

namespace qv {

// Node::add sets the pointer just before construction. Taking it leaves null, so a component made
// any other way throws.
Component::Component() : node_(std::exchange(nodeUnderConstruction_, nullptr)) {
    if (!node_) throw std::logic_error("Components are made by Node::add");
}

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    refresh();
}

RunningRoutine Component::run(Routine routine) {
    return world().routines().start(*this, std::move(routine));
}

void Component::stopRoutines() {
    world().routines().stopAllOf(*this);
}

void Component::refresh() {
    if (!created_ && node_->isLive()) {
        created_ = true;
        world().awaitingStart_.emplace_back(this);
        onCreate();
    }
    // Worked out after onCreate, which may itself have disabled the component or hidden the node.
    const bool live = enabled_ && node_->isLive();
    if (live == live_) return;
    live_ = live;
    setListed(live);
    live ? onWake() : onSleep();
}

}  // namespace qv
