/*
 * Knocks enemies down, kills, cures, blinds, hides and stops them, and checks in what state they
 * come back. A test builds a level from scene text, usually starts a day, and then acts on the
 * enemy named Vorn through its interfaces while world steps simulated time. The animator's flows
 * begin with the call and run on even when their Task is dropped; a test keeps the Task where it
 * has to wait for the end or read the result. Many checks sit just before and just after the
 * moment when a flow is due to end, so the durations in a test depend on one another.
 */
#include "game/core/interfaces/scenes.h"
#include "game/enemies/ai/death/rag_doll_ability.h"
#include "game/enemies/keeper_level.h"
#include "game/story/interfaces/cutscenes.h"

namespace vorn {
namespace {

class EnemyLives : public KeeperLevel {
protected:
    IEnemyAnimator& Driver() { return Vorn<IEnemyAnimator>(); }
    ClipRef Clip(std::string_view name) { return world.Assets().Find<AnimationClip>(name); }
    // Reads the height of the animated head instead of a state flag, so an enemy that counts as
    // alive but still lies on the floor fails.
    bool IsUpright() { return PositionOf("Vorn/Head").y > 1.4f; }
};

TEST_F(EnemyLives, ATimedDeathLastsItsTimeAtAnyFrameRateAndNotThroughAPause) {
    Build();
    StartDay();
    for (const double rate : {30, 60}) {
        world.SetFrameRate(rate);
        Driver().GetDeadlyShot(true, 4);
        // Only scaled time may count: 2 s before the pause and 1.8 s after it make 3.8 of the 4
        // seconds, so he is still dead. The 0.4 s that follow reach 4.2 and he is up. If the 5 s
        // at scale 0 counted, he would already be alive at the first check.
        world.Run(2);
        world.GetClock().SetTimeScale(0);
        world.Run(5);
        world.GetClock().SetTimeScale(1);
        world.Run(1.8);
        EXPECT_FALSE(Vorn<IKillable>().IsAlive());
        // The lower bound catches a body that has sunk through the floor, the upper one a body
        // that has not fallen.
        EXPECT_THAT(PositionOf("Vorn/Head").y, testing::AllOf(testing::Gt(0), testing::Lt(0.7f)));
        world.Run(0.4);
        EXPECT_TRUE(Vorn<IKillable>().IsAlive());
        EXPECT_TRUE(Walks());
        EXPECT_TRUE(IsUpright());
    }
    MakeNoise(PositionOf() + kRight * 3.0f);
    EXPECT_EQ(StateOf(), State::GoToCheckLocation) << "he came back deaf";
}

TEST_F(EnemyLives, EveryKindOfHitHoldsItsPoseAndEndsInAWalk) {
    Build();
    StartDay();
    // The hits are stored as functions because a flow starts when it is called; a list of tasks
    // would knock him down three times at once.
    const std::pair<std::function<Task<>()>, std::string_view> hits[] = {
        {[&] { return Driver().GetHit("dizzy", false, 2); }, "Dizzy"},
        {[&] { return Driver().GetDeadlyShot("trapped", false, 2); }, "Trapped"},
        {[&] { return Driver().GetDeadlyShot(Clip("HumanoidFall"), Clip("HumanoidRise"), false, 2); }, "HumanoidFall"}};
    for (const auto& [hit, pose] : hits) {
        const Task<> down = hit();
        // Looking for a walk in vain uses up 1.8 of the 2 seconds, so the pose is then read close
        // to the end of the hit, where one that was let go too early would show.
        EXPECT_FALSE(Walks("Vorn", 1.8));
        EXPECT_EQ(Pose(), pose);
        world.Finish(down);
        EXPECT_TRUE(Walks());
        EXPECT_EQ(Pose(), "Walk");
    }
}

TEST_F(EnemyLives, AKnockedOutKeeperCannotKill) {
    Build();
    StartDay();
    MakeNoise({3, 0, 0});
    ASSERT_TRUE(world.RunUntil([&] { return Vorn<IEnemyWalker>().Speed() == 0; }));
    Driver().GetHit("dizzy", false, 10);
    PutPlayerAt(PositionOf() + kRight * 0.8f);
    Vorn<IAI>().GoBlind();
    // The catcher is begun by hand with the player 0.8 m away, so that the stun is what holds back
    // the kill. After 9 of its 10 seconds the player still lives, and the 5 s that follow must
    // bring the death.
    Vorn<IEnemyPlayerCatcher>().BeginAbility();
    world.Run(9);
    EXPECT_TRUE(Player().Alive());
    EXPECT_TRUE(world.RunUntil([&] { return !Player().Alive(); }, 5));
}

TEST_F(EnemyLives, AStoppedEnemyRevivesButStaysOffAndBeginsTheNextDayOnItsFeet) {
    Build("- {name: Vorn, template: test/keeper}\n- {name: Gull, template: test/minion}", "Vorn, Gull");
    StartDay();
    // Both are put down for 60 s and the day ends after 2, so being alive again at that point
    // comes from the stop and not from their time running out.
    Driver().GetDeadlyShot(Clip("HumanoidFall"), Clip("HumanoidRise"), false, 60);
    world.On<IEnemyAnimator>("Gull").GetHit("dizzy", false, 60);
    world.Run(2);
    Player().ForceDeath();
    world.Frames();
    EXPECT_EQ(daysEnded, 1);
    EXPECT_TRUE(Vorn<IKillable>().IsAlive());
    EXPECT_FALSE(world.On<Animator>("Gull").GetBool("dizzy"));
    PutPlayerAt(kOutOfSight);
    EXPECT_FALSE(Walks());
    EXPECT_FALSE(Vorn<IEnemySeeTarget>().SeeTarget());

    StartDay();
    // Two frames are too short to play a rise, so he must begin the day already standing.
    world.Frames(2);
    EXPECT_TRUE(IsUpright());
    EXPECT_TRUE(Walks());
}

TEST_F(EnemyLives, ADisableThatEndsAfterAStopRestartsNothing) {
    Build("- {name: Vorn, template: test/minion}");
    StartDay();
    // The second runs out after the stop, and its end is the moment that could wrongly set him
    // walking again.
    const Task<> disable = Driver().DisableTemp(1, {});
    Starter().StopEnemies();
    world.Finish(disable);
    EXPECT_FALSE(Walks());
}

TEST_F(EnemyLives, CancelledFlowsClearTheirFlags) {
    Build("- {name: Vorn, template: test/minion}");
    StartDay();
    const CancellationSource day;
    Driver().SeePlayerReaction(day.Token());
    // A custom animation answers false while the sight reaction is running. The same call answers
    // true after the cancel, which shows that neither the reaction nor the disable left its flag
    // set.
    EXPECT_FALSE(world.Finish(Driver().PlayCustomAnimation({Clip("HumanoidSit")}, false)));
    Driver().DisableTemp(day.Token());
    day.Cancel();
    world.Frames(2);
    EXPECT_TRUE(world.Finish(Driver().PlayCustomAnimation({Clip("HumanoidSit")}, false)));
    StartDay();
    EXPECT_TRUE(Walks());
}

TEST_F(EnemyLives, ASightReactionEndsACustomAnimationBeforeItsNextClip) {
    Build();
    StartDay();
    const std::vector<ClipRef> clips(3, Clip("HumanoidSit"));
    const Task<bool> custom = Driver().PlayCustomAnimation(clips, true, 2);
    // At 2 s a clip, 3.5 s is inside the second clip. The reaction lets that one end at 4 s and
    // stops the third, so the task is done at 4.1 s, with false as its result.
    world.Run(3.5);
    Driver().SeePlayerReaction({});
    world.Run(0.6);
    EXPECT_TRUE(custom.IsDone());
    EXPECT_FALSE(world.Finish(custom));
}

TEST_F(EnemyLives, ADownedEnemyCanBeBlindedOrCalledAndGoesOnSoWhenItIsUp) {
    Build(R"(- {name: Vorn, template: test/keeper}
- {name: Gull, template: test/minion, position: [8, 0, 0]})",
          "Vorn, Gull");
    StartDay();
    MakeNoise(PositionOf() + kRight * 3.0f);
    ASSERT_EQ(StateOf(), State::GoToCheckLocation);
    Driver().GetHit("dizzy", false, 3);
    world.On<IEnemyAnimator>("Gull").GetHit("dizzy", false, 3);
    world.Run(0.5);

    // Orders given to a downed enemy change its state at once, while its body waits. After 0.5 and
    // 2 more seconds of the 3, Gull is still at its place although it has been called to the other
    // side.
    Vorn<IAI>().GoBlind();
    world.On<IEnclosableEnemy>("Gull").CallToPosition({-8, 0, 0});
    EXPECT_EQ(StateOf(), State::Patrol);
    EXPECT_EQ(StateOf("Gull"), State::AggressiveGoToCheckLocation);
    world.Run(2);
    EXPECT_THAT(PositionOf("Gull"), IsNear({8, 0, 0}, 0.5f)) << "it is still down";

    EXPECT_TRUE(Walks("Gull", 10));
    EXPECT_EQ(StateOf(), State::Patrol);
}

TEST_F(EnemyLives, AnEnemyDeadForGoodReturnsWithTheNextDay) {
    Build();
    StartDay();
    Driver().GetPoisoned();
    Vorn<IRagdoll>().EnableRagdoll();
    EXPECT_FALSE(Walks());
    Starter().StopEnemies();
    StartDay();
    EXPECT_TRUE(Walks());
    EXPECT_TRUE(IsUpright());
    // A kinematic bone follows the animation and not physics, so this tells that the ragdoll was
    // really switched off.
    EXPECT_TRUE(Vorn<RagDollAbility>().Bones().back()->Kinematic());
}

TEST_F(EnemyLives, ACuredEnemyIsReplacedByAWandererAndNeverComesBack) {
    Build("- {name: Vorn, template: test/minion}");
    StartDay();
    Driver().GetHit("dizzy", false, 2);
    Vorn<IEnemyCurable>().Cure();
    world.Run(1);
    EXPECT_THAT(PositionOf("wanderer"), IsNear(PositionOf(), 0.2f));
    EXPECT_TRUE(Walks("wanderer", 60));

    // The end of a cutscene and a new day both bring other enemies back, so both are tried on the
    // cured one.
    Starter().ShowEnemiesAfterCutscene(true);
    StartDay();
    EXPECT_FALSE(world.Object("Vorn").IsActive());
    EXPECT_FALSE(Vorn<IKillable>().IsAlive());
}

TEST_F(EnemyLives, AWanderersWalkSpeedFollowsItsWalksAndPauses) {
    Build(R"(- {name: Vorn, template: test/keeper}
- {name: Tern, template: test/wanderer, position: [4, 0, 3]})");
    // No day is started here; the wanderer sets off without one.
    auto& walker = world.On<IEnemyWalker>("Tern");
    const auto walkSpeed = [&] { return world.On<Animator>("Tern").GetFloat("walkSpeed"); };
    for (int walk = 0; walk < 2; ++walk) {
        // The animator's value must first have risen, or its low value in the pause would prove
        // nothing. The half second after the stop leaves it time to fall.
        ASSERT_TRUE(world.RunUntil([&] { return walker.Speed() > 0 && walkSpeed() > 0.5f; }, 10));
        ASSERT_TRUE(world.RunUntil([&] { return walker.Speed() == 0; }, 20));
        world.Run(0.5);
        EXPECT_LT(walkSpeed(), 0.05f) << "it does not walk on the spot while it idles";
    }
}

TEST_F(EnemyLives, AfterACutsceneHeGoesOnInHisStateAndLocation) {
    Build();
    Starter().HideEnemiesOnCutscene();
    // Before the first day, being shown again must not start him, even though he was given an
    // order while hidden.
    Vorn<IAI>().GoBlind();
    world.Finish(Starter().ShowEnemiesAfterCutscene(false));
    EXPECT_FALSE(Vorn<IAI>().EnemyBehaviour()) << "he was started before the first day";

    StartDay();
    Vorn<ILocationChanger>().ChangeLocation(Location{3});
    // The noise is made in the location he has just been moved to. State, location and zone must
    // then all outlast his being switched off.
    MakeNoise({-4, 0, -4}, NoiseIntensity::Strong, Location{3});
    Starter().HideEnemiesOnCutscene();
    EXPECT_FALSE(world.Object("Vorn").IsActive());
    world.Finish(Starter().ShowEnemiesAfterCutscene(false));
    EXPECT_EQ(StateOf(), State::GoToCheckLocation);
    EXPECT_EQ(Vorn<ILocationChanger>().Location(), Location{3});
    EXPECT_EQ(Vorn<IZoneDetector>().CurrentZone()->TriggerName(), "Exit3");
}

TEST_F(EnemyLives, ACutsceneThatEndsAfterTheDayStartsNobody) {
    Build();
    StartDay();
    Starter().HideEnemiesOnCutscene();
    // The stop falls between hiding and showing, so showing may bring back the object but not its
    // behaviour.
    Starter().StopEnemies();
    world.Finish(Starter().ShowEnemiesAfterCutscene(false));
    EXPECT_TRUE(world.Object("Vorn").IsActive());
    EXPECT_FALSE(Walks("Vorn", 5));
}

TEST_F(EnemyLives, OneWhoIsDownThroughACutsceneGetsUpAndCanEndTheDay) {
    Build();
    StartDay();
    Driver().GetHit("dizzy", false, 3);
    Starter().HideEnemiesOnCutscene();
    world.Run(1);
    world.Finish(Starter().ShowEnemiesAfterCutscene(false));
    ASSERT_TRUE(Walks());
    PutPlayerAt(PositionOf() + kForward);
    EXPECT_TRUE(world.RunUntil([&] { return daysEnded == 1; }));
}

TEST_F(EnemyLives, ARestartFinishesTheChase) {
    Build();
    StartDay();
    PutPlayerAt({0, 0, 6});
    ASSERT_TRUE(Reaches(State::FollowPlayer, 1));
    // The player is moved away first, since a keeper who still saw him could begin a new chase
    // right after the restart.
    PutPlayerAt(kOutOfSight);
    world.Finish(Vorn<IAI>().RestartAI());
    EXPECT_FALSE(Vorn<IEnemyFollowPlayerBehaviour>().FollowingPlayer());
    EXPECT_EQ(StateOf(), State::Patrol);
}

TEST_F(EnemyLives, ACutsceneLengthensATimedDeath) {
    Build(R"(- {name: Vorn, template: test/keeper}
- {template: cutscenes/cutscene, with: {name: Storm, timeline: {length: 4}}})");
    // The cutscene service looks for its cutscenes when a scene has loaded.
    world.GetScene().OnLoaded.Raise(2);
    StartDay();
    Driver().GetHit("dizzy", false, 2);
    // The 4 s of the cutscene are added to the 2 s of the hit, so he is due up at 6 s and still
    // down at 5.8.
    world.Resolve<ICutsceneManager>().PlayCutscene("Storm", 0, false, true, {});
    world.Run(5.8);
    EXPECT_FALSE(Vorn<IKillable>().IsAlive());
    EXPECT_TRUE(Walks());
}

TEST_F(EnemyLives, ASleeperLiesDownOnlyFromAStandAndGetsUpToWalk) {
    Build();
    StartDay();
    world.Run(1);
    // Asked to sleep while he walks, he stays up and the attempt is logged. Once he has stopped,
    // the same call lays him down.
    Driver().Sleep();
    EXPECT_EQ(world.Logged("ha intentado dormir"), 1);
    Driver().StopWalking();
    world.Run(1);
    Driver().Sleep();
    world.Run(1);
    EXPECT_FALSE(IsUpright());
    world.Finish(Driver().GetUp({}));
    EXPECT_TRUE(Walks());
    EXPECT_TRUE(IsUpright());
}

TEST_F(EnemyLives, EnemiesMadeFromTemplatesKillAndAreDestroyed) {
    Build(
        "- {components: [EnemiesDataProvider: {enemiesData: [{enemyTemplate: cast/vorn, enemySpawnTransform: "
        "Middle}]}]}",
        "");
    auto& creator = world.First<IEnemiesCreator>();
    // These enemies come from the creator and not from the level's starter, so their kill is
    // counted through the creator's own event.
    const Connection watch = creator.OnPlayerIsDead.Connect(nullptr, [&] { ++daysEnded; });
    creator.CreateEnemies(world.Resolve<IVantorelFactory>(), {});
    creator.StartEnemies({});
    PutPlayerAt({0, 0, 3});
    EXPECT_TRUE(world.RunUntil([&] { return daysEnded == 1; }));
    // The Ref does not keep its enemy alive: it turns false once the object is destroyed, which
    // has happened a frame later.
    const Ref<IAI> enemy = creator.EnemiesAI().front();
    creator.DestroyEnemies();
    world.Frames();
    EXPECT_FALSE(enemy);
}

}  // namespace
}  // namespace vorn
