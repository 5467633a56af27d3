/*
 * Maintains the tree of nodes and two things that pass down it: whether a branch is live, and
 * where it is in the world. Showing, reparenting, spawning and destroying end in refreshLive,
 * which marks the branch and then refreshes the affected components. A change of place only marks
 * matrices as stale, and worldMatrix rebuilds them on demand. destroy hides a node and lists it
 * with the world, but does not free it.
 */
#include "engine/core/node.h"

#include <algorithm>

#include "engine/core/world.h"

namespace qv {

Node::Node(std::string name, Node* parent) : name_(std::move(name)), parent_(parent), live_(!parent || parent->live_) {}

Node::~Node() {
    // The reverse of the order of building, so that a component may rely on those that came before it.
    while (!children_.empty()) children_.pop_back();
    while (!components_.empty()) components_.pop_back();
}

std::string Node::path() const {
    const std::string above = parent_ ? parent_->path() : "";
    return above.empty() ? name_ : above + "/" + name_;
}

Node& Node::addChild(std::string name) {
    // Plain new, because make_unique cannot reach the private constructor.
    children_.emplace_back(new Node(std::move(name), this));
    return *children_.back();
}

Node& Node::spawn(const Template& recipe, const Pose& pose) {
    Node& child = addChild(recipe.name);
    child.pose_ = pose;
    // While this is set nothing in the branch is live, so components added by the recipe wait for
    // refreshLive below before their onCreate.
    child.building_ = true;
    child.live_ = false;
    recipe.build(child);
    child.building_ = false;
    child.refreshLive();
    return child;
}

std::unique_ptr<Node> Node::detach() {
    auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // Ownership is taken out first, or the erase would free this node. The node must have a
    // parent, and parent_ still names the old one afterwards.
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Node::moveUnder(Node& parent) {
    // isWithin counts the node itself. Without this check, a branch could end up owning itself,
    // cut off from the tree.
    if (parent.isWithin(*this)) throw std::logic_error("A node cannot be moved under itself: " + path());
    std::unique_ptr<Node> self = detach();
    parent.children_.push_back(std::move(self));
    parent_ = &parent;
    markMoved();
    refreshLive();
}

void Node::keepAcrossLoads() {
    moveUnder(world().root());
}

Node* Node::find(std::string_view name) {
    if (name_ == name) return this;
    for (Node& child : children())
        if (Node* found = child.find(name)) return found;
    return nullptr;
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

void Node::destroy() {
    // A second call does nothing, so a node is listed only once.
    if (std::exchange(destroyed_, true)) return;
    world().destroyed_.emplace_back(this);
    refreshLive();
}

void Node::destroyChildren() {
    // By index, because callbacks run by destroy may add children and reallocate the list.
    // Children added that way are destroyed too.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->destroy();
}

void Node::setShown(bool shown) {
    shown_ = shown;
    refreshLive();
}

void Node::attach(std::unique_ptr<Component> component, Component::Repeats repeats) {
    component->repeats_ = repeats;
    // Owned before it is refreshed, so that its onCreate can already find it through get.
    components_.push_back(std::move(component));
    components_.back()->refresh();
}

void Node::refreshLive() {
    // The whole branch is marked before any callback runs, because callbacks may change the tree.
    std::vector<Component*> affected;
    markLive(affected);
    for (Component* component : affected) component->refresh();
}

void Node::markLive(std::vector<Component*>& affected) {
    const bool live = shown_ && !building_ && !destroyed_ && (!parent_ || parent_->live_);
    // A child's liveness depends on its own flags and this node's, so if nothing changes here,
    // nothing changes below.
    if (live == live_) return;
    live_ = live;
    for (const auto& component : components_) affected.push_back(component.get());
    for (const auto& child : children_) child->markLive(affected);
}

void Node::notifyDestroyed() {
    // Clearing created_ ensures that onDestroy follows an onCreate and runs only once. The loops
    // go by index because callbacks may add to the lists.
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (std::exchange(components_[i]->created_, false)) components_[i]->onDestroy();
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->notifyDestroyed();
}

void Node::expireAllRefs() {
    expireRefs();
    for (const auto& component : components_) component->expireRefs();
    for (const auto& child : children_) child->expireAllRefs();
}

void Node::setPose(const Pose& pose) {
    pose_ = pose;
    markMoved();
}

void Node::setScale(Vec3 scale) {
    scale_ = scale;
    markMoved();
}

void Node::setWorldRotation(Quat rotation) {
    // Solves parent * local = world for the local rotation.
    setRotation(parent_ ? glm::inverse(parent_->worldRotation()) * rotation : rotation);
}

void Node::setWorldPose(const Pose& pose) {
    setWorldPosition(pose.position);
    setWorldRotation(pose.rotation);
}

void Node::markMoved() {
    // Below a node that is already marked, every node is.
    if (std::exchange(moved_, true)) return;
    for (const auto& child : children_) child->markMoved();
}

const Mat4& Node::worldMatrix() const {
    if (moved_) {
        const glm::mat3 turn = glm::mat3_cast(pose_.rotation);
        // Scaling the columns applies the scale first, then the turn, then the move.
        const Mat4 local(Vec4(turn[0] * scale_.x, 0), Vec4(turn[1] * scale_.y, 0), Vec4(turn[2] * scale_.z, 0),
                         Vec4(pose_.position, 1));
        // Asking the parent first brings every node above up to date, so a node with a current
        // matrix never has a stale ancestor. markMoved relies on this when it stops early.
        worldMatrix_ = parent_ ? parent_->worldMatrix() * local : local;
        moved_ = false;
    }
    return worldMatrix_;
}

}  // namespace qv
