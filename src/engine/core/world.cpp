/*
 * Drives the game one frame at a time: step moves the clocks on, then gives components, physics,
 * routines and a pending load their turns in a fixed order. Destroyed nodes are gathered in a list
 * and freed together late in the frame. A new scene is built beside the running one until
 * advanceLoad swaps the two.
 */
#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/error.h"

namespace qv {

World::World() : root_(new Node("", nullptr)), scene_(root_->addChild("")) {}

World::~World() {
    shutDown();
}

void World::shutDown() {
    for (Component* component : root_->allBelow<Component>())
        if (component->created_) component->onQuit();
    routines_.stopAll();
    load_.reset();
    root_->destroyChildren();
    freeDestroyed();
}

void World::step(Seconds elapsed) {
    advanceTime(elapsed);
    on(Phase::Input)();
    startComponents();
    stepPhysics();
    callEach(eachFrame_, &Component::onFrame);
    routines_.resume();
    on(Phase::Animate)();
    callEach(eachLateFrame_, &Component::onLateFrame);
    advanceLoad();
    // What was made during this frame starts before it is first drawn.
    startComponents();
    freeDestroyed();
    on(Phase::Present)();
    on(Phase::FrameEnd)();
}

void World::advanceTime(Seconds elapsed) {
    if (Clock::exists()) Clock::current().tick(elapsed);
    // A frame of 0.25 s counts as 0.1 s; at a timeScale of 0.5 it adds 0.05 s of game time, enough
    // for three physics steps.
    const Seconds unscaled = std::min(elapsed, longestFrame);
    const Seconds scaled = unscaled * timeScale;
    ++frame_;
    unscaledTime_ += unscaled;
    time_ += scaled;
    unscaledFrameTime_ = static_cast<float>(unscaled.count());
    frameTime_ = static_cast<float>(scaled.count());
    physicsDebt_ += frameTime_;
}

void World::startComponents() {
    // By index: onStart may create more components.
    for (std::size_t i = 0; i < awaitingStart_.size(); ++i) {
        Component* component = awaitingStart_[i].get();
        // A component that is not live stays in the list for a later call. The flag is set before
        // onStart, so none starts twice.
        if (!component || !component->live_ || std::exchange(component->started_, true)) continue;
        if (component->repeats_.physicsStep) eachPhysicsStep_.emplace_back(component);
        if (component->repeats_.frame) eachFrame_.emplace_back(component);
        if (component->repeats_.lateFrame) eachLateFrame_.emplace_back(component);
        component->onStart();
    }
    std::erase_if(awaitingStart_, [](const Ref<Component>& component) { return !component || component->started_; });
}

void World::stepPhysics() {
    // The tolerance lets a step run when rounding leaves the debt just short of it, so the
    // remainder can fall slightly below zero.
    for (; physicsDebt_ >= physicsStep - timeTolerance.count(); physicsDebt_ -= physicsStep) {
        callEach(eachPhysicsStep_, &Component::onPhysicsStep);
        on(Phase::Physics)();
    }
    on(Phase::AfterPhysics)();
}

void World::callEach(Components& components, void (Component::*callback)()) {
    std::erase(components, nullptr);
    for (const Ref<Component>& component : components)
        if (component->live_) (*component.*callback)();
}

void World::beginLoad(const std::string& name) {
    const auto builder = builders_.find(name);
    // An unknown name throws before a load under way is touched.
    if (builder == builders_.end()) throw FatalError("There is no scene named \"{}\".", name);
    if (load_) load_->scene->destroy();

    Node& scene = root_->addChild("");
    scene.building_ = true;
    scene.live_ = false;
    load_.emplace(name, scene, builder->second(scene));
}

void World::allowTakeOver() {
    if (load_) load_->mayTakeOver = true;
}

void World::loadNow(const std::string& name) {
    beginLoad(name);
    while (load_->build.step()) continue;
    allowTakeOver();
    advanceLoad();
}

void World::advanceLoad() {
    // Builds one slice; a finished scene waits here, frame after frame, until it is allowed to
    // take over.
    if (!load_ || load_->build.step() || !load_->mayTakeOver) return;

    // The old scene is gone before the new one wakes, so the two never meet.
    if (scene_) scene_->destroy();
    freeDestroyed();
    scene_ = load_->scene;
    sceneName_ = load_->name;
    load_.reset();
    scene_->building_ = false;
    scene_->refreshLive();
    sceneLoaded(sceneName_);
}

void World::freeDestroyed() {
    // By index: onDestroy may destroy more nodes.
    for (std::size_t i = 0; i < destroyed_.size(); ++i)
        if (Node* node = destroyed_[i].get()) node->notifyDestroyed();
    // By now the first pass has notified the nodes, while their Refs still worked. The list is
    // emptied before the loop, and a node that is listed twice reads as empty the second time and
    // is skipped.
    for (const Ref<Node>& destroyed : std::exchange(destroyed_, {})) {
        Node* node = destroyed.get();
        if (!node) continue;
        node->expireAllRefs();
        node->detach();
    }
}

}  // namespace qv
