/*
 * Checks the order in which components are created, enabled, started and destroyed, and what
 * becomes of their flows. Witness writes its steps to the world's log, and the fixture collects
 * each line in `steps`. TakeSteps() empties that list, so a test sees only what happened since the
 * last call. Counts taken with Logged() cover earlier lines too.
 */
#include "support/test_world.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes each step of its life cycle to the log.
class Witness final : public Component {
public:
    static void Describe(Schema<Witness>& schema) { schema.Field("hidesAtStart", &Witness::hidesAtStart); }

    Task<> Sleep(float seconds) {
        // The guard notes any end of the flow, a cancellation included. Note() uses the component
        // and its object, so a cancelled flow must unwind while both still exist. In a normal end
        // "woke" comes first.
        const ScopeExit guard{[this] { Note("guard"); }};
        co_await WaitSeconds(seconds);
        Note("woke");
    }

    // Takes the other task by value, so this flow owns it while it waits.
    Task<> Follow(Task<> other) {
        const ScopeExit guard{[this] { Note("guard"); }};
        co_await other;
        Note("followed");
    }

    Task<> FailSoon() {
        co_await NextFrame();
        throw std::runtime_error("the lamp broke");
    }

    int frames = 0;

private:
    void Note(std::string_view step) const { Log().Info("{} {}", GetObject().Name(), step); }

    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStart() override {
        Note("start");
        if (hidesAtStart) GetObject().SetActive(false);
    }
    void OnFrame() override { ++frames; }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }

    bool hidesAtStart = false;
};

class LifeCycle : public testing::Test {
protected:
    LifeCycle() {
        world.Types().Add<Witness>();
        recording = world.Log().OnLine.Connect(nullptr, [this](LogLevel, auto line) { steps.emplace_back(line); });
    }

    std::vector<std::string> TakeSteps() { return std::exchange(steps, {}); }

    TestWorld world{R"(
Project: {scenes: [first, second]}
Scene:
  first: [{name: A, components: [Witness], children: [{name: B, components: [Witness]}]}]
  second: [{name: C, components: [Witness]}]
)"};
    std::vector<std::string> steps;
    // Declared last and so destroyed first, before the list its callback fills and the world it
    // listens to.
    Connection recording;
};

TEST_F(LifeCycle, ALoadReplacesTheSceneInALaterFrameAndInOrder) {
    world.GetScene().RequestLoad(0);
    world.Frames();
    TakeSteps();
    // The handler writes to the same log, which gives the event its place among the steps.
    world.GetScene().OnLoaded.Connect(nullptr, [&](int index) { world.Log().Info("loaded {}", index); }).Keep();

    world.GetScene().RequestLoad(1);
    // The request alone changes nothing; the old scene lives until frames run.
    EXPECT_THAT(TakeSteps(), IsEmpty());
    world.Frames();
    // Both old objects are disabled before either is destroyed, parent first. The new ones are
    // enabled before the event and started after it.
    EXPECT_THAT(TakeSteps(), ElementsAre("A disabled", "B disabled", "A destroyed", "B destroyed", "C created",
                                         "C enabled", "loaded 1", "C start"));
}

TEST_F(LifeCycle, AnUnloadUnwindsFlowsButSparesKeptObjects) {
    SceneObject& kept = world.Spawn("[{name: Kept, components: [Witness], children: [{name: Item}]}]");
    kept.KeepAcrossScenes();
    const Ref<SceneObject> dropped = world.Object("Item");
    // Without its parent the item is no longer covered by KeepAcrossScenes() and goes with the
    // scene.
    dropped->SetParent(nullptr);
    const Ref<Witness> sleeper = world.Spawn("[{name: Sleeper, components: [Witness]}]").Find<Witness>();
    const Task<> following = kept.Require<Witness>().Follow(sleeper->Sleep(1));

    world.GetScene().RequestLoad(1);
    world.Run(2);

    // The sleeper dies with its scene and its flow is cancelled. That carries over to the flow
    // awaiting it, although the owner of that one is kept. Both guards run, and neither flow gets
    // past its wait.
    EXPECT_TRUE(following.WasCancelled());
    EXPECT_EQ(world.Logged("guard"), 2);
    EXPECT_EQ(world.Logged("woke") + world.Logged("followed"), 0);
    EXPECT_EQ(LiveFlowCount(), 0);
    EXPECT_FALSE(dropped);
    // Use of a Ref whose target is gone throws and names the type.
    EXPECT_THAT([&] { sleeper->frames++; }, testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("Witness")));
    EXPECT_GT(kept.Require<Witness>().frames, 100);
}

TEST_F(LifeCycle, AnInactiveObjectIsCreatedAtItsFirstActivationAndItsFlowsRunAnyway) {
    SceneObject& object = world.Spawn("[{name: A, active: false, components: [Witness]}]");
    world.Finish(object.Require<Witness>().Sleep(0.5f));
    // The flow runs to its end although the component has not been created yet and gets no frames.
    EXPECT_THAT(TakeSteps(), ElementsAre("A woke", "A guard"));
    EXPECT_EQ(object.Require<Witness>().frames, 0);

    object.SetActive(true);
    object.SetActive(false);
    object.SetActive(true);
    world.Frames(2);
    // Creation and enabling follow SetActive() at once, while the start waits for a frame and
    // happens once.
    EXPECT_THAT(TakeSteps(), ElementsAre("A created", "A enabled", "A disabled", "A enabled", "A start"));
    // The frame that starts the component already counts as its first.
    EXPECT_EQ(object.Require<Witness>().frames, 2);
}

TEST_F(LifeCycle, AParentThatHidesAtStartHoldsBackItsChildrenButNotItsOwnComponents) {
    SceneObject& menu = world.Spawn(R"(
- name: Menu
  components: [Witness: {hidesAtStart: true}, Witness]
  children: [{name: Widget, components: [Witness]}]
)");
    world.Frames(2);
    // Both components of the menu start, though the first one switches the object off in its own
    // start.
    EXPECT_EQ(world.Logged("Menu start"), 2);
    EXPECT_EQ(world.Logged("Widget start"), 0);

    menu.SetActive(true);
    world.Frames();
    EXPECT_EQ(world.Logged("Menu start"), 2);
    EXPECT_EQ(world.Logged("Widget start"), 1);
}

TEST_F(LifeCycle, DestructionWaitsForTheEndOfTheFrameAndMayBeAskedForTwice) {
    const Ref<SceneObject> parent = world.Spawn("[{name: A, children: [{name: B, components: [Witness]}]}]");
    world.On<Witness>("B").DestroyComponent();
    world.Object("B").Destroy();
    parent->Destroy();
    parent->Destroy();
    // Destroy() only marks the object, so the Ref holds until the frame has run.
    EXPECT_TRUE(parent);
    world.Frames();
    EXPECT_FALSE(parent);
    // Component, object and parent were all asked to go, yet the component is destroyed once.
    EXPECT_EQ(world.Logged("B destroyed"), 1);
}

TEST_F(LifeCycle, TheErrorOfADroppedFlowIsLoggedWithItsOwnersPath) {
    world.Spawn("[{name: A, children: [{name: B, components: [Witness]}]}]");
    // The returned task is dropped. The flow goes on without it, and its error has no one to
    // receive it but the log.
    world.On<Witness>("B").FailSoon();
    world.Frames();
    EXPECT_EQ(world.TakeErrors("A/B:Witness: the lamp broke"), 1);
}

TEST_F(LifeCycle, APauseStopsOnlyTheScaledClock) {
    Witness& witness = world.Spawn("[{name: A, components: [Witness]}]").Require<Witness>();
    // A wait of zero is over without a frame.
    EXPECT_TRUE(witness.Sleep(0).IsDone());
    const Task<> sleep = witness.Sleep(0.5f);
    world.GetClock().SetTimeScale(0);
    world.Frames(60);
    EXPECT_EQ(witness.frames, 60);
    EXPECT_NEAR(world.GetClock().Now(TimeBase::Unscaled), 1, 1e-6);

    world.GetClock().SetTimeScale(1);
    // At 60 frames per second half a second takes 30 frames. The 60 paused ones do not count, so
    // the 29th is still too early.
    world.Frames(29);
    EXPECT_FALSE(sleep.IsDone());
    world.Frames();
    EXPECT_TRUE(sleep.IsDone());
    EXPECT_EQ(CountAllocations([&] { world.Frames(10); }), 0);
}

}  // namespace
}  // namespace vorn
