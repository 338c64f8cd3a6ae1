/*
 * Drives the player into and out of hiding places with simulated keys, then checks visibility,
 * posture, eye position, movement and the input hints. The wardrobe, the chest and the bare
 * trigger hide him when he walks in, while the beds react to G. OpenAndWalkIn and OpenAndWalkOut
 * hold the shared route for the pieces with a Lid, so a test only adds what differs while he is
 * inside. The remaining tests end a run during a stay and check that neither the player nor the
 * place stays occupied.
 */
#include "game/core/interfaces/settings.h"
#include "game/enemies/ai/interfaces/perception.h"
#include "game/interaction/hiding/hide_on_enter_place.h"
#include "game/interaction/props_fixture.h"

namespace vorn {
namespace {

class Hiding : public PropsTest {
protected:
    bool Visible() const { return player->TargetBehaviour()->IsVisible(); }
    void SetUp() override { world.Resolve<ISettings>().SetDifficultyMode(DifficultyMode::Medium); }

    // Places the piece two units ahead, turned to face the player, and finishes opening the Lid
    // before he walks. The extra 1.5 seconds let the piece close behind him, because callers check
    // at once that the Lid is shut. Doubled braces come out of fmt::format as single ones.
    void OpenAndWalkIn(std::string_view piece) {
        world.Spawn(fmt::format("- {{template: {}, position: [0, 0, 2], rotation: [0, 180, 0]}}", piece));
        world.Finish(Use("Lid"));
        Hold(Key::W, 1);
        world.Run(1.5);
    }

    void OpenAndWalkOut() {
        Press(Key::E, 1);
        EXPECT_TRUE(Visible());
        Hold(Key::W, 1.2);
        EXPECT_LT(Position().z, 1.2f);
        EXPECT_TRUE(world.On<IInteractable>("Lid").Enabled());
    }
};

TEST_F(Hiding, AWardrobeShutsHimInUntilHeOpensIt) {
    OpenAndWalkIn("kit/wardrobe");
    EXPECT_FALSE(Visible() || player->CanMove() || world.On<IOpenClose>("Lid").IsOpen());
    EXPECT_THAT(Eye().Forward(), IsNear(-kForward, 0.01f));
    OpenAndWalkOut();
}

TEST_F(Hiding, AChestMakesHimCrouch) {
    OpenAndWalkIn("kit/hiding_chest");
    EXPECT_FALSE(Visible() || player->IsStanding());
    EXPECT_NEAR(Eye().Position().y, 0.71f, 0.04f);
    OpenAndWalkOut();
}

TEST_F(Hiding, WalkingOutOfAnOpenSpotEndsTheHidingAndItWorksAgain) {
    world.Spawn(R"(
- name: Nook
  position: [0, 1, 2]
  components:
    - BoxCollider: {trigger: true}
    - HideOnEnterPlace: {hiddenTransforms: [.], playerCanMoveHidden: true, reverbEffect: true})");
    // The second visit shows that leaving has fully reset the trigger. Bending down is offered
    // again only once he is outside.
    for (int visit = 0; visit < 2; ++visit) {
        Hold(Key::W, 0.7);
        world.Run(1);
        EXPECT_FALSE(Visible() || Scheme().BendDownInputView()->Visible());
        Hold(Key::S, 0.6);
        EXPECT_TRUE(Visible() && Scheme().BendDownInputView()->Visible());
        EXPECT_FALSE(world.On<HideOnEnterPlace>("Nook").Hidden());
    }
}

TEST_F(Hiding, TheEndOfTheRunEndsTheStay) {
    OpenAndWalkIn("kit/wardrobe");
    // No frame runs between EndGame and the checks, so the stay has to end within that call.
    world.Resolve<IGameRestarter>().EndGame();
    EXPECT_FALSE(world.On<HideOnEnterPlace>("Spot").Hidden());
    EXPECT_TRUE(Visible());
}

TEST_F(Hiding, OnlyTheBedThatHeStandsAtAnswersTheButtons) {
    EndDay();
    world.Spawn(R"(
- {template: kit/hiding_bed, position: [9, 0, 0]}
- {template: kit/hiding_bed, position: [0, 0, 1.2], rotation: [0, 180, 0]}
- {template: kit/hiding_bed, position: [-9, 0, 0]})");
    BeginDay();
    world.Run(0.5);
    Press(Key::G, 2);
    // Only the middle bed lies at x = 0. Had either bed at x = 9 or -9 answered G, the eye would
    // be there instead.
    EXPECT_THAT(Eye().Position(), IsNear({0, 0.25f, 1.2f}, 0.05f));
    EXPECT_FALSE(player->CanMove());
    Press(Key::G, 2);
    EXPECT_THAT(Position(), IsNear({0, kStandingHeight, 0.1f}, 0.05f));
    EXPECT_TRUE(player->CanMove() && player->CanLook() && Scheme().HidingPlaceInputView()->Visible());
}

TEST_F(Hiding, ARunThatEndsUnderABedLeavesItFreeForTheNext) {
    EndDay();
    world.Spawn("- {template: kit/hiding_bed, position: [0, 0, 1.2], rotation: [0, 180, 0]}");
    BeginDay();
    world.Run(0.5);
    Press(Key::G, 2);
    ASSERT_FALSE(player->CanMove());

    // The run ends while he still lies under the bed. The G presses below then prove that the same
    // bed can be entered and left again.
    EndDay();
    world.Resolve<IGameRestarter>().EndGame();
    BeginDay();
    world.Run(0.5);
    EXPECT_TRUE(player->CanMove() && player->CanLook());
    EXPECT_FALSE(Scheme().ExitHidingPlaceInputView()->Visible());
    Press(Key::G, 2);
    EXPECT_THAT(Eye().Position(), IsNear({0, 0.25f, 1.2f}, 0.05f));
    Press(Key::G, 2);
    EXPECT_TRUE(player->CanMove() && Scheme().HidingPlaceInputView()->Visible());
}

}  // namespace
}  // namespace vorn
