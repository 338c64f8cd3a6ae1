/*
 * Runs the tutorial sequence from start to end, and breaks it off at different moments. The
 * fixture starts a day and places the objects that the sequence locks, teaches or switches on.
 * Begin returns the running task, the helpers feed it the expected input, and the tests check the
 * task's result together with the state of the room. The result is true once the end event has
 * been achieved and false when the sequence is cut off without it.
 */
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/label.h"
#include "game/player/interfaces/preview.h"
#include "game/story/interfaces/puzzles.h"
#include "game/story/story_world.h"

namespace vorn {
namespace {

using testing::Contains;
using testing::Not;

// Appears only after a complete run, so its presence and its absence are both checked.
constexpr auto kClosingMessage = "You are out. Now keep quiet.";

class Tutorials : public testing::Test {
protected:
    Tutorials() {
        world.StartDay();
        world.Place(R"(
- name: Spike
  position: [6, 1, 0]
  components: [BoxCollider, Selectable: {itemName: valve}, Interactable, AddInteractableHUD]
- {name: Grating, position: [8, 1, 0], components: [BoxCollider, Selectable: {itemName: card_locker}, Interactable]}
- {name: Chest, position: [10, 1, 0], components: [BoxCollider, Selectable]}
- {name: Arrow, active: false}
- {name: Note, active: false, components: [Selectable, Interactable: {enabledItem: false}]}
- name: Tutorial
  template: tutorial/sequence
  with:
    endEvent: Escaped
    locked: [Spike, Grating]
    use:
      - {Interactable: Spike, Selectable: Spike, TutorialItemName: tutorial_use_this, TutorialHudText: tutorial_take_this}
      - {Interactable: Grating, Selectable: Grating, TutorialItemName: tutorial_use_this}
  components: [Tutorial: {selectablesToDisable: [Chest], objectsToActive: [Arrow]}]
  overrides:
    UseStep: {components: [InteractablesTutorial: {selectableHuds: [{Selectable: Note}]}]}
)");
    }

    ITutorial& Tutorial() { return world.On<ITutorial>("Tutorial"); }
    Task<bool> Begin() { return Tutorial().PlayGameSequence({}); }

    void Look() {
        // After this second the look overlay is up, so the mouse movement counts towards the look
        // step.
        world.Run(1);
        world.Get<Input>().MoveMouseBy({40, 0});
        world.Frames(2);
    }

    void LearnTheControls() {
        Look();
        // Each prompt must be the newest message before its key is pressed, so a skipped or
        // swapped step fails here. Crouching and standing up use the same key.
        for (const auto& [prompt, key] :
             {std::pair{"Take a few steps", Key::W}, {"Crouch", Key::C}, {"stand up", Key::C}}) {
            world.Run(0.5);
            EXPECT_THAT(world.hud.message.messages.back(), testing::HasSubstr(prompt));
            world.Press(key);
        }
    }

    std::string SpikePrompt() {
        // Spike is the only object placed here with AddInteractableHUD, so its prompt is the
        // first. `at` throws if there is none.
        return world.Resolve<IItemsInteractorPreview>().AllInteractableHuds().at(0)->Hud()->TextLabel()->Text();
    }

    // Spike and Grating are listed under `locked`, Chest under `selectablesToDisable`. Arrow works
    // the other way round: it is active just while the room is locked.
    void ExpectRoomLocked(bool locked) {
        EXPECT_EQ(world.On<IInteractable>("Spike").Enabled(), !locked);
        EXPECT_EQ(world.On<IInteractable>("Grating").Enabled(), !locked);
        EXPECT_EQ(world.On<Collider>("Chest").IsLive(), !locked);
        EXPECT_EQ(world.IsActive("Arrow"), locked);
    }

    StoryWorld world;
};

TEST_F(Tutorials, TeachesEachControlThenEachObjectAndWaitsForTheEndEvent) {
    const Task<bool> sequence = Begin();
    world.Run(1);
    ExpectRoomLocked(true);
    EXPECT_TRUE(world.hud.lookOverlay.Visible());

    LearnTheControls();
    EXPECT_FALSE(world.hud.lookOverlay.Visible());
    // Note starts inactive and disabled; the use step's `selectableHuds` entry switches both on
    // for as long as the step lasts.
    EXPECT_TRUE(world.IsActive("Note") && world.On<IInteractable>("Note").Enabled());
    EXPECT_EQ(SpikePrompt(), "Take this");
    // During its turn an object carries the tutorial's name instead of its own, which comes back
    // below as "Valve".
    EXPECT_EQ(world.On<ISelectable>("Spike").LocalizedName(), "Use it here");
    EXPECT_FALSE(world.Use("Grating")) << "not its turn yet";
    world.UseByHand("Spike");
    EXPECT_EQ(SpikePrompt(), "");
    world.UseByHand("Grating");
    EXPECT_EQ(world.On<ISelectable>("Spike").LocalizedName(), "Valve");
    EXPECT_FALSE(world.IsActive("Note"));
    // Both objects have been used, yet the task still waits for the end event.
    EXPECT_FALSE(sequence.IsDone());

    world.Events().Achieve("Escaped");
    EXPECT_TRUE(world.Finish(sequence, 0.1));
    EXPECT_EQ(world.hud.message.messages.back(), kClosingMessage);
    ExpectRoomLocked(false);

    world.Run(0.5);
    EXPECT_TRUE(world.Player().IsStanding());
    world.Press(Key::C);
    world.Run(0.5);
    EXPECT_FALSE(world.Player().IsStanding()) << "the controls that were taught stay";
}

TEST_F(Tutorials, AnEarlyEndEventLetsTheStepsGoOnAndOutlastsAQuit) {
    const Task<bool> sequence = Begin();
    // The event is achieved before the first step. It must not cut the lessons short, but it must
    // be remembered.
    world.Events().Achieve("Escaped");
    LearnTheControls();
    EXPECT_FALSE(sequence.IsDone());

    Tutorial().QuitTutorial();
    // Quitting gives true here because the event had already been achieved; the next test quits
    // without it and gets false.
    EXPECT_TRUE(world.Finish(sequence, 0.1));
    // Spike's turn had begun, so quitting has to put its own name back.
    EXPECT_EQ(world.On<ISelectable>("Spike").LocalizedName(), "Valve");
    EXPECT_EQ(world.On<ISelectable>("Grating").LocalizedName(), "") << "its turn never came";
}

TEST_F(Tutorials, AQuitOrADeathEndsItAtAnyMomentAndItCanBeRunAgain) {
    // Two endings come through the player and one through the tutorial itself.
    const std::vector<std::function<void()>> endings{
        [&] { world.Player().JumpScare({0, 0, 1}, {}); },
        [&] { world.Player().ForceDeath(); },
        [&] { Tutorial().QuitTutorial(); },
    };
    for (const bool inTheFirstWait : {false, true}) {
        for (const auto& end : endings) {
            const Task<bool> sequence = Begin();
            if (!inTheFirstWait) Look();
            // With 0 the ending strikes before any time has passed; otherwise the look step is
            // done and the next one has had a second to begin.
            world.Run(inTheFirstWait ? 0 : 1);
            const std::size_t messagesBefore = world.hud.message.messages.size();
            end();
            EXPECT_FALSE(world.Finish(sequence, 1));
            EXPECT_EQ(world.hud.message.messages.size(), messagesBefore) << "no further step starts";
            ExpectRoomLocked(false);
            // Brings the player back after a scare or death, so all six rounds can use the same
            // tutorial.
            world.StartDay();
        }
    }
    // The list is never cleared, so this covers all the rounds at once.
    EXPECT_THAT(world.hud.message.messages, Not(Contains(kClosingMessage)));
}

TEST_F(Tutorials, AStepCanBeFinishedWithAnotherControlScheme) {
    Begin();
    world.Run(1);
    // The key comes after the look step has begun, so the step has to accept input it did not
    // start with.
    world.Press(Key::F1);
    world.Run(1);
    Input& input = world.Get<Input>();
    input.BeginTouch(1, {800, 400});
    world.Frames(2);
    // A drag of 60 to the right takes the place of the mouse movement in Look.
    input.MoveTouch(1, {860, 400});
    world.Frames(2);
    EXPECT_FALSE(world.hud.lookOverlay.Visible());
}

TEST_F(Tutorials, TheLookOverlayGoesWithTheLevel) {
    Begin();
    world.Run(1);
    ASSERT_TRUE(world.hud.lookOverlay.Visible());
    // The tutorial is destroyed in the middle of its look step, so nothing finishes or quits it;
    // the overlay must still go.
    world.Object("Tutorial").Destroy();
    world.Frames();
    EXPECT_FALSE(world.hud.lookOverlay.Visible());
}

}  // namespace
}  // namespace vorn
