/*
 * Strikes enemies of the cast with shocks, thrown items, traps, blasts and gas, and checks how
 * long they stay down and what their fall sets off. The table of falls goes through one
 * parameterized test at two frame rates; the other tests each build a small scene around a single
 * rule. Begin builds the scene and gets the enemies going, after which Strike or an interface call
 * delivers a blow that runs on while world steps time.
 */
#include "engine/physics/rigid_body.h"
#include "engine/ui/label.h"
#include "game/core/interfaces/progress.h"
#include "game/enemies/cast_level.h"
#include "game/services/interfaces/audio.h"

namespace vorn {
namespace {

// Ends with a line break, so that a test can append further list entries to it.
constexpr const char* kVorn = "- {name: Vorn, template: cast/vorn, with: {start: Middle/Waypoint}}\n";

enum class Blow { Shock, Item, Trap };

// One row of the table: who is struck with what, the pose that must show, and the bounds in
// seconds for the time down. Equal bounds stand for a fixed time.
struct Fall {
    const char* who;
    Blow blow;
    const char* pose;
    double shortest;
    double longest;
};

class Hits : public CastLevel {
protected:
    // Starts the blow and does not wait for it, so the caller has to run the world to see its
    // effect.
    void Strike(Blow blow) {
        if (blow == Blow::Shock) Vorn<IElectrocutable>().Electrocute();
        if (blow == Blow::Item) Vorn<IHittableByItem>().GetHitByItem();
        if (blow == Blow::Trap) Vorn<ITrappable>().FallIntoTrap(PositionOf());
    }
};

class Falls : public Hits, public testing::WithParamInterface<std::tuple<Fall, int>> {};

TEST_P(Falls, KeepAnEnemyDownForTheirTime) {
    const auto [fall, frameRate] = GetParam();
    Begin(fmt::format("- {{name: Vorn, template: cast/{}}}", fall.who));
    world.SetFrameRate(frameRate);
    world.Run(1);
    Strike(fall.blow);
    EXPECT_TRUE(Takes("Vorn", fall.pose, 0.5));
    ASSERT_TRUE(world.RunUntil([&] { return !IsAlive(); }, 6));
    // Time is measured from the moment he stops being alive, not from the blow, because some falls
    // take a while to get that far.
    const double downAt = world.GetClock().Now();
    const Vec3 place = PositionOf();

    // A blow to an enemy that is already down must not add its own time: a stun of 10 s would
    // become 20 and break the upper bound of 10.1.
    Strike(fall.blow);
    ASSERT_TRUE(world.RunUntil([&] { return IsAlive(); }, 70));
    // The tenth of a second allows for whole frames, which last about 0.033 s at 30 a second.
    EXPECT_GT(world.GetClock().Now() - downAt, fall.shortest - 0.1);
    EXPECT_LT(world.GetClock().Now() - downAt, fall.longest + 0.1);
    EXPECT_THAT(PositionOf(), IsNear(place, 0.1f));
    EXPECT_TRUE(Walks("Vorn", 15));
    EXPECT_EQ(Pose(), "Walk");
}

INSTANTIATE_TEST_SUITE_P(Cast, Falls,
                         testing::Combine(testing::Values(Fall{"vorn", Blow::Shock, "Electrocuted", 45, 45},
                                                          Fall{"vorn", Blow::Item, "Dizzy", 10, 10},
                                                          Fall{"vorn", Blow::Trap, "HumanoidTrapped", 20, 35},
                                                          Fall{"gull_curable", Blow::Shock, "BirdFall", 60, 60},
                                                          Fall{"gannet", Blow::Item, "Dizzy", 15, 15},
                                                          Fall{"marta", Blow::Trap, "HumanoidFall", 20, 35}),
                                          testing::Values(30, 60)));

TEST_F(Hits, OnlyTheSuperVariantIsMarkedElectrocutedBeforeItTellsOfTheShock) {
    Begin(std::string{kVorn} + R"(
- {name: Gull, template: cast/gull_curable, position: [8, 0, 0]}
- {name: Slump, template: spots/slump, position: [-7, 0, 1.5]}
- {name: Diver, template: cast/drowned_keeper, with: {rest: Slump}}
)",
          "Vorn, Gull, Diver");
    world.Run(1);
    for (const auto& [who, markedFirst] : {std::pair{"Vorn", false}, {"Gull", false}, {"Diver", true}}) {
        auto& shock = world.On<IElectrocutable>(who);
        // Being optional, it tells "never told" apart from "told while unmarked"; an empty value
        // equals neither true nor false and fails the check.
        std::optional<bool> markedWhenTold;
        // The mark has to be read inside the event, since after the call it is set for all three.
        const Connection told =
            shock.OnElectrocuted.Connect(&world.Object(who), [&](float) { markedWhenTold = shock.Electrocuted(); });
        shock.Electrocute(1);
        EXPECT_EQ(markedWhenTold, markedFirst) << who;
        EXPECT_TRUE(shock.Electrocuted()) << who;
    }
}

TEST_F(Hits, AnEggStunsButAThingOnTheFloorDoesNot) {
    Begin(std::string{kVorn} + R"(
- name: Key
  layer: Items
  position: [0, 0.06, 2]
  components: [BoxCollider: {size: 0.1}, RigidBody, Grabbable]
)");
    // The key lies at z 2, between him and the noise at z 4, so passing z 3 means that he has
    // walked by it unharmed.
    MakeNoise({0, 0, 4});
    ASSERT_TRUE(world.RunUntil([&] { return PositionOf().z > 3; }, 5));
    EXPECT_TRUE(IsAlive());

    SceneObject& egg = world.Spawn("- {template: kit/egg, position: [0, 1.7, 6]}");
    // From z 6 at 15 m/s the egg needs about 0.2 s to reach him near z 3, well within the second
    // allowed.
    egg.Require<RigidBody>().SetVelocity({0, 0, -15});
    EXPECT_TRUE(Takes("Vorn", "Dizzy", 1));
}

TEST_F(Hits, AShockTellsItsTimeInWholeSeconds) {
    Begin(kVorn);
    // 59.6 tells rounding from cutting off, which would announce 59.
    Vorn<IElectrocutable>().Electrocute(59.6f);
    world.Run(1);
    EXPECT_EQ(world.On<Label>("Message").Text(), "Vorn is down for 60 seconds.");
}

TEST_F(Hits, VornFallsSilentAtTheFirstSightAfterEachSearchOnly) {
    Begin(kVorn);
    // He is stopped so that his own sightings and searches do not mix with the events raised by
    // hand.
    Starter().StopEnemies();
    // Starts the hum, reports a sighting, and answers whether the hum is gone half a second later.
    const auto sightSilencesHim = [&] {
        world.Resolve<IAudioProvider>().Play3DSoundAtTransform("HumLoop", world.Object("Vorn").GetTransform());
        Vorn<IEnemySeeTarget>().OnTargetSeen.Raise();
        world.Run(0.5);
        return !Playing("HumLoop");
    };
    EXPECT_TRUE(sightSilencesHim());
    EXPECT_FALSE(sightSilencesHim());
    // Two searches in a row make him ready for one silence, not two: the next sighting stops the
    // hum and the one after it does not.
    for (int search = 0; search < 2; ++search) Vorn<IEnemyLookForPlayerBehaviour>().OnTargetNewPositionFound.Raise({});
    EXPECT_TRUE(sightSilencesHim());
    EXPECT_FALSE(sightSilencesHim());
}

TEST_F(Hits, ThePlayersTrapThrowsTheStoker) {
    Begin(R"(
- {name: Coal, template: spots/coal, position: [6, 0, 0]}
- {template: player/trap, position: [3, 0.1, 0]}
- {name: Vorn, template: cast/stoker, with: {coal: Coal, furnace: Coal}}
)");
    ASSERT_TRUE(world.RunUntil([&] { return !IsAlive(); }, 6));
    // The hips are measured as he goes down and must then rise by more than 0.2 m, which a plain
    // collapse would not do.
    const float standing = PositionOf("Vorn/Hips").y;
    EXPECT_TRUE(world.RunUntil([&] { return PositionOf("Vorn/Hips").y > standing + 0.2f; }, 1));
    EXPECT_TRUE(Takes("Vorn", "HumanoidShovel", 60));
}

TEST_F(Hits, ABlastKillsUntilTheNextDayAndDeathsAreCounted) {
    Begin(std::string{kVorn} + R"(
- {name: Gull, template: cast/gull_curable, position: [8, 0, 0]}
- components: [AchieveCheckableEventOnEnemiesAreDead: {enemiensObjects: [Vorn, Gull], eventToAchieveOnCheatName: AllDown}]
)",
          "Vorn, Gull");
    // The event goes by the number of deaths, not by who died. Vorn's stun is the first and his
    // blast the second, which meets the two enemies listed although Gull is not struck.
    world.Finish(Vorn<IHittableByItem>().GetHitByItem(1));
    EXPECT_FALSE(Events().IsAchieved("AllDown"));
    Vorn<IHittableByExplosion>().HitByExplosion();
    EXPECT_TRUE(Events().IsAchieved("AllDown"));
    // Longer than the 60 s of the longest fall in the table, so this is no timed death.
    EXPECT_FALSE(Walks("Vorn", 70));

    Starter().StopEnemies();
    StartDay();
    EXPECT_TRUE(Walks());
}

TEST_F(Hits, TheGullDropsOffEveryMinuteAndGasMakesItATern) {
    Begin("- {name: Vorn, template: cast/gull_curable}");
    // Together the two checks place the start of the sleep between 59 and 61 s.
    EXPECT_FALSE(Takes("Vorn", "BirdSleep", 59));
    EXPECT_TRUE(Takes("Vorn", "BirdSleep", 2));
    EXPECT_FALSE(Walks("Vorn", 29));
    EXPECT_TRUE(Walks());

    // The gas appears around him instead of waiting for him to walk in, and is wide enough that
    // where he has roamed to hardly matters.
    world.Spawn("- components: [BoxCollider: {size: [30, 2, 18], trigger: true}, CureEnemyOnTriggerEnter]");
    world.Run(1);
    EXPECT_FALSE(world.Object("Vorn").IsActive());
    EXPECT_TRUE(Walks("tern", 60));
}

TEST_F(Hits, WhatADownedEnemyGuardsIsLockedAgainAtANewDayUntilItIsUsed) {
    Begin(R"(
- name: Vorn
  template: cast/vorn
  components: [EnableInteractableOnDisableAI: {interactable: Pocket}]
  children: [{name: Pocket, components: [Interactable]}]
)");
    auto& pocket = world.On<IInteractable>("Pocket");
    EXPECT_FALSE(pocket.Enabled());
    Strike(Blow::Shock);
    EXPECT_TRUE(pocket.Enabled());

    Starter().StopEnemies();
    world.Resolve<IGameProgressService>().OnNewLifeStarts.Raise();
    StartDay();
    EXPECT_FALSE(pocket.Enabled());

    // The task is kept so that the pocket is used within the one second of the stun; it must then
    // stay open after he is up.
    const Task<> stun = Vorn<IHittableByItem>().GetHitByItem(1);
    EXPECT_TRUE(world.Finish(pocket.Interact({})));
    world.Finish(stun);
    EXPECT_TRUE(pocket.Enabled());
}

TEST_F(Hits, OnlyANearNoiseMakesAnEnemyStartAndDropWhatItHolds) {
    Begin(R"(
- name: Vorn
  template: cast/vorn
  components:
    - EnemyDoAnimationOnHearNoise: {clips: [HumanoidRoar], distanceToDoAnimation: 2}
    - EnemyDropObjectOnHearNoise: {objectToDrop: Tin, objectToDropRigibody: Tin, distanceToDoAnimation: 2}
  children: [{name: Tin, position: [0.8, 1, 0], components: [BoxCollider: {size: 0.1}, RigidBody: {kinematic: true}]}]
)");
    // 2.1 and 1.9 m lie on either side of the distance of 2. The position is read anew for the
    // second noise because he may have moved.
    MakeNoise(PositionOf() + Vec3{0, 0, 2.1f});
    EXPECT_FALSE(Takes("Vorn", "HumanoidRoar", 0.3));
    EXPECT_GT(PositionOf("Tin").y, 0.9f);
    MakeNoise(PositionOf() + Vec3{0, 0, 1.9f});
    EXPECT_TRUE(Takes("Vorn", "HumanoidRoar", 0.3));
    // The tin is kinematic while held and hangs at 1 m, so finding it near the floor means that it
    // was handed over to physics.
    world.Run(1);
    EXPECT_LT(PositionOf("Tin").y, 0.2f);
}

}  // namespace
}  // namespace vorn
