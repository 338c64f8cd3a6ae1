/*
 * Covers the conditions that can refuse an interaction and the special kinds of interactable:
 * composites, holds, counted hits, code locks and the telescope. Events are counted through live
 * references from Count, so one reference serves for checks before and after further actions. Many
 * tests keep the task of a Use and examine it partway, since it matters whether an interaction is
 * still waiting or has already given up.
 */
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "game/core/interfaces/canvas_root.h"
#include "game/enemies/ai/interfaces/death.h"
#include "game/interaction/interfaces/passwords.h"
#include "game/interaction/props_fixture.h"
#include "game/story/interfaces/puzzles.h"
#include "game/support/idle_behaviour.h"

namespace vorn {
namespace {

using Conditions = PropsTest;
using Variants = PropsTest;

/// An enemy whose chase and life the test sets.
class Chaser final : public IdleBehaviour<IEnemyFollowPlayerBehaviour>, public IKillable {
public:
    // Set directly by the tests; the condition reads them back through FollowingPlayer and
    // IsAlive.
    bool chasing = false;
    bool alive = true;

    bool FollowingPlayer() const override { return chasing; }
    bool IsAlive() const override { return alive; }
    void SetIsAlive(bool value) override { alive = value; }

    void Init(CancellationToken) override {}
    Task<> Die(bool, float) override { return {}; }
    void Die(bool) override {}
    void CancelDie() override {}
    State MyState() const override { return State::FollowPlayer; }
    bool IsAgressiveBehaviour() const override { return true; }
};

TEST_F(Conditions, AnEnemyBarsTheWayOnlyWhileItChasesAlive) {
    world.Types().Add<Chaser>();
    world.Spawn(R"(
- {name: Keeper, components: [Chaser]}
- {name: Stranger}
- {name: Hatch, components: [Interactable: {conditionsToInteractObjects: [.]}, ConditionToInteractEnemyIsNotFollowing: {enemy: Keeper}]}
- {name: Trapdoor, components: [Interactable: {conditionsToInteractObjects: [.]}, ConditionToInteractEnemyIsNotFollowing: {enemy: Stranger}]})");
    auto& keeper = world.On<Chaser>("Keeper");
    const struct {
        bool chasing;
        bool alive;
        bool met;
    } cases[] = {{false, true, true}, {true, true, false}, {true, false, true}, {false, false, true}};
    // Only an enemy that is both chasing and alive bars the way. A dead one that still counts as
    // chasing, the third case, does not.
    for (const auto& [chasing, alive, met] : cases) {
        keeper.chasing = chasing;
        keeper.alive = alive;
        EXPECT_EQ(world.On<IInteractable>("Hatch").MetConditions(), met) << chasing << alive;
    }

    // Stranger has neither of the needed behaviours. The condition then counts as met and reports
    // the setup mistake once.
    EXPECT_TRUE(world.On<IInteractable>("Trapdoor").MetConditions());
    EXPECT_EQ(world.TakeErrors("Enemy without following or killable in condition"), 1);
}

TEST_F(Conditions, EffectsPlayTogetherAndTheRefusalWaitsForTheLongest) {
    world.Spawn(R"(
- name: Lever
  components:
    - Interactable: {conditionsToInteractObjects: [.]}
    - ConditionToInteract: {mandatoryPreviousEventName: Jammed, checkIfNotMet: true}
    - ConditionToInteractMoveEffect: {objectToMoveTransform: ., finalPosition: [0, 1, 9]}
    - ConditionToInteractAchieveEventEffect: {achieveEventName: Tried}
    - ConditionToInteractActiveObjectEffect: {objectToActive: Lamp}
    - ConditionToInteractDieEffect
  children: [{name: Lamp, active: false}])");
    // checkIfNotMet turns the condition round: the lever works until Jammed is achieved and
    // refuses from then on.
    EXPECT_TRUE(Use("Lever").Result());
    events.Achieve("Jammed");
    const int& tried = Count(events.OnAchieve("Tried"));
    const int& deaths = Count(player->OnDeadByAccident);
    const Task<bool> refusal = Use("Lever");
    EXPECT_TRUE(IsActive("Lamp"));
    world.Run(1.9);
    // The lamp is already on, but the refusal lasts as long as its slowest effect and is still
    // pending after 1.9 seconds.
    EXPECT_FALSE(refusal.IsDone());
    EXPECT_FALSE(world.Finish(refusal));
    EXPECT_THAT(PoseOf("Lever").Position(), IsNear({0, 1, 9}));
    world.Finish(Use("Lever"));
    // The lever has refused twice by now, yet the event was raised and the player killed only
    // once.
    EXPECT_EQ(tried, 1);
    EXPECT_EQ(deaths, 1);
}

TEST_F(Conditions, OnlyAnotherItemIsTheWrongOne) {
    world.Spawn(R"(
- {name: Arm, template: test/item, with: {item: test_arm}, position: [3, 1, 0]}
- {name: Handle, template: test/item, with: {item: test_grip}, position: [4, 1, 0]}
- name: Socket
  components:
    - Interactable: {conditionsToInteractObjects: [.]}
    - ItemConditionToInteractTextFeedback:
        {conditionItem: test_arm, responseTextWithoutItem: kit_door, responseTextWithWrongItem: kit_chest})");
    Use("Socket");
    // Door is the text for no item and Chest the one for a wrong item. Empty hands give Door and
    // the test_grip gives Chest.
    EXPECT_EQ(LastMessage(), "Door");
    Take("Handle");
    Use("Socket");
    EXPECT_EQ(LastMessage(), "Chest");
    Take("Arm");
    Use("Socket");
    // Holding the required item must not count as wrong: the message changes from Chest back to
    // Door.
    EXPECT_EQ(LastMessage(), "Door");
}

TEST_F(Variants, ACompositeHandsOverToItsFallbackOrItsFollowUp) {
    world.Spawn(R"(
- name: Panel
  components:
    - InteractableMultiple:
        disableOnInteract: true
        interactableConditions: [{interactable: Slot, mandatoryEventToInteract: CardHeld}]
        interactableEventAfterInteraction: {interactable: After, mandatoryEventToInteract: Powered}
        interactableEventIfNotInteraction: {interactable: Otherwise}
  children:
    - {name: Slot, components: [Interactable]}
    - {name: After, components: [Interactable]}
    - {name: Otherwise, components: [Interactable]})");
    const int& slot = Count(world.On<IInteractable>("Slot").OnInteract);
    const int& after = Count(world.On<IInteractable>("After").OnInteract);
    const int& otherwise = Count(world.On<IInteractable>("Otherwise").OnInteract);
    // CardHeld is missing, so Slot is passed over and the fallback runs instead.
    EXPECT_TRUE(Use("Panel").Result());
    events.Achieve("CardHeld");
    // Slot now runs, but its follow-up still lacks Powered, so the whole reports false. The panel
    // has switched itself off all the same.
    EXPECT_FALSE(Use("Panel").Result());
    EXPECT_FALSE(world.On<IInteractable>("Panel").Enabled());
    events.Achieve("Powered");
    EXPECT_TRUE(Use("Panel").Result());
    // Slot ran in the second and third use, After only in the third and Otherwise only in the
    // first. The third use took effect although the panel was already disabled.
    EXPECT_EQ(std::tuple(slot, after, otherwise), std::tuple(2, 1, 1));
}

TEST_F(Variants, AHoldStartsOverWhenTheCrosshairLeavesAndHitsAreCounted) {
    world.Spawn(R"(
- {name: Winch, components: [InteractableHoldTime: {holdingTime: 2}]}
- {name: Boards, components: [InteractableSeveralHits]})");
    auto& winch = world.On<IInteractable>("Winch");
    const Image& ring = *world.Resolve<ICanvasRoot>().HoldingInteractionImage();
    const int& wound = Count(winch.OnInteract);
    Use("Winch");
    world.Run(1);
    // One of the two required seconds has passed, so the ring is half full.
    EXPECT_NEAR(ring.FillAmount(), 0.5f, 0.02f);
    winch.StopInteraction();
    Use("Winch");
    world.Run(1.5);
    // Had the first second been kept, 2.5 seconds would have completed the hold. It starts from
    // zero, and only the further 0.6 takes it past two.
    EXPECT_EQ(wound, 0);
    world.Run(0.6);
    EXPECT_EQ(wound, 1);
    EXPECT_EQ(ring.FillAmount(), 0);

    const int& broken = Count(world.On<IInteractable>("Boards").OnInteract);
    for (int hit = 1; hit <= 6; ++hit) {
        Use("Boards");
        // Integer division gives 0, 0, 1, 1, 1, 2 for the six hits: every third hit raises the
        // event, and the count then starts again.
        EXPECT_EQ(broken, hit / 3);
    }
}

TEST_F(Variants, ACodeLockRespondsOnceToTheRightCodeOnly) {
    world.Spawn("- {name: Safe, components: [InteractableEnterCode: {passwordID: safe}]}");
    world.Resolve<IPasswordsProvider>().RegisterPassword("safe", "4711");
    const int& opened = Count(world.On<IInteractable>("Safe").OnInteract);
    IEnterCodeView& wheels = *manager->EnterCodeView();
    const Task<bool> cancelled = Use("Safe");
    world.Run(0.5);
    wheels.CancelEnterCode.Raise();
    // Cancelling the entry still ends the interaction with true, but opens nothing; opened is 1
    // only after the right code below.
    EXPECT_TRUE(cancelled.Result());

    const Task<bool> entry = Use("Safe");
    world.Run(0.5);
    // A second use while the lock is waiting returns at once and must not add another listener, or
    // the right code would open it twice.
    EXPECT_TRUE(Use("Safe").IsDone());
    wheels.CodeEntered.Raise("4710");
    // A wrong code leaves the entry open for another try.
    EXPECT_FALSE(entry.IsDone());
    wheels.CodeEntered.Raise("4711");
    world.Run(0.5);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(wheels.Visible());
}

TEST_F(Variants, ACodeLockHearsTheWheelsWhileItsWindowFadesIn) {
    world.Spawn("- {name: Safe, components: [InteractableEnterCode: {passwordID: safe}]}");
    world.Resolve<IPasswordsProvider>().RegisterPassword("safe", "4711");
    const int& opened = Count(world.On<IInteractable>("Safe").OnInteract);
    const Task<bool> entry = Use("Safe");
    world.Run(0.05);
    // The use is still in progress just after it starts. A code raised this early would be lost if
    // the lock began listening only once the window had fully appeared.
    ASSERT_FALSE(entry.IsDone());
    manager->EnterCodeView()->CodeEntered.Raise("4711");
    world.Run(1);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(manager->EnterCodeView()->Visible());
}

TEST_F(Variants, OverlaysEndWithTheirObjectTheRunOrThePlayer) {
    const Camera& camera = *player->PlayerCamera()->Camera();
    // Read before any overlay opens, as the value that each ending has to restore.
    const float walkingFov = camera.FieldOfView();
    const std::function<void(SceneObject&)> endings[] = {
        [](SceneObject& props) { props.Destroy(); },
        [&](SceneObject&) { world.Resolve<IGameRestarter>().EndGame(); },
        [&](SceneObject&) { player->ForceDeath(); },
    };
    for (const auto& end : endings) {
        SceneObject& props = world.Spawn(R"(
- {template: kit/telescope, position: [0, 0, 2], children: [{components: [InteractableEnterCode: {passwordID: safe}]}]})");
        std::vector<Task<>> uses;
        // Starts the telescope and the code lock together, so that a single ending has to close
        // both.
        for (const auto& prop : props.FindAllInChildren<IInteractable>()) uses.emplace_back(prop->Interact({}));
        world.Run(1);
        EXPECT_EQ(camera.FieldOfView(), 12);
        EXPECT_THAT(Eye().Position(), IsNear({0, 1.47f, 2.65f}, 0.02f));
        EXPECT_TRUE(manager->TelescopeView()->Visible() && manager->EnterCodeView()->Visible());

        end(props);
        world.Run(1);
        // Each use has to finish by itself; a task left waiting would show an overlay that closed
        // without releasing its caller.
        EXPECT_TRUE(uses[0].IsDone() && uses[1].IsDone());
        EXPECT_EQ(camera.FieldOfView(), walkingFov);
        EXPECT_FALSE(manager->TelescopeView()->Visible() || manager->EnterCodeView()->Visible());
    }
}

}  // namespace
}  // namespace vorn
