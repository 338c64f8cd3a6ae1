/*
 * Plays out how enemies rest, wake and go back to their rounds, from sleepers and workers to a run
 * with the whole cast. The tests spawn enemies from YAML, advance simulated time, and then check
 * clips, sounds, states and positions. Disturbances come in as noises, player moves or directly
 * raised events, and counters connected to events show how often something happened. Many steps
 * build on the state left by the step before, so their order and the run times between them are
 * part of what is checked.
 */
#include "game/core/interfaces/run.h"
#include "game/enemies/cast_level.h"

namespace vorn {
namespace {

using Rests = CastLevel;

// Seat and errand lie 8 metres apart on either side of the start, so a position check cannot
// confuse the two. The 10 seconds set here are the span that the first test measures between
// falling asleep and standing up.
constexpr const char* kRestingVorn = R"(
- {name: Seat, template: spots/seat, position: [4, 0, 3]}
- {name: Errand, template: spots/errand, position: [-4, 0, 3]}
- name: Vorn
  template: cast/vorn
  with: {start: Middle/Waypoint, state: Rest, rests: [Seat], errands: [Errand]}
  components: [EnemyRestVornBehaviour: {waitToSecondarySeconds: 10}]
)";

constexpr const char* kDiver = R"(
- {name: Slump, template: spots/slump, position: [1, 0, 1]}
- {name: Vorn, template: cast/drowned_keeper, with: {rest: Slump}}
)";

TEST_F(Rests, VornGoesFromRestToErrandAndBack) {
    Begin(kRestingVorn);
    ASSERT_TRUE(Takes("Vorn", "HumanoidNap"));
    EXPECT_THAT(PositionOf(), IsNear({4, 0, 3}, 0.2f));
    EXPECT_TRUE(Playing("VornSnore"));
    const double asleepAt = world.GetClock().Now();

    // One metre from the seat, for 2 of the 10 seconds of sleep. The player has to be gone again
    // before Vorn stands up, or the sighting would interfere with the errand.
    PutPlayerAt({4, 0, 4});
    world.Run(2);
    EXPECT_EQ(StateOf(), State::Rest) << "his eyes are closed";
    PutPlayerAt(kOutOfSight);

    ASSERT_TRUE(Takes("Vorn", "HumanoidStandUp"));
    EXPECT_NEAR(world.GetClock().Now() - asleepAt, 10, 0.3);
    ASSERT_TRUE(Takes("Vorn", "HumanoidDrink"));
    EXPECT_THAT(PositionOf(), IsNear({-4, 0, 3}, 0.2f));
    world.Run(2);
    // Either prop will do, as the test does not fix which one the errand brings out. By the next
    // nap the bottle has to be put away again.
    EXPECT_TRUE(world.Object("Bottle").IsActive() || world.Object("Herring").IsActive());
    EXPECT_TRUE(Takes("Vorn", "HumanoidNap"));
    EXPECT_FALSE(world.Object("Bottle").IsActive());
}

TEST_F(Rests, ANoiseRousesVornWhereverHeIsInHisRest) {
    Build(kRestingVorn);
    // On the way, in the last steps, while sitting down, and asleep.
    for (const double seconds : {1.0, 3.6, 5.0, 9.0}) {
        SCOPED_TRACE(seconds);
        // Each pass starts a new day, so the seconds count from a fresh start and not from where
        // the previous noise left him. StopEnemies at the end of the pass makes room for that.
        StartDay();
        world.Run(seconds);
        MakeNoise({8, 0, -3});
        ASSERT_TRUE(Reaches(State::GoToCheckLocation, 2.5));
        EXPECT_FALSE(world.Object("Seat").IsActive());
        EXPECT_TRUE(Reaches(State::Patrol, 15));
        Starter().StopEnemies();
    }
}

TEST_F(Rests, TheRestClipsEventClosesNoEyesOnceTheRestIsOver) {
    Begin(kRestingVorn);
    MakeNoise({8, 0, -3});
    int closings = 0;
    const Connection counting = Vorn<IEnemyRestBehaviour>().OnCloseEyes.Connect(nullptr, [&] { ++closings; });
    // With the rest already ended by the noise, the test stops his walk and plays the sitting clip
    // by hand. The clip still runs on into the nap, but the rest behaviour must not report closed
    // eyes for it.
    Vorn<IEnemyAnimator>().StopWalking();
    world.Run(1);
    Vorn<Animator>().Play("HumanoidSitDown");
    ASSERT_TRUE(Takes("Vorn", "HumanoidNap", 3));
    EXPECT_EQ(closings, 0);
}

TEST_F(Rests, TheDrownedKeeperSleepsBesideThePlayerAndReturnsAfterANoise) {
    Begin(kDiver);
    ASSERT_TRUE(Takes("Vorn", "HumanoidSlump"));
    // Only 0.8 metres from the slump, and the player must survive six seconds of it. At the end of
    // the test 0.9 metres from the awake keeper costs the day, so sleep makes the difference and
    // not distance.
    PutPlayerAt({1.8f, 0, 1});
    EXPECT_GT(CountSounds("DrownedBreath", 6), 0);
    EXPECT_TRUE(Player().Alive());
    PutPlayerAt(kOutOfSight);

    MakeNoise({3, 0, 1});
    EXPECT_TRUE(Takes("Vorn", "HumanoidStir", 1));
    EXPECT_TRUE(Reaches(State::LookForPlayer, 5));
    EXPECT_TRUE(Reaches(State::Rest));
    EXPECT_TRUE(Playing("DrownedGroan"));
    EXPECT_TRUE(Takes("Vorn", "HumanoidSlump"));

    // A trap does not kill him, and electrocution sends him searching. That leaves him awake for
    // the last step, which needs a keeper who can catch the player.
    world.Finish(Vorn<ITrappable>().FallIntoTrap({}));
    EXPECT_TRUE(IsAlive());
    world.Finish(Vorn<IElectrocutable>().Electrocute());
    EXPECT_EQ(StateOf(), State::LookForPlayer);

    PutPlayerAt(PositionOf() + Vec3{0.9f, 0, 0});
    EXPECT_TRUE(world.RunUntil([&] { return daysEnded == 1; }, 15));
}

TEST_F(Rests, TheDrownedKeeperHasOneSleepVoiceAndOneCryForEachSighting) {
    // The difficulty is changed before the enemies are spawned, so that they start out with it.
    world.Resolve<ISettings>().SetDifficultyMode(DifficultyMode::Ghost);
    Begin(kDiver);
    ASSERT_TRUE(Takes("Vorn", "HumanoidSlump"));
    // Raises the event twenty times on top of the real one, as if he had closed his eyes again and
    // again. If each raise started its own loop of groans, they would overlap and fill the quiet
    // stretches that are checked next.
    for (int closing = 0; closing < 20; ++closing) Vorn<IEnemyRestBehaviour>().OnCloseEyes.Raise();
    EXPECT_EQ(CountSounds("DrownedGroan", 6.9), 0);
    // Twenty loops would groan without a pause.
    EXPECT_TRUE(world.RunUntil([&] { return Playing("DrownedGroan"); }, 14));
    world.Run(4);
    EXPECT_EQ(CountSounds("DrownedGroan", 2.9), 0);

    // The sighting is raised in 300 successive frames, but the cry may start just once. It plays
    // in the first frame and must have run out by the last, which a restart on each raise would
    // prevent. Only a loss followed by a new sighting brings it back.
    for (int frame = 0; frame < 300; ++frame) {
        Vorn<IEnemySeeTarget>().OnTargetSeen.Raise();
        if (frame == 0) EXPECT_TRUE(Playing("DrownedBellow"));
        world.Frames();
    }
    EXPECT_FALSE(Playing("DrownedBellow"));
    Vorn<IEnemySeeTarget>().OnTargetLost.Raise();
    Vorn<IEnemySeeTarget>().OnTargetSeen.Raise();
    EXPECT_TRUE(Playing("DrownedBellow"));
    // Getting up silences him, cry and all.
    Vorn<IEnemyRestBehaviour>().OnStopSleeping.Raise();
    EXPECT_FALSE(Playing("DrownedBellow"));
}

TEST_F(Rests, APlainSleeperGetsUpOnceAndWalksToTheNoise) {
    Begin(R"(
- {name: Board, active: false}
- {name: Snores, active: false}
- name: Vorn
  template: test/keeper
  components:
    - EnemyInitialStatePosition: {state: Rest}
    - EnemyRestBehaviour: {wakeUpNoiseMaker: Board}
    - ActiveObjectWhileSleeping: {objectToActive: Snores}
)");
    ASSERT_TRUE(Takes("Vorn", "Sleep", 1));
    EXPECT_TRUE(world.Object("Board").IsActive() && world.Object("Snores").IsActive());

    MakeNoise({5, 0, 0});
    world.Run(1);
    // The second noise comes while he is still getting up. It must neither restart that nor
    // replace the target, so the destination stays near x = 5 and not -5.
    MakeNoise({-5, 0, 0});
    EXPECT_EQ(StateOf(), State::Rest);
    EXPECT_FALSE(world.Object("Board").IsActive() || world.Object("Snores").IsActive());
    ASSERT_TRUE(Reaches(State::GoToCheckLocation, 1.5));
    EXPECT_THAT(Vorn<IEnemyWalker>().Destination(), IsNear({5, 0, 0}, 0.3f));
}

TEST_F(Rests, TheCagedGullWakesLetsItselfOutAndStuns) {
    Begin("- {template: kit/cage}\n- {name: Gull, template: cast/gull_caged}", "Gull");
    ASSERT_TRUE(Takes("Gull", "Sleep", 1));
    world.Run(5);
    MakeNoise({2, 0, 2});
    EXPECT_EQ(StateOf("Gull"), State::Patrol);
    EXPECT_TRUE(world.RunUntil([&] { return world.On<IOpenClose>("CageDoor/Leaf").IsOpen(); }));
    // The absolute value accepts either direction, since the gull may leave the middle of the yard
    // to the east or to the west.
    ASSERT_TRUE(world.RunUntil([&] { return std::abs(PositionOf("Gull").x) > 5; }));

    int stuns = 0;
    const Connection counting = Player().OnPlayerStun.Connect(nullptr, [&] { ++stuns; });
    // Three metres straight ahead of the gull, so that it faces the player. The attack is followed
    // by sleep, and it costs the player one stun but not his life.
    PutPlayerAt(PositionOf("Gull") + world.Object("Gull").GetTransform().Forward() * 3.0f);
    EXPECT_TRUE(Takes("Gull", "Attack", 8));
    EXPECT_TRUE(Takes("Gull", "Sleep", 2));
    EXPECT_EQ(stuns, 1);
    EXPECT_TRUE(Player().Alive());
}

TEST_F(Rests, MartaMakesHerRoundAndHerScreamCallsVorn) {
    Begin(std::string{kMarta} + "- {name: Vorn, template: cast/vorn, with: {start: Middle/Waypoint}}", "Marta, Vorn");
    // Multiplying by x folds both sides into one test: for x = 5 her position must exceed 4, and
    // for x = -5 it must lie below -4. The sequence thus asks for a full round trip.
    for (const float x : {5.0f, -5.0f, 5.0f}) {
        ASSERT_TRUE(
            world.RunUntil([&] { return PoseOf("Marta") == "HumanoidScrub" && PositionOf("Marta").x * x > 20; }));
    }
    int alarms = 0;
    const Connection counting = Vorn<IEnemyListenNoiseAbility>().OnHearAlarm.Connect(nullptr, [&] { ++alarms; });
    PutPlayerAt({5, 0, 5});
    EXPECT_TRUE(Takes("Marta", "HumanoidScream", 1));
    // The player leaves as soon as the scream starts, so the alarm that Vorn hears comes from a
    // scream that was not cut short by losing sight.
    PutPlayerAt(kOutOfSight);
    world.Run(2.5);
    EXPECT_EQ(alarms, 1);
    EXPECT_TRUE(Walks("Marta", 15));
    EXPECT_TRUE(Player().Alive());
}

TEST_F(Rests, ARestingCharacterRaisesTheAlarmAfterItsFright) {
    Begin("- {name: Marta, template: cast/marta, with: {state: Rest}}", "Marta");
    int alarms = 0;
    // Counts noises of any intensity, so a total of one also rules out stray noises besides the
    // alarm.
    const Connection counting = world.Resolve<INoiseManager>().OnNoise.Connect(nullptr, [&] { ++alarms; });
    ASSERT_TRUE(Takes("Marta", "Rest", 1));
    PutPlayerAt({0, 0, 3});
    world.Run(1.5);
    EXPECT_EQ(alarms, 0);
    EXPECT_TRUE(Enters("Marta", State::GoToCheckLocation, 1));
    EXPECT_EQ(alarms, 1);
}

TEST_F(Rests, TheStokerCarriesCoalRoundAfterRoundAndAfterANoise) {
    Begin(kStoker, "Stoker");
    // The product exceeds 12 when the stoker is beyond 3 metres on the side of x, for example at
    // 3.5 with x = 4, since 14 > 12.
    const auto shovelsAt = [&](float x) {
        return world.RunUntil([&] { return PoseOf("Stoker") == "HumanoidShovel" && PositionOf("Stoker").x * x > 12; },
                              40);
    };
    for (const float x : {-4.0f, 4.0f, -4.0f, 4.0f}) ASSERT_TRUE(shovelsAt(x)) << x;
    EXPECT_TRUE(Events().IsAchieved("StokerFetchedCoal"));
    EXPECT_FALSE(world.Object("Coal").IsActive());

    MakeNoise({4, 0, 1});
    ASSERT_TRUE(Enters("Stoker", State::GoToCheckLocation, 2));
    ASSERT_TRUE(Enters("Stoker", State::Rest));
    // After the noise the first shovelling is expected at x = 4 again and then at -4, so the round
    // picks up on the side where he was disturbed.
    for (const float x : {4.0f, -4.0f}) EXPECT_TRUE(shovelsAt(x)) << x;
}

TEST_F(Rests, ADruggedSpellEndsByItselfOrSilently) {
    Begin(R"(
- name: Vorn
  template: test/keeper
  components: [EnemyInDrugsBehaviour: {inDrugsVoice: HumLoop, inDrugsClips: [HumanoidDoze]}]
)");
    auto& drugs = Vorn<IEnemyInDrugsBehaviour>();
    int ends = 0;
    const Connection counting = drugs.OnEndBehaviour.Connect(nullptr, [&] { ++ends; });
    drugs.BeginBehaviour(Vorn<IEnemyAnimator>(), {});
    // The two runs bracket the end of the spell: at 5.9 seconds it still hums, and by 6.4 it has
    // ended and reported that once.
    world.Run(5.9);
    EXPECT_TRUE(Playing("HumLoop"));
    EXPECT_EQ(Pose(), "HumanoidDoze");
    world.Run(0.5);
    EXPECT_FALSE(Playing("HumLoop"));
    EXPECT_EQ(ends, 1);

    const Task<> spell = drugs.BeginBehaviour(Vorn<IEnemyAnimator>(), {});
    // Ending the game completes the task at once but raises no end event. The 7 seconds after it
    // exceed a whole spell, so a late event would still be counted.
    world.Resolve<IGameRestarter>().EndGame();
    EXPECT_TRUE(spell.IsDone());
    world.Run(7);
    EXPECT_EQ(ends, 1);
}

TEST_F(Rests, TheWholeCastKeepsGoingThroughNoisesAndBlows) {
    const std::vector<std::string>& names = kWholeCastNames;
    BeginWholeCast();
    world.SetFrameRate(30);
    Random chance{7};
    for (int round = 0; round < 7; ++round) {
        for (int noise = 0; noise < 4; ++noise) {
            MakeNoise({chance.Range(-11.0f, 11.0f), 0, chance.Range(-6.0f, 6.0f)});
            world.Run(chance.Range(0.5f, 8.0f));
        }
        // The remainder wraps round the list, so the blows move from one enemy to the next.
        const std::string& name = names[round % names.size()];
        world.On<ITrappable>(name).FallIntoTrap(PositionOf(name));
        // True in rounds 2 and 5, so the restart is tried twice with further rounds before,
        // between and after.
        if (round % 3 == 2) {
            Starter().StopEnemies();
            world.Resolve<IGameRestarter>().EndGame();
            world.Run(3);
            StartDay();
        }
        world.Run(40);
        for (const std::string& other : names) {
            EXPECT_NEAR(PositionOf(other).y, 0, 0.3f) << other;
            // The noise falls 2.5 metres from the enemy towards the middle line: z = 4 gives 1.5,
            // and z = -3 gives -0.5. That keeps it off the yard's edge and leaves more than the
            // one metre that Walks asks for.
            MakeNoise(PositionOf(other) + Vec3{0, 0, PositionOf(other).z > 0 ? -2.5f : 2.5f});
            EXPECT_TRUE(Walks(other, 60)) << other << " in round " << round;
        }
    }
}

}  // namespace
}  // namespace vorn
