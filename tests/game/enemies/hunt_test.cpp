/*
 * Follows a keeper through patrol, hearing, sight, chase, ladder and kill, and sets a weaker
 * minion, the player and the hard cases of the level beside him. Most tests build the yard, start
 * a day, provoke the enemy with a noise or by placing the player, and then wait for a state, a
 * pose or a position. Events are counted through Connection objects, which have to stay in scope
 * for as long as their counters matter. The player is teleported rather than walked, so a sighting
 * begins at a known moment.
 */
#include <set>

#include "engine/navigation/nav_agent.h"
#include "game/enemies/keeper_level.h"

namespace vorn {
namespace {

class Hunt : public KeeperLevel {
protected:
    /// Shows the player to the keeper, four metres in front of him.
    void BeSeen() {
        // The place follows his present facing, so this works wherever his patrol has taken him,
        // provided the player is visible.
        PutPlayerAt(PositionOf() + world.Object("Vorn").GetTransform().Forward() * 4.0f);
        // GoogleTest allows ASSERT_ macros only in functions that return void, so this helper
        // cannot hand back a value.
        ASSERT_TRUE(Reaches(State::FollowPlayer, 0.5));
    }
};

TEST_F(Hunt, HePatrolsEveryZoneButTheExits) {
    Build();
    std::set<std::string> visited;
    const auto note = [&](const Ref<ILocationTrigger>& zone, const CancellationToken&) {
        visited.insert(zone->TriggerName());
    };
    // Connected before the day starts, so that the first zone he enters is noted too.
    const Connection watch = Vorn<IZoneDetector>().OnEnterZone.Connect(nullptr, note);
    StartDay();
    world.Run(90);
    // The set is sorted, so this is alphabetical order and says nothing of his route.
    EXPECT_THAT(visited, testing::ElementsAre("East", "Middle", "West"));
}

TEST_F(Hunt, HearingHasStrictBands) {
    Build();
    StartDay();
    using enum NoiseIntensity;
    // Pairs on either side of an edge place the reach at 8 m for Weak, 16 for Medium and 24 for
    // Strong. The first case shows a lower limit as well: a strong noise 0.1 m away is not heard.
    const std::tuple<float, NoiseIntensity, bool> cases[] = {
        {0.1f, Strong, false}, {3, Silence, false},    {7.9f, Weak, true},    {8.1f, Weak, false},
        {15.9f, Medium, true}, {16.1f, Medium, false}, {23.9f, Strong, true}, {24.1f, Strong, false}};
    for (const auto& [distance, intensity, expected] : cases) {
        bool heard = false;
        const Connection watch = Vorn<IEnemyListenNoiseAbility>().OnHearNoise.Connect(nullptr, [&] { heard = true; });
        // The distance starts at the origin of his sight and not at his feet. With margins of 0.1
        // m the height would matter: 1.6 m of it would turn 7.9 into about 8.06 and cross the
        // edge.
        MakeNoise(Vorn<IEnemySeeTarget>().OriginPoint()->Position() + kRight * distance, intensity);
        EXPECT_EQ(heard, expected) << distance;
    }
    MakeNoise({100, 0, 0}, Alarm);
    EXPECT_EQ(StateOf(), State::AggressiveGoToCheckLocation);
}

TEST_F(Hunt, HeCrawlsToANoiseChecksItAndPatrolsAgain) {
    Build();
    StartDay();
    MakeNoise({-18, 0, 0});
    EXPECT_EQ(StateOf(), State::GoToCheckLocation);
    // By x -14 he is in the low passage, so pose, speed and head height are read while he crawls.
    ASSERT_TRUE(world.RunUntil([&] { return PositionOf().x < -14; }));
    EXPECT_EQ(Pose(), "Crouch");
    EXPECT_FLOAT_EQ(Vorn<IEnemyWalker>().Speed(), 0.7f);
    EXPECT_LT(PositionOf("Vorn/Head").y, 1);
    ASSERT_TRUE(Reaches(State::Patrol));
    // Read as soon as the patrol begins, so he must have gone all the way to the noise and checked
    // it there.
    EXPECT_THAT(PositionOf(), IsNear({-18, 0, 0}, 0.7f));
    EXPECT_EQ(Pose(), "Walk");
}

TEST_F(Hunt, HeSeesOnlyAVisiblePlayerInFrontOrVeryNear) {
    Build("- {name: Vorn, template: test/keeper, position: [-11, 0, 5], rotation: [0, 180, 0]}");
    auto& sight = Vorn<IEnemySeeTarget>();
    // No day is started, so sight is begun by hand and he stays where he was placed.
    sight.BeginAbility();
    // He stands at z 5 and faces towards negative z. The player 10 m ahead is seen, 3 m behind is
    // not, and 1.2 m behind is near enough. The last case is a seen one, so that the check after
    // the loop changes nothing but visibility.
    const std::pair<Vec3, bool> cases[] = {{{-11, 0, -5}, true},  {{-11, 0, 8}, false}, {{-11, 0, 6.2f}, true},
                                           {{-16, 0, -6}, false}, {{0, 0, -9}, false},  {{-11, 0, 0}, true}};
    for (const auto& [position, seen] : cases) {
        PutPlayerAt(position);
        world.Frames(2);
        EXPECT_EQ(sight.SeeTarget(), seen) << position.x << " " << position.z;
    }
    Player().TargetBehaviour()->SetIsVisible(false);
    world.Frames();
    EXPECT_FALSE(sight.SeeTarget());
}

TEST_F(Hunt, HeChasesUpALadderAndKillsEndingTheDayOnce) {
    Build();
    StartDay();
    MakeNoise({13, 0, -6});
    ASSERT_TRUE(world.RunUntil([&] { return PositionOf().x > 11; }));
    PutPlayerAt({17, 0, -3});
    ASSERT_TRUE(Reaches(State::FollowPlayer, 3));
    world.Run(1.5);
    // The player is moved to the upper floor in mid-chase, so the ladder is the way to follow him.
    PutPlayerAt({17, 3.5f, 4.2f});

    ASSERT_TRUE(world.RunUntil([&] { return Pose() == "Climb" && PositionOf().y > 2; }, 10));
    EXPECT_LT(PositionOf().z, 1.8f) << "he is inside the wall";
    EXPECT_GT(world.Object("Vorn").GetTransform().Forward().z, 0.95f);
    ASSERT_TRUE(world.RunUntil([&] { return !Player().Alive(); }, 10));
    // The death comes first and the end of the day later; the 12 s that follow give a second
    // ending time to show itself.
    EXPECT_EQ(daysEnded, 0);
    world.Run(12);
    EXPECT_EQ(daysEnded, 1);
    EXPECT_FALSE(Walks());

    StartDay();
    EXPECT_THAT(PositionOf(), IsNear({0, 0, 0}, 0.3f));
    BeSeen();
    EXPECT_TRUE(world.RunUntil([&] { return daysEnded == 2; }));
}

TEST_F(Hunt, AWalkerTellsOfItsArrivalAlsoOnTheLadder) {
    Build(R"(- {name: Vorn, template: test/keeper}
- {name: Walker, position: [17, 0, -1], components: [NavAgent, EnemyWalkerNavigation: {agent: .}, PathCalculatorAbilityNavigation: {agent: .}]})");
    auto& walker = world.On<IEnemyWalker>("Walker");
    auto& agent = world.On<NavAgent>("Walker");
    // So close to the top of the ladder that the walker counts as arrived before its agent has
    // left the link.
    const Vec3 top{17, 3.5f, 2.8f};
    walker.BeginAbility();
    walker.SetDestination(world.On<IPathCalculator>("Walker").CalculatePath(top), top);
    int onTheLadder = 0;
    // Adds one for an arrival on the ladder and nothing for one on the mesh.
    const Connection arrivals =
        walker.OnWalkingDestinationReached.Connect(nullptr, [&] { onTheLadder += agent.IsOnLink(); });
    ASSERT_TRUE(world.RunUntil([&] { return agent.IsOnLink(); }, 10));
    ASSERT_TRUE(world.RunUntil([&] { return !agent.IsOnLink(); }, 10));
    EXPECT_GT(onTheLadder, 0);
}

TEST_F(Hunt, ThePlayerClimbsTheLadderToo) {
    Build();
    PutPlayerAt({17, 0, 0.5f});
    Player().SetCanMove(true);
    Player().PlayerCamera()->SetCameraRotation({-50, 0, 0});
    EXPECT_TRUE(world.RunUntil(
        [&] {
            // The condition also serves as the input, pushing the player forward whenever it is
            // checked.
            Player().PlayerMovement()->Move({.vertical = 1});
            const Vec3 feet = Player().TargetBehaviour()->FeetPosition()->Position();
            return feet.z > 3 && feet.y > 3.3f;
        },
        8));
}

TEST_F(Hunt, OnGhostThePlayerStartsUnseenAndIsNeverCaught) {
    // Set before Build, so that the player already starts the level in this mode.
    world.Resolve<ISettings>().SetDifficultyMode(DifficultyMode::Ghost);
    Build();
    StartDay();
    EXPECT_FALSE(Player().TargetBehaviour()->IsVisible());
    // Made visible by hand, or BeSeen would fail; the chase runs as usual and just the catch must
    // not come.
    Player().TargetBehaviour()->SetIsVisible(true);
    BeSeen();
    world.Run(10);
    EXPECT_TRUE(Player().Alive());
}

TEST_F(Hunt, ALostPlayerIsForgottenAfterFourSecondsEvenAfterASecondBegin) {
    Build();
    StartDay();
    BeSeen();
    PutPlayerAt({-18, 0, 8});
    // Beginning a chase that is already running must leave the wait as it is: at 3.8 s he still
    // follows, and by 4.3 s he has gone over to searching.
    Vorn<IEnemyFollowPlayerBehaviour>().BeginBehaviour(Vorn<IEnemyAnimator>(), {});
    world.Run(3.8);
    EXPECT_EQ(StateOf(), State::FollowPlayer);
    EXPECT_TRUE(Reaches(State::LookForPlayer, 0.5));
    EXPECT_TRUE(Reaches(State::Patrol));
}

TEST_F(Hunt, TheSightReactionWaitsForTenSecondsOfHisOwnAndTheChaseFollowsItEvenIfItEnds) {
    Build();
    StartDay();
    auto& chase = Vorn<IEnemyFollowPlayerBehaviour>();
    int reactions = 0;
    int chases = 0;
    const Connection reacting = chase.OnSeePlayerReaction.Connect(nullptr, [&] { ++reactions; });
    const Connection chasing = chase.OnStartFollowingPlayer.Connect(nullptr, [&] { ++chases; });

    // Time that he spends hidden away does not count.
    Starter().HideEnemiesOnCutscene();
    // Longer than the ten seconds, so if hidden time counted, the first sighting would already
    // bring a reaction.
    world.Run(12);
    world.Finish(Starter().ShowEnemiesAfterCutscene(false));
    BeSeen();
    EXPECT_EQ(reactions, 0);
    EXPECT_EQ(chases, 1);

    PutPlayerAt(kOutOfSight);
    ASSERT_TRUE(Reaches(State::Patrol));
    world.Run(10);
    BeSeen();
    EXPECT_EQ(reactions, 1);
    // Blinding him in the middle of the reaction ends it early. The chase must still be announced
    // once, which makes two, even though he is back on patrol.
    Vorn<IAI>().GoBlind();
    PutPlayerAt(kOutOfSight);
    world.Run(1.5);
    EXPECT_EQ(StateOf(), State::Patrol);
    EXPECT_EQ(chases, 2);
}

TEST_F(Hunt, TheCheckWaitDoesNotEndAChase) {
    Build();
    StartDay();
    MakeNoise({3, 0, 0});
    ASSERT_TRUE(world.RunUntil([&] { return Vorn<IEnemyWalker>().Speed() == 0; }));
    // The chase begins 1.5 s into his wait at the noise. A wait that was still running would send
    // him on patrol in the 0.8 s watched below.
    world.Run(1.5);
    // Without this a kill could end the chase before the old wait had its chance.
    Player().SetCanBeCatched(false);
    BeSeen();
    int patrols = 0;
    const Connection watch = Vorn<IEnemyPatrolBehaviour>().OnBeginPatrol.Connect(nullptr, [&] { ++patrols; });
    world.Run(0.8);
    EXPECT_EQ(patrols, 0);
}

TEST_F(Hunt, AMinionRaisesTheAlarmStunsAndIsSpentForItsTime) {
    Build("- {name: Vorn, template: test/minion}");
    world.Run(10);
    StartDay();
    int alarms = 0;
    int stuns = 0;
    // The array keeps both connections alive to the end of the test.
    const std::array watches{world.Resolve<INoiseManager>().OnNoise.Connect(nullptr, [&] { ++alarms; }),
                             Player().OnPlayerStun.Connect(nullptr, [&] { ++stuns; })};
    BeSeen();
    ASSERT_TRUE(world.RunUntil([&] { return stuns > 0; }));
    EXPECT_GE(alarms, 1);
    PutPlayerAt(kOutOfSight);
    // The pause of ten seconds must not use up the time for which he is spent, so he still does
    // not walk in the next five.
    world.GetClock().SetTimeScale(0);
    world.Run(10);
    world.GetClock().SetTimeScale(1);
    EXPECT_FALSE(Walks("Vorn", 5));
    EXPECT_TRUE(Walks());
    EXPECT_TRUE(Player().Alive());
}

TEST_F(Hunt, AMinionWithoutAKillerClimbs) {
    Build("- {name: Vorn, template: test/minion}");
    StartDay();
    Vorn<IEnclosableEnemy>().CallToPosition({17, 3.5f, 8});
    EXPECT_TRUE(world.RunUntil([&] { return PositionOf().z > 7; }));
    // He comes down again without another call, which takes the ladder in the other direction.
    EXPECT_TRUE(world.RunUntil([&] { return PositionOf().y < 0.2f && Pose() == "Walk"; }));
}

TEST_F(Hunt, TheShippedKeeperNeverSticksAmongRandomNoises) {
    Build("- {name: Vorn, template: cast/vorn}\n- {name: Gull, template: test/minion}", "Vorn, Gull");
    StartDay();
    world.SetFrameRate(30);
    // A fixed seed repeats the same noises, so that a round which fails can be run again.
    Random random{7};
    for (int round = 0; round < 40; ++round) {
        const Vec3 noise{random.Range(-19.0f, 19.0f), 0, random.Range(-9.0f, 9.0f)};
        MakeNoise(noise, static_cast<NoiseIntensity>(random.Range(1, 5)), static_cast<Location>(random.Range(1, 4)));
        for (const char* enemy : {"Vorn", "Gull"}) {
            ASSERT_TRUE(Walks(enemy, 60)) << enemy << " in round " << round;
            ASSERT_TRUE(world.On<NavAgent>(enemy).IsOnMesh());
        }
        world.Run(random.Range(0.0f, 15.0f));
    }
}

TEST_F(Hunt, HeReachesAPlayerWhoCrouchesInACrawlHole) {
    Build();
    StartDay();
    // The player is fully bent down before he is set into the hole, which is too low for someone
    // standing.
    world.Finish(Player().BendDown({}));
    Player().PlayerMovement()->SetCharacterControllerPositionAndRotation({-14, 0.45f, 0}, {});
    MakeNoise({-14, 0, 0});
    ASSERT_TRUE(world.RunUntil([&] { return !Player().Alive(); }));
    world.Frames(2);
    EXPECT_EQ(Pose(), "CrouchAttack");
}

TEST_F(Hunt, WithoutAKillerHeSeizesThePlayerAndLetsGo) {
    Build(R"(- name: Vorn
  template: test/keeper
  without: [EnemyPlayerKiller]
  components: [Animator: {overrides: humanoid_seizing}, VornAnimator: {killPosition: KillPosition}])");
    StartDay();
    bool caught = false;
    const Connection watch = Player().OnCatched.Connect(nullptr, [&] { caught = true; });
    BeSeen();
    ASSERT_TRUE(world.RunUntil([&] { return caught; }));
    EXPECT_FALSE(Player().CanMove());
    // Stops the keeper from seizing him again at once, which would hide that he was let go.
    Player().SetCanBeCatched(false);
    world.Run(2);
    EXPECT_TRUE(Player().Alive());
    EXPECT_TRUE(Player().CanMove());
}

TEST_F(Hunt, OnceTheAttackIsDisabledNobodyCatchesThePlayer) {
    Build();
    StartDay();
    Starter().DisableAttack();
    // Passes only if he still sees and chases the player, so the attack alone is switched off.
    BeSeen();
    world.Run(15);
    EXPECT_TRUE(Player().Alive());
    EXPECT_EQ(daysEnded, 0);
}

TEST_F(Hunt, ASightingCallsAnEnemyFromAnotherLocation) {
    Build(R"(- name: Vorn
  template: test/keeper
  components: [MoveEnemyToPositionOnSeePlayer: {enemiesToMove: [Gull], transformWhereMove: Exit3, locationWhereMove: 3}]
- {name: Gull, template: test/minion, position: [8, 0, 0]})");
    StartDay();
    BeSeen();
    // Checked as soon as the chase has begun, at most half a second after the player appears: Gull
    // is put at the exit and does not have to walk there.
    EXPECT_THAT(PositionOf("Gull"), IsNear(PositionOf("Exit3"), 0.2f));
    EXPECT_EQ(world.On<ILocationChanger>("Gull").Location(), Location{3});
}

TEST_F(Hunt, MostFramesOfAPatrolAllocateNothing) {
    Build();
    StartDay();
    // Lets the allocations of the first moments pass before counting.
    world.Run(1);
    int allocating = 0;
    // Counts frames that allocate at all, not allocations, so the limit of 60 means fewer than one
    // frame in ten.
    for (int frame = 0; frame < 600; ++frame) allocating += CountAllocations([&] { world.Frames(); }) > 0;
    EXPECT_LT(allocating, 60);
}

}  // namespace
}  // namespace vorn
