/*
 * Drives the player through simulated keys and mouse and checks the body and the camera that
 * follows from it: walking, crouching, climbing, turning, scripted walks, catches and deaths. The
 * last test covers the detector that decides when he is being chased. Positions are compared after
 * simulated time has run, with tolerances for physics and smoothing. Eye height serves as the sign
 * of posture, about 1.55 standing and 0.7 crouched.
 */
#include "game/core/interfaces/settings.h"
#include "game/enemies/ai/enemy_markers.h"
#include "game/enemies/ai/interfaces/perception.h"
#include "game/player/camera/camera_followers.h"
#include "game/player/player_fixture.h"

namespace vorn {
namespace {

using PlayerBody = PlayerTest;

TEST_F(PlayerBody, WalksNoFasterOnADiagonalAndSoundsHisSteps) {
    EXPECT_TRUE(player->Alive());
    input.PressKey(Key::D);
    Hold(Key::W, 2);
    // Two keys share one speed, so in 2 seconds he covers about 1.41 times his speed along z
    // rather than 2 times.
    EXPECT_NEAR(Position().z, 2 * player->Speed() / std::sqrt(2.0f), 0.1f);
    EXPECT_NEAR(Position().y, kStandingHeight, 0.02f);
    EXPECT_GE(Played("PlayerTileStep"), 4);
}

TEST_F(PlayerBody, CrawlsUnderALowCeilingAndStandsUpOnlyBeyondIt) {
    // The block spans y = 1.1 to 3.1 and z = 1 to 3. Standing, he is stopped before z = 1;
    // crouched, he reaches z = 2, where the block is still overhead and standing up is refused.
    world.Spawn("- {position: [0, 2.1, 2], components: [BoxCollider: {size: [4, 2, 2]}]}");
    Hold(Key::W, 1);
    EXPECT_LT(Position().z, 1);

    Press(Key::C);
    Hold(Key::W, 0.9);
    EXPECT_THAT(Position(), IsNear({0, kCrouchedHeight, 2}, 0.1f));
    EXPECT_NEAR(Eye().Position().y, 0.7f, 0.03f);
    EXPECT_GT(Played("PlayerNormalCrawl"), 0);
    Press(Key::C);
    EXPECT_FALSE(player->IsStanding());
    EXPECT_TRUE(Shows("StandKey"));

    Hold(Key::W, 1.2);
    Press(Key::C);
    EXPECT_TRUE(player->IsStanding());
    EXPECT_NEAR(Eye().Position().y, 1.55f, 0.03f);
}

TEST_F(PlayerBody, WhatIsJustAboveACrouchedPlayerKeepsHimDown) {
    struct Case {
        float above;
        std::string_view layer;
        bool trigger;
        bool canStandUp;
    };
    // Each slab is 0.02 thick and its centre is raised by 0.01, so its underside lies exactly
    // "above" over the player's centre. The rows show two reaches: at 1.42 the Default layer still
    // blocks but HUD no longer does, while at 1 even HUD and a trigger block.
    const Case cases[] = {
        {1, "HUD", false, false},    {1, "Triggers", true, false},   {1.42f, "Default", false, false},
        {1.42f, "HUD", false, true}, {1.5f, "Default", false, true},
    };
    world.Finish(player->BendDown({}));
    world.Run(0.5);
    const Vec3 centre = Position();
    for (const Case& test : cases) {
        SceneObject& ceiling = world.Spawn(fmt::format(
            "- {{layer: {}, position: [0, {}, 0], components: [BoxCollider: {{size: [0.6, 0.02, 0.6], trigger: {}}}]}}",
            test.layer, centre.y + test.above + 0.01f, test.trigger));
        world.Frames();
        EXPECT_EQ(player->CanStandup(), test.canStandUp) << test.above << " " << test.layer;
        // The slab has to be gone before the next row, or it would keep him down there as well.
        ceiling.Destroy();
        world.Frames();
    }
}

TEST_F(PlayerBody, ClimbsALadderAndStepsOffAtItsTop) {
    // The block's top is at y = 3 and its face at z = 1. The climbing volume stands before that
    // face and reaches y = 3.2, a little over the edge, and the Top marker gives him something
    // high to look at.
    world.Spawn(R"(
- {position: [0, 1.5, 6], components: [BoxCollider: {size: [4, 3, 10]}]}
- {position: [0, 1.6, 0.8], tag: Climb, layer: Triggers, components: [BoxCollider: {size: [1, 3.2, 0.4], trigger: true}]}
- {name: Top, position: [0, 5, 2]}
)");
    AimAt("Top");
    Hold(Key::W, 3);
    EXPECT_NEAR(Position().y, 3 + kStandingHeight, 0.03f);
    EXPECT_FALSE(player.As<IClimber>()->Climbing());
    EXPECT_GT(Played("PlayerClimbStep"), 1);
}

TEST_F(PlayerBody, TheMouseTurnsHimWithinTheLimitsAndCanBeInverted) {
    // Here 648 units turn him by 90 degrees. The 5000 upwards is far past the limit, so the pitch
    // stops at 280, which is 80 degrees above level; inverted, the same movement ends at 80 below.
    input.MoveMouseBy({648, 5000});
    world.Run(1);
    EXPECT_THAT(Eye().Euler(), IsNear({280, 90, 0}, 0.1f));
    Hold(Key::W, 0.5);
    EXPECT_GT(Position().x, 1);

    world.Resolve<ISettings>().SetInvertY(true);
    input.MoveMouseBy({0, 5000});
    world.Run(1);
    EXPECT_NEAR(Eye().Euler().x, 80, 0.1f);
}

TEST_F(PlayerBody, AViewThatWasFreedLookingUpStaysUp) {
    // An angle of 350 means ten degrees up. Taken as a plain number it would exceed the limit of
    // 80 and throw the view down once the mouse moves.
    player->PlayerCamera()->SetCameraRotation({350, 0, 0});
    player->PlayerCamera()->Free();
    input.MoveMouseBy({5, 0});
    world.Run(1);
    EXPECT_NEAR(Eye().Euler().x, 350, 0.1f);
}

TEST_F(PlayerBody, CannotBeCaughtOnAScriptedWalkEvenIfItIsCancelled) {
    const Ref<Transform> goal = world.Spawn("- {position: [2, 0.87, 0], rotation: [0, 90, 0]}").GetTransform();
    world.Finish(player->MoveTo({goal}, {}));
    EXPECT_THAT(Position(), IsNear(goal->Position(), 0.02f));
    EXPECT_NEAR(Eye().Euler().y, 90, 0.1f);

    const CancellationSource source;
    const Task<> walk = player->MoveTo({world.Object("Start").GetTransform()}, source.Token());
    EXPECT_FALSE(player->CanBeCatched());
    source.Cancel();
    // A cancelled walk completes as a success, and he can be caught again at once, without another
    // frame.
    EXPECT_TRUE(walk.Succeeded());
    EXPECT_TRUE(player->CanBeCatched());
}

TEST_F(PlayerBody, ACatchHoldsTheCameraUnlessHeIsFreedOnTheWay) {
    const Ref<Transform> grip = world.Spawn("- {position: [1, 2, 1], rotation: [0, 180, 0]}").GetTransform();
    player->Catch(grip, {0, 0.1f, 0});
    world.Run(0.5);
    EXPECT_THAT(Eye().Position(), IsNear({1, 2.1f, 1}));
    EXPECT_THAT(Eye().Forward(), IsNear(-kForward));
    player->Free();

    player->Catch(grip, {});
    world.Frames();
    // He is freed while the camera is still on its way to the grip. The half second that follows
    // would reveal a camera that attached itself late.
    player->Free();
    world.Run(0.5);
    EXPECT_FALSE(player->PlayerCamera()->CameraMovement()->FollowSmooth()->Attached());
    EXPECT_THAT(Eye().Position(), IsNear({0, 1.55f, 0}, 0.02f));
}

TEST_F(PlayerBody, TopplesAtEachDeathAndIsWholeTheNextDay) {
    // The second round shows that a day's reset leaves the body and the camera able to topple
    // again.
    for (int day = 0; day < 2; ++day) {
        player->ForceDeath();
        world.Run(3);
        EXPECT_FALSE(player->Alive());
        EXPECT_THAT(Eye().Position().y, testing::AllOf(testing::Gt(0), testing::Lt(0.6f)));

        EndDay();
        BeginDay();
        EXPECT_TRUE(player->Alive());
        EXPECT_THAT(Eye().Position(), IsNear({0, 1.55f, 0}, 0.02f));
        EXPECT_THAT(world.Object("CorpseHead").GetTransform().Position(), IsNear({0, 1.55f, 0}, 0.02f));
    }
}

/// A sight that the test operates.
class Stare final : public Component, public IEnemySeeTarget {
public:
    bool SeeTarget() const override { return true; }
    Ref<Transform> OriginPoint() const override { return GetTransform(); }
    void BeginAbility() override { OnTargetSeen.Raise(); }
    void StopAbility() override {}
};

TEST_F(PlayerBody, AChaseNeedsAMarkedEnemyInViewAndCountsDownOnce) {
    world.Types().Add<Stare>();
    const std::vector<Ref<SceneObject>> enemies{
        world.Spawn("- {name: Ahead, position: [0, 1, 5], components: [Stare, PlayChaseMusicAbility]}"),
        world.Spawn("- {name: Harmless, position: [0, 1, -5], components: [Stare]}")};
    auto& detector = world.Resolve<IPlayerChaseDetector>();
    bool chased = false;
    const Connection start = detector.OnStartChase.Connect(nullptr, [&] { chased = true; });
    const Connection end = detector.OnEndChase.Connect(nullptr, [&] { chased = false; });
    detector.Initialize(enemies, {});

    AimAt("Harmless");
    // Facing Harmless, he has the marked enemy behind him and an unmarked one in view. Both report
    // a sighting, and neither is enough to start a chase.
    for (const Ref<SceneObject>& enemy : enemies) enemy->Require<Stare>().BeginAbility();
    EXPECT_FALSE(chased);

    AimAt("Ahead");
    world.On<Stare>("Ahead").BeginAbility();
    detector.StopChase();
    // The sighting after the stop is not followed by another stop, yet the chase still ends
    // between 9 and 10.3 seconds later.
    world.On<Stare>("Ahead").BeginAbility();
    world.Run(9);
    EXPECT_TRUE(chased);
    world.Run(1.3);
    EXPECT_FALSE(chased);
    EXPECT_GE(Played("TenseHit"), 1);
}

}  // namespace
}  // namespace vorn
