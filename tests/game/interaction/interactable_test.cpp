/*
 * Checks how an Interactable runs its reactions, conditions and selection, mostly by comparing a
 * list of steps. SlowReaction and FixedCondition write to the world's log, the fixture copies each
 * log line into steps, and Spawn adds "event" whenever OnInteract is raised. One list therefore
 * shows the order across reactions, conditions and the event itself. Since every log line lands
 * there, an unexpected message also breaks an exact comparison.
 */
#include "game/interaction/interactable.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/interaction/selectable.h"
#include "game/reactions/reaction_bases.h"
#include "game/support/game_world.h"

namespace vorn {
namespace {

using testing::ElementsAre;

/// Takes its time, and logs what happens to it.
class SlowReaction final : public OnInteract, public IOnSelect {
public:
    static void Describe(Schema<SlowReaction>& schema) {
        schema.Field("name", &SlowReaction::name)
            .Field("seconds", &SlowReaction::seconds)
            .Field("breaks", &SlowReaction::breaks);
    }

    // Logs before and after a scaled wait, so overlapping reactions can be told apart. With breaks
    // set it throws after the wait, and "ends" is never logged. Cancelling the token during the
    // wait also skips that line.
    Task<> DoOnInteract(CancellationToken token) override {
        Note("begins");
        co_await WaitSeconds(seconds, TimeBase::Scaled, token);
        if (breaks) throw std::runtime_error("the lever broke");
        Note("ends");
    }
    Task<> DoOnSelect(CancellationToken) override { return Note("selected"); }
    Task<> DoOnUnselect(CancellationToken) override { return Note("unselected"); }

private:
    // An ordinary function rather than a coroutine: it logs during the call and returns an empty
    // task. That is why DoOnInteract can call it without co_await and still keep the order of the
    // steps.
    Task<> Note(std::string_view step) const {
        Log().Info("{} {}", name, step);
        return {};
    }

    std::string name = "A";
    float seconds = 0;
    bool breaks = false;
};

class FixedCondition final : public Component, public IConditionToInteract {
public:
    static void Describe(Schema<FixedCondition>& schema) { schema.Field("met", &FixedCondition::met); }

    bool IsMet() override { return met; }
    const std::vector<Ref<IConditionToInteractEffect>>& Effects() const override { return effects; }
    // Waits a second before logging, so a test sees the refusal only if it finishes the task that
    // Interact returned.
    Task<> ShowConditionFeedback(CancellationToken) override {
        co_await WaitSeconds(1);
        Log().Info("{} refuses", GetObject().Name());
    }

private:
    bool met = false;
    std::vector<Ref<IConditionToInteractEffect>> effects;
};

class Interaction : public testing::Test {
protected:
    Interaction() {
        world.Types().Add<SlowReaction, FixedCondition>();
        listening =
            world.Log().OnLine.Connect(nullptr, [this](LogLevel, std::string_view line) { steps.emplace_back(line); });
    }

    // The objects need an Interactable on the one that Spawn returns, since Require asks for it
    // there. The event listener is attached after spawning and therefore notes only later
    // interactions.
    Interactable& Spawn(const std::string& objects) {
        auto& interactable = world.Spawn(objects).Require<Interactable>();
        interactable.OnInteract.Connect(nullptr, [this] { steps.emplace_back("event"); }).Keep();
        return interactable;
    }

    GameWorld world;
    std::vector<std::string> steps;
    // Declared last and so destroyed first, before the steps that its callback writes to and the
    // world whose log it listens to.
    Connection listening;
};

TEST_F(Interaction, ReactionsStartInOrderAndKeepTheObjectBusyUntilTheLastEnds) {
    Interactable& lever = Spawn(R"(
- components: [Interactable, SlowReaction: {seconds: 2}, SlowReaction: {name: B, seconds: 1, enabled: false}]
)");
    // A waits two seconds and B one, so at 1.5 seconds B has ended and A still holds the object
    // busy. The second Interact returns true at once but adds no steps. B also reacts although its
    // component is disabled.
    const Task<bool> first = lever.Interact({});
    world.Run(1.5);
    EXPECT_FALSE(first.IsDone());
    EXPECT_TRUE(lever.Interact({}).Result());

    EXPECT_TRUE(world.Finish(first));
    EXPECT_THAT(steps, ElementsAre("event", "A begins", "B begins", "B ends", "A ends"));
}

TEST_F(Interaction, OnlyTheFirstUnmetConditionAnswersAndOnlyWhileEnabled) {
    Interactable& gate = Spawn(R"(
- components: [Interactable: {enabledItem: false, conditionsToInteractObjects: [Oiled, Bare, Locked, Barred]}]
  children:
    - {name: Oiled, components: [FixedCondition: {met: true}]}
    - {name: Bare}
    - {name: Locked, components: [FixedCondition]}
    - {name: Barred, components: [FixedCondition]}
)");
    // The item starts disabled, so this call fails without any refusal being logged.
    // InteractWithoutCondition then raises the event in spite of the disabled item and the unmet
    // conditions.
    EXPECT_FALSE(world.Finish(gate.Interact({})));
    EXPECT_FALSE(gate.MetConditions());
    EXPECT_TRUE(gate.InteractWithoutCondition({}).Result());
    gate.SetEnabled(true);
    // Oiled is met and Bare has no condition, so both are passed over. Locked is the first unmet
    // one and answers alone; Barred stays silent.
    EXPECT_FALSE(world.Finish(gate.Interact({})));
    gate.SetNewConditions({world.On<FixedCondition>("Oiled")});
    EXPECT_TRUE(gate.Interact({}).Result());

    EXPECT_THAT(steps, ElementsAre("event", "Locked refuses", "event"));
}

TEST_F(Interaction, AnErrorOrACancellationLeavesTheObjectUsable) {
    Interactable& lever = Spawn("- components: [Interactable, SlowReaction: {seconds: 1, breaks: true}]");
    EXPECT_THROW(world.Finish(lever.Interact({})), std::runtime_error);

    const CancellationSource source;
    const Task<bool> cancelled = lever.Interact(source.Token());
    source.Cancel();
    // Gives the waiting reaction frames in which to notice the cancellation before the task is
    // checked.
    world.Frames();
    EXPECT_TRUE(cancelled.WasCancelled());

    lever.Interact({});
    // One start each for the call that threw, the cancelled call and the last one. A lever left
    // busy by either earlier ending would not log the third.
    EXPECT_EQ(world.Logged("A begins"), 3);
}

TEST_F(Interaction, WhateverIsSwitchedOffDropsTheSelectionBeforeTheEvent) {
    for (const auto [itself, collider] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
        Interactable& button = Spawn(fmt::format(R"(
- components: [BoxCollider, Selectable, SlowReaction, Interactable: {{disableOnInteract: {}, disableColliderOnInteract: {}}}]
)",
                                                 itself, collider));
        // Buttons from earlier rounds stay in the world and share this list, so each round starts
        // it afresh to make index 1 meaningful.
        steps.clear();
        button.Find<ISelectable>()->Select();
        button.Find<ISelectable>()->Select();
        EXPECT_TRUE(button.Interact({}).Result());

        EXPECT_EQ(button.Enabled(), !itself);
        EXPECT_EQ(button.Find<Collider>()->IsComponentEnabled(), !collider);
        // Step 0 is "A selected", and the repeated Select adds nothing. Step 1 is then "A
        // unselected" if the interaction switches off the component or the collider, and "event"
        // if it switches off neither.
        EXPECT_EQ(steps.at(1), itself || collider ? "A unselected" : "event");
    }
    // Asking to disable a collider on an object that has none is rejected while spawning, not at
    // the first interaction.
    EXPECT_THROW(Spawn("- components: [Interactable: {disableColliderOnInteract: true}]"), ContentError);
}

TEST_F(Interaction, ASelectableTakesTheActiveCollidersUnlessItListsItsOwn) {
    world.Spawn(R"(
- name: Chest
  components: [BoxCollider, Selectable]
  children:
    - {name: Lid, components: [BoxCollider, Selectable: {colliders: [Hasp]}]}
    - {name: Hasp, components: [BoxCollider], active: false}
- {name: Mist, components: [Selectable]}
)");
    const auto colliderOf = [this](std::string_view name) { return world.Object(name).Find<Collider>(); };
    // Chest gathers its own collider and the Lid's, but leaves out the inactive Hasp. Lid names
    // Hasp explicitly and gets it although it is inactive, and its own collider is then not
    // included.
    EXPECT_THAT(world.On<Selectable>("Chest").Collider(), ElementsAre(colliderOf("Chest"), colliderOf("Lid")));
    EXPECT_THAT(world.On<Selectable>("Lid").Collider(), ElementsAre(colliderOf("Hasp")));
    EXPECT_THAT(steps, ElementsAre("El selectable Mist no tiene colliders"));
}

TEST_F(Interaction, ASelectableCanWearAHighlight) {
    world.Spawn(R"(
- components:
    - MeshRenderer
    - SelectableChangeMaterial: {itemRenderer: ., defaultMaterial: {color: "#000000"}, highlightMaterial: {color: "#ff0000"}}
)");
    world.First<ISelectable>().Select();
    // The red channel alone tells the two materials apart: 1 for the highlight, 0 for the default.
    EXPECT_EQ(world.First<Renderer>().GetColor().r, 1);
    world.First<ISelectable>().Unselect();
    EXPECT_EQ(world.First<Renderer>().GetColor().r, 0);
}

}  // namespace
}  // namespace vorn
