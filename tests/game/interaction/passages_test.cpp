/*
 * Checks that climbs, short animations and teleports move the player and hand control back,
 * including when they are cut short. InControl sums up that state: he can move, look and be
 * caught, and the pause hint shows. The Teleports fixture builds two linked zones and a cover
 * window, then initialises the controller before starting its game. Tests advance time in small
 * steps, because much of what matters is whether something is still running at a given moment.
 */
#include "game/core/interfaces/progress.h"
#include "game/core/views/view.h"
#include "game/enemies/ai/interfaces/zones.h"
#include "game/interaction/interfaces/teleport.h"
#include "game/interaction/props_fixture.h"
#include "game/ui/interfaces/menus.h"

namespace vorn {
namespace {

// Both a window and a transition view, so Covered can read its visibility as an IWindow. Its title
// finishes at once and adds no waiting time.
class Curtain final : public View, public ISceneTransitionView {
public:
    Task<> ShowTitle(std::string, std::string, CancellationToken) override { return {}; }
};

class Passages : public PropsTest {
protected:
    bool InControl() { return player->CanMove() && player->CanLook() && player->CanBeCatched() && Shows("PauseKey"); }
};

class Teleports : public Passages {
protected:
    // Sets up a mission starting at the given location and two zones that lead to each other.
    // Curtain has to be registered before content names it, and Init has to receive the cover and
    // the mission before OnStartGame connects the player's zone detector.
    void Begin(int startLocation) {
        world.Types().Add<Curtain>();
        world.Spawn(fmt::format(R"(
- {{name: Mission, components: [GameProgressServiceOneMission: {{gameProgressItem: {{chapterName: One, startLocation: {}}}}}]}}
- {{name: Cover, components: [Canvas, CanvasGroup, Curtain]}}
- {{name: Well, template: kit/teleport, with: {{zone: Well, to: Works}}, position: [0, 0, 2]}}
- {{template: kit/teleport, with: {{zone: Works, to: Well, location: 4}}, position: [20, 0, 0], rotation: [0, 90, 0]}})",
                                startLocation));
        teleports.Init(world.On<ISceneTransitionView>("Cover"), player, world.On<IGameProgressService>("Mission"));
        teleports.OnStartGame(player->ZoneDetector());
        world.Frames();
    }

    bool Covered() { return world.On<IWindow>("Cover").Visible(); }

    ITeleportZonesController& teleports = world.Resolve<ITeleportZonesController>();
};

TEST_F(Passages, AClimbCarriesHimOverAndStandsHimUp) {
    world.Spawn("- {template: kit/climb_through, position: [0, 0, 1]}");
    world.Run(0.4);
    Press(Key::E, 1);
    EXPECT_FALSE(player->CanBeCatched() || player->CanMove());
    world.Run(3);
    EXPECT_THAT(Position(), IsNear({0, kStandingHeight, 1.85f}, 0.06f));
    EXPECT_TRUE(InControl());
}

TEST_F(Passages, AnAnimationThatIsCutShortGivesEverythingBack) {
    for (const bool destroyed : {false, true}) {
        SceneObject& climb = world.Spawn("- {template: kit/climb_through, position: [0, 0, 1]}");
        const CancellationSource source;
        // Found through the new object and not by name, because the climb from the first,
        // cancelled round is still in the world. The task is dropped, yet the animation runs on
        // until it is cut.
        climb.FindInChildren<IPlayAnimation>()->Play(source.Token());
        world.Run(1.5);
        if (destroyed) {
            climb.Destroy();
        } else {
            source.Cancel();
        }
        world.Run(1);
        EXPECT_TRUE(InControl());
        // He is back where he started, not left halfway across the passage.
        EXPECT_NEAR(Eye().Position().z, 0, 0.05f);
    }
}

TEST_F(Passages, AShortAnimationStillEndsInItsPostureAndShowsTheControls) {
    world.Spawn(R"(
- name: Hop
  components: [BasicTeleportAnimation: {endStandup: true, unblockPlayerMoveOnEnd: true, unblockPlayerLookOnEnd: true}])");
    world.Finish(world.On<IPlayAnimation>("Hop").Play({}));
    world.Run(1);
    EXPECT_TRUE(player->IsStanding());
    EXPECT_TRUE(InControl());
}

TEST_F(Passages, AnAnimationThatIsCutWhileItSettlesStillTakesItsTime) {
    world.Spawn("- {name: Hop, components: [BasicTeleportAnimation: {usePlayerPosition: true}]}");
    const CancellationSource source;
    const Task<> hop = world.On<IPlayAnimation>("Hop").Play(source.Token());
    world.Run(0.05);
    source.Cancel();
    world.Run(0.03);
    // Cancelled at 0.05 seconds but still running at 0.08: the settling is carried through first.
    // By 0.13 the task has ended, and it reports the cancellation.
    EXPECT_FALSE(hop.IsDone());
    world.Run(0.05);
    EXPECT_TRUE(hop.WasCancelled());
    EXPECT_TRUE(InControl());
}

TEST_F(Passages, AClipsEventsMoveAPropAndPutItBack) {
    world.Spawn(R"(
- {name: Shutter, position: [5, 0, 0]}
- name: Climb
  template: kit/climb_through
  overrides:
    Rig:
      components:
        - DummyAnimationMoveAction:
            {bodyToApplyMovement: Shutter, applyMovement: [0, 1, 0], movementDuration: 0.2, startAction: true, endAction: true})");
    const Task<bool> climb = Use("Climb");
    world.Run(1.8);
    // At 1.8 seconds the start event has lifted the shutter by its full unit. The end event moves
    // it back by the time the climb finishes.
    EXPECT_THAT(PoseOf("Shutter").Position(), IsNear({5, 1, 0}));
    world.Finish(climb);
    EXPECT_THAT(PoseOf("Shutter").Position(), IsNear({5, 0, 0}));
}

TEST_F(Teleports, OneCarriesHimToItsPartnerUnderCover) {
    Begin(3);
    Hold(Key::W, 1);
    EXPECT_TRUE(teleports.Teleporting() && Covered());
    world.Run(3);
    // The partner stands at x = 20 turned by 90 degrees, so he comes out 1.3 units in front of it,
    // facing right.
    EXPECT_THAT(Position(), IsNear({21.3f, kStandingHeight, 0}, 0.05f));
    EXPECT_THAT(Eye().Forward(), IsNear(kRight, 0.01f));
    EXPECT_TRUE(InControl() && !Covered());
    EXPECT_EQ(world.Logged("END teleport from zone Initial to zone 4"), 1);
}

TEST_F(Teleports, InTheStartingMissionAPlainZoneDoesNothing) {
    // Differs from the previous test only in the start location, 1 instead of 3, and that alone
    // keeps the zone from acting.
    Begin(1);
    Hold(Key::W, 1);
    EXPECT_FALSE(teleports.Teleporting());
}

TEST_F(Teleports, ALaterRunAddsNoSecondHandler) {
    Begin(3);
    teleports.OnStartGame(player->ZoneDetector());
    world.Spawn("- {template: kit/teleport, with: {to: Nowhere}, position: [0, 0, -2]}");
    Hold(Key::S, 0.6);
    // Begin has already started the game once. A second handler would look for the missing zone
    // too and log the error twice.
    EXPECT_EQ(world.TakeErrors("No hay una zona con ese nombre"), 1);
}

TEST_F(Teleports, AnAbortedOneUncoversTheScreenAndFreesHim) {
    Begin(3);
    const CancellationSource source;
    teleports.OnEnterZone(world.On<ILocationTrigger>("Well"), source.Token());
    world.Run(0.7);
    source.Cancel();
    // At this point the abort is known but the departure is still playing, so the controller has
    // to keep reporting a teleport.
    world.Run(0.2);
    EXPECT_TRUE(teleports.Teleporting()) << "the departure takes its time";
    world.Run(1);
    EXPECT_TRUE(InControl() && !Covered() && !teleports.Teleporting());

    teleports.OnEnterZone(world.On<ILocationTrigger>("Well"), {});
    world.Run(0.7);
    world.Resolve<IGameRestarter>().EndGame();
    // Ending the run uncovers the screen within the call, unlike the cancellation above, which
    // needs time.
    EXPECT_FALSE(Covered() || teleports.Teleporting());
    // The test now shows the cover itself. The abandoned teleport must neither hide it later nor
    // carry the player away to x = 20.
    world.On<IWindow>("Cover").Show(CancellationToken{});
    world.Run(3);
    EXPECT_TRUE(Covered()) << "the way to the menu stays covered";
    EXPECT_NEAR(Position().x, 0, 0.05f);
}

}  // namespace
}  // namespace vorn
