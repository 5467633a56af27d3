// A component gives a node its behaviour, by overriding the callbacks that it needs.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace qv {

class Node;

class Component : public Tracked {
public:
    virtual ~Component() = default;

    /// Usable from the constructor on.
    Node& node() const { return *node_; }

    /// A component that is switched off gets no callbacks, as if its node were hidden.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    /// Enabled, on a live node.
    bool isLive() const { return live_; }

    /// Runs a routine up to its first wait. It goes on, shown or hidden, until it ends or this component does.
    RunningRoutine run(Routine routine);
    void stopRoutines();

    /// Once, as soon as the node is live: before `add` or `spawn` returns, or when the scene takes over.
    virtual void onCreate() {}
    /// Once, before the first onFrame. Everything created together with this component has had its onCreate.
    virtual void onStart() {}
    /// Each time the component becomes live, and each time it stops being so (destruction included).
    virtual void onWake() {}
    virtual void onSleep() {}
    /// Before each step of the physics.
    virtual void onPhysicsStep() {}
    virtual void onFrame() {}
    /// After every onFrame, routine and tween of the frame.
    virtual void onLateFrame() {}
    /// The game is closing; all scene objects still exist.
    virtual void onQuit() {}
    /// At the end of the frame in which the node was destroyed, if onCreate ran.
    virtual void onDestroy() {}

protected:
    Component();

private:
    friend class Node;
    friend class World;

    /// Which of the repeating callbacks the class overrides; the world calls only those.
    struct Repeats {
        bool physicsStep = false, frame = false, lateFrame = false;
    };

    void refresh();
    virtual void setListed(bool) {}

    static inline Node* nodeUnderConstruction_ = nullptr;
    Node* node_;
    Repeats repeats_;
    bool enabled_ = true;
    bool live_ = false;
    bool created_ = false;
    bool started_ = false;
};

/// A component whose live instances can be walked without searching the scene: `class Lamp : public Listed<Lamp>`.
template <class T>
class Listed : public Component {
public:
    /// In the order they woke. Copy the list before doing anything that shows, hides or creates one.
    static const std::vector<T*>& allLive() { return list_; }

private:
    void setListed(bool listed) final {
        if (listed)
            list_.push_back(static_cast<T*>(this));
        else
            std::erase(list_, static_cast<T*>(this));
    }

    static inline std::vector<T*> list_;
};

}  // namespace qv
