/*
 * Drives a World frame by frame and checks the order in which nodes, scenes and routines come to
 * life, wait and go. Probe turns its callbacks into words in the fixture's event list, and taken()
 * hands over that list and empties it, so an expectation covers just what happened since the last
 * one. Routines write to the same list, which makes their timing visible too.
 */
#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "support/frames.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using Events = std::vector<std::string>;

class Probe : public Listed<Probe> {
public:
    Probe(Events& events, std::string name = "") : events_(events), name_(std::move(name)) {}

private:
    void note(const char* event) { events_.push_back(name_ + event); }
    void onCreate() override { note("create"); }
    void onStart() override { note("start"); }
    void onWake() override { note("wake"); }
    void onSleep() override { note("sleep"); }
    void onPhysicsStep() override { note("step"); }
    void onFrame() override { note("frame"); }
    void onLateFrame() override { note("late"); }
    void onQuit() override { note("quit"); }
    void onDestroy() override { note("destroy"); }

    Events& events_;
    std::string name_;
};

struct Plain : Component {};

struct WorldTest : testing::Test {
    // Declared before world so that it is destroyed after it: probes hold a reference to this
    // list.
    Events events;
    World world;
    Events taken() { return std::exchange(events, {}); }
};

TEST_F(WorldTest, CallbacksFollowANodeThroughItsLife) {
    Node& parent = world.scene().addChild("parent");
    parent.hide();
    const Ref<Probe> probe = parent.addChild("child").add<Probe>(events);
    runFrames();
    EXPECT_THAT(taken(), ElementsAre());
    EXPECT_EQ(world.find<Probe>(), nullptr);

    parent.show();
    runFrames();
    EXPECT_THAT(taken(), ElementsAre("create", "wake", "start", "step", "frame", "late"));
    EXPECT_THAT(Probe::allLive(), ElementsAre(probe.get()));

    // The expected list below has no step or frame in it: the disabled probe gets none in the next
    // frame, and the destroyed one is asleep before the frame after that reaches it.
    probe->setEnabled(false);
    runFrames();
    probe->setEnabled(true);
    parent.destroy();
    EXPECT_TRUE(probe) << "destruction waits for the end of the frame";
    runFrames();
    EXPECT_THAT(taken(), ElementsAre("sleep", "wake", "sleep", "destroy"));
    EXPECT_THAT(Probe::allLive(), ElementsAre());

    // New objects may land in the storage the probe has left, and the old Ref must still read as
    // empty instead of pointing at one of them.
    for (int i = 0; i < 5; ++i) world.scene().addChild("reuses the slots").add<Plain>();
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->node(), std::logic_error);
}

TEST_F(WorldTest, ATemplateIsWholeBeforeItsComponentsAreCreated) {
    // The builder notes "built" after adding the probe, so finding that word first shows that
    // onCreate waits until the builder has returned.
    const Template recipe{"thing", [&](Node& node) {
                              node.add<Probe>(events);
                              events.push_back("built");
                          }};
    const Node& thing = world.scene().addChild("shelf").spawn(recipe, {{1, 2, 3}});
    EXPECT_THAT(taken(), ElementsAre("built", "create", "wake"));
    EXPECT_EQ(thing.path(), "shelf/thing");
    EXPECT_EQ(thing.worldPosition(), Vec3(1, 2, 3));
}

TEST_F(WorldTest, PhysicsKeepsItsRateWhateverTheFrameRateAndTimeScale) {
    world.scene().add<Probe>(events);
    // Each case feeds one second of frames, so the steps are 60 * timeScale: 30 at half speed,
    // none at zero. The last case sends that second as a single frame and gets 6 steps instead of
    // 60, because the catching up within a frame is capped.
    const struct {
        int frameRate;
        float timeScale;
        int steps;
    } cases[] = {{60, 1, 60}, {30, 1, 60}, {144, 1, 60}, {60, 0.5f, 30}, {60, 0, 0}, {1, 1, 6}};
    for (const auto c : cases) {
        world.timeScale = c.timeScale;
        for (int i = 0; i < c.frameRate; ++i) world.step(1.0s / c.frameRate);
        EXPECT_EQ(std::ranges::count(taken(), "step"), c.steps) << c.frameRate << " x " << c.timeScale;
    }
}

// Each co_yield ends a slice and reports the progress so far. The coroutine keeps references, so
// the scene and the list must outlive it.
SceneBuild buildInSlices(Node& scene, Events& events) {
    scene.add<Probe>(events, "new ");
    co_yield 0.25f;
    co_yield 0.75f;
}

TEST_F(WorldTest, ASceneIsBuiltInSlicesAndTakesOverOnlyWhenAllowed) {
    world.defineScene("next", [&](Node& scene) { return buildInSlices(scene, events); });
    const Ref<Node> old = world.scene().addChild("old");
    const Ref<Node> kept = world.scene().addChild("kept");
    kept->keepAcrossLoads();
    world.sceneLoaded.connect([&](const std::string& name) { events.push_back(name + " loaded"); });

    world.beginLoad("next");
    // The two yields give 0.25 and 0.75, and the third frame finishes the build. The fourth shows
    // that a finished scene keeps waiting at 1 for allowTakeOver().
    for (const float progress : {0.25f, 0.75f, 1.f, 1.f}) {
        runFrames();
        EXPECT_EQ(world.loadProgress(), progress);
    }
    EXPECT_TRUE(old && events.empty());

    world.allowTakeOver();
    runFrames();
    // The probe has existed since the first slice, yet its onCreate runs only now. The frame of
    // the change gets as far as start; steps and frames follow later.
    EXPECT_THAT(taken(), ElementsAre("new create", "new wake", "next loaded", "new start"));
    EXPECT_TRUE(!old && kept && !world.isLoading());
    EXPECT_EQ(world.sceneName(), "next");
    EXPECT_THROW(world.beginLoad("nowhere"), FatalError);

    world.shutDown();
    EXPECT_THAT(taken(), ElementsAre("new quit", "new sleep", "new destroy"));
}

TEST_F(WorldTest, ChildrenFollowTheirParentsThroughTheWorld) {
    Node& parent = world.scene().addChild("parent");
    Node& child = parent.addChild("child");
    child.setPosition({0, 0, 2});
    EXPECT_EQ(child.worldPosition(), Vec3(0, 0, 2));
    // The child's offset of 2 along z is doubled by the scale and turned onto x, so it lands at 10
    // + 4 = 14. On the way back, a height of 4 in the world is 2 in the parent's space.
    parent.setPose({{10, 0, 0}, fromEuler({0, 90, 0})});
    parent.setScale(Vec3(2));
    EXPECT_LT(glm::distance(child.worldPosition(), {14, 0, 0}), 1e-5f);
    child.setWorldPosition({10, 4, 0});
    EXPECT_LT(glm::distance(child.position(), {0, 2, 0}), 1e-5f);
}

TEST(Angles, ApplyZThenXThenYAndSurviveTheWayBack) {
    // Z takes right to up, X takes up to +z, and Y takes +z back to right. Another order would end
    // on a different axis.
    EXPECT_LT(glm::distance(fromEuler({90, 90, 90}) * axis::right, axis::right), 1e-5f);
    EXPECT_LT((fromEuler({30, 0, 0}) * axis::forward).y, 0);
    // Compares rotations and not angles, since at a pitch of 90 other angles can describe the same
    // turn. The absolute value is needed because q and -q are the same rotation.
    for (const Vec3 angles : {Vec3(10, 200, 350), Vec3(330, 45, 5), Vec3(90, 120, 0)})
        EXPECT_GT(std::abs(glm::dot(fromEuler(toEuler(fromEuler(angles))), fromEuler(angles))), 0.99999f);
    EXPECT_LT(glm::distance(facing({1, 1, 0}) * axis::forward, glm::normalize(Vec3(1, 1, 0))), 1e-5f);
}

Routine noteAfter(Seconds delay, Events& events) {
    co_await wait(delay);
    events.push_back("waited");
}

Routine story(Events& events) {
    events.push_back("began");
    co_await waitUnscaled(0.5s);
    events.push_back("unscaled");
    co_await noteAfter(1s, events);
    events.push_back("ended");
}

TEST_F(WorldTest, RoutinesWaitOnTheRightClock) {
    world.timeScale = 0;
    const RunningRoutine running = world.scene().add<Plain>().run(story(events));
    // At 60 frames a second the unscaled half second ends on frame 30, even though scaled time
    // stands still.
    runFrames(29);
    EXPECT_THAT(taken(), ElementsAre("began"));
    runFrames();
    EXPECT_THAT(taken(), ElementsAre("unscaled"));
    // Five seconds at scale 0 must not shorten the inner one-second wait: it still takes 60 full
    // frames once the scale is 1. The outer routine resumes in the frame in which the inner one
    // ends.
    runFor(5s);
    world.timeScale = 1;
    runFrames(59);
    EXPECT_TRUE(running.isRunning());
    runFrames();
    EXPECT_THAT(taken(), ElementsAre("waited", "ended"));
    EXPECT_FALSE(running.isRunning());
}

TEST_F(WorldTest, DestroyingAListTakesItsNodesOrTheNodesOfItsComponentsAndPassesOverTheGone) {
    std::vector<Ref<Node>> nodes{world.scene().addChild("a"), world.scene().addChild("b")};
    std::vector<Ref<Plain>> parts{world.scene().addChild("c").add<Plain>(), world.scene().addChild("d").add<Plain>()};
    nodes.front()->destroy();
    runFrames();

    // The first Ref is already empty here and has to be skipped. For a list of components it is
    // their nodes that go, which is why the scene ends up without children.
    destroyAll(nodes);
    destroyAll(parts);
    runFrames();
    EXPECT_TRUE(nodes.empty());
    EXPECT_TRUE(parts.empty());
    EXPECT_TRUE(world.scene().children().empty());
}

TEST_F(WorldTest, RoutinesEndWhenStoppedOrWithTheirOwner) {
    Plain& doomed = world.scene().addChild("doomed").add<Plain>();
    Plain& hidden = world.scene().addChild("hidden").add<Plain>();
    doomed.run(noteAfter(1s, events));
    hidden.run(noteAfter(1s, events)).stop();
    hidden.run(noteAfter(1s, events));
    doomed.node().destroy();
    hidden.node().hide();
    runFor(2s);
    // Of three routines one reports: the first goes with its destroyed node and the second is
    // stopped, while the third runs on although its node is hidden.
    EXPECT_THAT(taken(), ElementsAre("waited"));
}

}  // namespace
}  // namespace qv::test
