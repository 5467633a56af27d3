// A node is one object of a scene: a name, a place, components and child nodes, all of which it owns.
#pragma once

#include <functional>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace qv {

/// A recipe for a node that is made many times, such as a list row or a car.
struct Template {
    std::string name;
    std::function<void(Node&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

class Node final : public Tracked {
public:
    ~Node();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// The names from the top of the scene down to this node, joined by "/".
    std::string path() const;
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }

    // The tree

    Node* parent() const { return parent_; }
    /// In order, without those destroyed. Not for loops that add or move children.
    auto children() const {
        return children_ | std::views::filter([](const auto& child) { return !child->destroyed_; }) |
               std::views::transform([](const auto& child) -> Node& { return *child; });
    }
    Node& addChild(std::string name);
    /// Makes a child from a template, at a pose relative to this node. Its components are created once it is whole.
    Node& spawn(const Template& recipe, const Pose& pose = {});
    /// Becomes the last child of `parent`, keeping its position, rotation and scale relative to the parent.
    void moveUnder(Node& parent);
    /// Moves the node to the top level, out of its scene, so that it outlives scene changes.
    void keepAcrossLoads();
    /// This node or the first one below it with that name, depth first.
    Node* find(std::string_view name);
    bool isWithin(const Node& ancestor) const;

    /// Hides the node for good at once, and frees it with all below it at the end of the frame.
    void destroy();
    void destroyChildren();
    bool isDestroyed() const { return destroyed_; }

    // Showing. A hidden node, with all below it, is not drawn, heard, hit or updated.

    void setShown(bool shown);
    void show() { setShown(true); }
    void hide() { setShown(false); }
    bool isShown() const { return shown_; }
    /// Shown, under shown parents, in the running scene.
    bool isLive() const { return live_; }

    // Components

    template <class T, class... Args>
    T& add(Args&&... args);
    /// The first component of that class on this node, or null.
    template <class T>
    T* get() const;
    template <class T>
    T& getOrAdd();
    /// On this node or the nearest above it.
    template <class T>
    T* findAbove() const;
    /// On this node and below it, depth first, hidden nodes included.
    template <class T>
    T* findBelow() const;
    template <class T>
    std::vector<T*> allBelow() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Place, relative to the parent

    Vec3 position() const { return pose_.position; }
    Quat rotation() const { return pose_.rotation; }
    const Pose& pose() const { return pose_; }
    Vec3 scale() const { return scale_; }
    void setPosition(Vec3 position) { setPose({position, pose_.rotation}); }
    void setRotation(Quat rotation) { setPose({pose_.position, rotation}); }
    void setPose(const Pose& pose);
    void setScale(Vec3 scale);

    // Place in the world

    const Mat4& worldMatrix() const;
    Vec3 worldPosition() const { return Vec3(worldMatrix()[3]); }
    Quat worldRotation() const { return parent_ ? parent_->worldRotation() * pose_.rotation : pose_.rotation; }
    Pose worldPose() const { return {worldPosition(), worldRotation()}; }
    void setWorldPosition(Vec3 position) { setPosition(parent_ ? parent_->toLocal(position) : position); }
    void setWorldRotation(Quat rotation);
    void setWorldPose(const Pose& pose);
    Vec3 right() const { return worldRotation() * axis::right; }
    Vec3 up() const { return worldRotation() * axis::up; }
    Vec3 forward() const { return worldRotation() * axis::forward; }
    Vec3 toWorld(Vec3 localPoint) const { return Vec3(worldMatrix() * Vec4(localPoint, 1)); }
    Vec3 toLocal(Vec3 worldPoint) const { return Vec3(glm::inverse(worldMatrix()) * Vec4(worldPoint, 1)); }
    void lookAt(Vec3 worldPoint) { setWorldRotation(facing(worldPoint - worldPosition())); }

private:
    friend class World;

    Node(std::string name, Node* parent);
    void attach(std::unique_ptr<Component> component, Component::Repeats repeats);
    std::unique_ptr<Node> detach();
    void refreshLive();
    void markLive(std::vector<Component*>& affected);
    void markMoved();
    void notifyDestroyed();
    void expireAllRefs();
    /// Visits the components of class T on and below this node until `visit` returns true.
    template <class T>
    bool search(const auto& visit) const;

    std::string name_;
    std::string tag_;
    Node* parent_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<Node>> children_;
    Pose pose_;
    Vec3 scale_{1};
    mutable Mat4 worldMatrix_{1};
    mutable bool moved_ = true;
    bool shown_ = true;
    bool live_;
    bool building_ = false;  ///< Held back from life until a template or a scene is whole.
    bool destroyed_ = false;
};

template <class T, class... Args>
T& Node::add(Args&&... args) {
    using Inherited = void (Component::*)();
    const Component::Repeats repeats{.physicsStep =
                                         !requires {requires std::is_same_v<decltype(&T::onPhysicsStep), Inherited>;
}
, .frame = !requires {
    requires std::is_same_v<decltype(&T::onFrame), Inherited>;
}
, .lateFrame = !requires {
    requires std::is_same_v<decltype(&T::onLateFrame), Inherited>;
}
,
};  // namespace qv
Component::nodeUnderConstruction_ = this;
auto component = std::make_unique<T>(std::forward<Args>(args)...);
T& added = *component;
attach(std::move(component), repeats);
return added;
}

template <class T>
T* Node::get() const {
    for (const auto& component : components_)
        if (auto* match = dynamic_cast<T*>(component.get())) return match;
    return nullptr;
}

template <class T>
T& Node::getOrAdd() {
    T* existing = get<T>();
    return existing ? *existing : add<T>();
}

template <class T>
T* Node::findAbove() const {
    for (const Node* node = this; node; node = node->parent_)
        if (T* match = node->get<T>()) return match;
    return nullptr;
}

template <class T>
bool Node::search(const auto& visit) const {
    for (const auto& component : components_)
        if (auto* match = dynamic_cast<T*>(component.get()); match && visit(match)) return true;
    for (const auto& child : children_)
        if (!child->destroyed_ && child->search<T>(visit)) return true;
    return false;
}

template <class T>
T* Node::findBelow() const {
    T* found = nullptr;
    search<T>([&](T* match) { return (found = match) != nullptr; });
    return found;
}

template <class T>
std::vector<T*> Node::allBelow() const {
    std::vector<T*> found;
    search<T>([&](T* match) {
        found.push_back(match);
        return false;
    });
    return found;
}

/// Destroys every node of a list, or the node of every component in it, and empties the list. Gone entries are passed
/// over.
template <class T>
void destroyAll(std::vector<Ref<T>>& list) {
    for (const Ref<T>& item : std::exchange(list, {})) {
        if (!item) continue;
        if constexpr (std::is_base_of_v<Node, T>)
            item->destroy();
        else
            item->node().destroy();
    }
}

}  // namespace qv
