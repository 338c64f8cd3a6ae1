/*
 * Checks which state an enemy's behaviours choose when an event reaches them, and in what order
 * starting and resurrection take effect. The first two tests add transition rows through YAML and
 * call the DoOn methods directly, so the returned state shows the table's answer without a real
 * sighting or alarm. The other two connect to events and observe the sequence.
 */
#include "game/enemies/keeper_level.h"

namespace vorn {
namespace {

using StateMachine = KeeperLevel;

TEST_F(StateMachine, AnEventWithoutARowMeansPatrolAndAnAlarmIsHeardFirst) {
    Build(R"(- name: Vorn
  template: test/keeper
  components:
    - MainEnemyAI:
        stateTransitions:
          - {fromState: LookForPlayer, transition: SeePlayer, toState: FollowPlayer}
          - {fromState: LookForPlayer, transition: Alarm, toState: AggressiveGoToCheckLocation}
          - {fromState: InDrugs, transition: EndState, toState: LookForPlayer})");
    StartDay();
    auto& search = Vorn<IEnemyLookForPlayerBehaviour>();
    // The search has to be running first, because the alarm is expected to stop it as well as to
    // return the next state.
    world.Finish(search.BeginBehaviour(Vorn<IEnemyAnimator>(), {}));
    ASSERT_TRUE(search.LookingForPlayer());
    EXPECT_EQ(world.Finish(search.DoOnAlarm({}, Location::Initial, {})), State::AggressiveGoToCheckLocation);
    EXPECT_FALSE(search.LookingForPlayer()) << "the alarm was not heard as a noise first";
    EXPECT_EQ(world.Finish(search.DoOnSeePlayer({})), State::FollowPlayer);
    EXPECT_EQ(world.Finish(search.DoOnEndState({})), State::Patrol);

    // No row names Rest here, yet its answer is the target of the InDrugs row. Rows for these two
    // states therefore share a place, which is why the next test's Rest and InDrugs rows collide.
    EXPECT_EQ(world.Finish(Vorn<IEnemyRestBehaviour>().DoOnEndState({})), State::LookForPlayer);
    EXPECT_EQ(world.Finish(Vorn<IEnemyPatrolBehaviour>().DoOnSeePlayer({})), State::Patrol);
}

TEST_F(StateMachine, ASecondRowForOneTransitionIsRefusedAndTheFirstStays) {
    Build(R"(- name: Vorn
  template: test/keeper
  components:
    - MainEnemyAI:
        stateTransitions:
          - {fromState: Rest, transition: SeePlayer, toState: FollowPlayer}
          - {fromState: InDrugs, transition: SeePlayer, toState: LookForPlayer})");
    EXPECT_EQ(world.TakeErrors("two rows"), 1);
    EXPECT_EQ(world.Finish(Vorn<IEnemyRestBehaviour>().DoOnSeePlayer({})), State::FollowPlayer);
}

TEST_F(StateMachine, AStartBeginsItsFirstBehaviourTwice) {
    Build();
    int begins = 0;
    // Connected before StartDay, as both begins happen during that call.
    const Connection watch = Vorn<IEnemyPatrolBehaviour>().OnBeginPatrol.Connect(nullptr, [&] { ++begins; });
    StartDay();
    EXPECT_EQ(begins, 2);
    EXPECT_EQ(StateOf(), State::Patrol);
}

TEST_F(StateMachine, AnEnemyComesBackBeforeItCountsAsAlive) {
    Build();
    StartDay();
    auto& killable = Vorn<IKillable>();
    std::vector<bool> aliveWhenResurrected;
    const Connection watch =
        killable.OnBeResurrected.Connect(nullptr, [&] { aliveWhenResurrected.push_back(killable.IsAlive()); });
    // The task is kept unfinished so that the dead phase can be checked before Finish runs it
    // through to the resurrection.
    const Task<> death = killable.Die(false, 0.5f);
    EXPECT_FALSE(killable.IsAlive());
    world.Finish(death);
    EXPECT_THAT(aliveWhenResurrected, testing::ElementsAre(false));
    EXPECT_TRUE(killable.IsAlive());
}

}  // namespace
}  // namespace vorn
