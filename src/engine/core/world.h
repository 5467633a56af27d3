// The world holds the running scene and the objects kept across loads, keeps game time, and runs the frame.
#pragma once

#include <array>
#include <map>
#include <optional>

#include "engine/core/clock.h"
#include "engine/core/node.h"
#include "engine/core/scene_build.h"
#include "engine/core/service.h"
#include "engine/core/signal.h"

namespace qv {

/// Frame times are summed in floating point; a wait or a tween that is this close to its end has reached it.
constexpr Seconds timeTolerance = 1us;

/// Where the engine's other services join a frame. In order, a frame runs:
///   Input, onStart, (onPhysicsStep, Physics) for each step due, AfterPhysics, onFrame, routines, Animate, onLateFrame,
///   a slice of scene loading, destruction, Present, FrameEnd.
enum class Phase { Input, Physics, AfterPhysics, Animate, Present, FrameEnd };

class World : public Service<World> {
public:
    static constexpr float physicsStep = 1.f / 60;  ///< Seconds of game time.
    static constexpr Seconds longestFrame = 0.1s;   ///< A longer one slows the game instead of making it jump.

    World();
    ~World();

    /// Runs one frame, `elapsed` after the one before.
    void step(Seconds elapsed);
    Signal<>& on(Phase phase) { return phases_[static_cast<int>(phase)]; }
    Routines& routines() { return routines_; }

    /// While one is kept, a quit that is asked for waits: for work that must not be cut off halfway, such as a payment
    /// whose request is under way. Whatever keeps one must let it go within a limit of its own.
    class QuitHold {
    public:
        explicit QuitHold(World& world) : world_(&world) { ++world.quitHolds_; }
        QuitHold(const QuitHold&) = delete;
        QuitHold& operator=(const QuitHold&) = delete;
        ~QuitHold() { --world_->quitHolds_; }

    private:
        World* world_;
    };

    /// Asks the program to close after this frame, or once the last hold is let go.
    void requestQuit() { quitRequested_ = true; }
    bool isQuitRequested() const { return quitRequested_ && quitHolds_ == 0; }
    QuitHold holdQuit() { return QuitHold(*this); }
    /// Calls every onQuit, then destroys every node. Call it before the services that components use are stopped.
    void shutDown();

    // Time

    long frame() const { return frame_; }
    /// Game time since the start.
    Seconds time() const { return time_; }
    Seconds unscaledTime() const { return unscaledTime_; }
    /// The length of this frame in seconds.
    float frameTime() const { return frameTime_; }
    float unscaledFrameTime() const { return unscaledFrameTime_; }
    /// How far game time has run past the last physics step, as a share of one step.
    float physicsBlend() const { return clamp01(static_cast<float>(physicsDebt_) / physicsStep); }

    float timeScale = 1;  ///< 0 stops game time.
    int targetFrameRate = 60;
    IVec2 screenSize{1280, 720};  ///< Pixels; known with or without a window.

    // Scenes

    /// Above the running scene and the kept objects.
    Node& root() { return *root_; }
    /// The running scene: an empty one until the first load.
    Node& scene() { return *scene_; }
    const std::string& sceneName() const { return sceneName_; }
    /// The first live component of that class anywhere, or null.
    template <class T>
    T* find() const;

    void defineScene(std::string name, SceneBuilder builder) { builders_[std::move(name)] = std::move(builder); }
    bool hasScene(const std::string& name) const { return builders_.contains(name); }
    /// Starts building a scene beside the running one, in place of any load under way.
    void beginLoad(const std::string& name);
    /// The share of the scene that is built, 0..1.
    float loadProgress() const { return load_ ? load_->build.progress() : 1; }
    /// Lets the scene being loaded replace the running one as soon as it is whole.
    void allowTakeOver();
    bool isLoading() const { return load_.has_value(); }
    /// Builds a scene and makes it the running one at once. Not for use inside a frame.
    void loadNow(const std::string& name);
    /// Fires with a scene's name once it has taken over: after its components' onCreate, before their onStart.
    Signal<const std::string&> sceneLoaded;

private:
    friend class Component;
    friend class Node;

    struct Load {
        std::string name;
        Ref<Node> scene;
        SceneBuild build;
        bool mayTakeOver = false;
    };
    using Components = std::vector<Ref<Component>>;

    void advanceTime(Seconds elapsed);
    void startComponents();
    void stepPhysics();
    static void callEach(Components& components, void (Component::*callback)());
    void advanceLoad();
    void freeDestroyed();

    std::unique_ptr<Node> root_;
    Ref<Node> scene_;
    std::string sceneName_;
    std::map<std::string, SceneBuilder> builders_;
    std::optional<Load> load_;

    std::array<Signal<>, static_cast<int>(Phase::FrameEnd) + 1> phases_;
    Routines routines_;
    Components awaitingStart_, eachPhysicsStep_, eachFrame_, eachLateFrame_;
    std::vector<Ref<Node>> destroyed_;

    long frame_ = 0;
    Seconds time_{0}, unscaledTime_{0};
    float frameTime_ = 0, unscaledFrameTime_ = 0;
    double physicsDebt_ = 0;
    bool quitRequested_ = false;
    int quitHolds_ = 0;
};

inline World& world() {
    return World::current();
}

template <class T>
T* World::find() const {
    T* found = nullptr;
    root_->search<T>([&](T* match) {
        const auto* component = dynamic_cast<Component*>(match);
        if (component->isEnabled() && component->node().isLive()) found = match;
        return found != nullptr;
    });
    return found;
}

}  // namespace qv
