#include "engine/navigation/navigation.h"
#include "game/enemies/behaviours/interfaces/hits.h"
#include "playtest/pilot.h"
#include "tools/playtest/starting.h"

namespace vorn::playtest {
namespace {

class Traps : public OnMedium {
protected:
    Controls controls{game};
    Lookout lookout{game};
    Pilot pilot{game, controls};
};

TEST_F(Traps, ATrapHoldsTheCastButTheDrownedKeeper) {
    Start();
    const std::vector<Sighting> watchers = lookout.Watchers();
    std::map<std::string, bool> trappable;
    for (const Sighting& enemy : watchers) trappable[enemy.name] = enemy.trappable;
    for (const std::string_view name : {"Vorn", "Marta", "Stoker", "Gannet", "GreenGull"}) {
        ASSERT_TRUE(trappable.contains(std::string{name})) << name;
        EXPECT_TRUE(trappable[std::string{name}]) << name;
    }
    ASSERT_TRUE(trappable.contains("DrownedKeeper"));
    EXPECT_FALSE(trappable["DrownedKeeper"]);
}

TEST_F(Traps, OneCaughtInATrapLiesFallenAndWatchesNoMoreUntilItGetsUp) {
    Start();
    SceneObject& vorn = game.Object("Vorn");
    const auto down = [&] {
        return std::ranges::any_of(lookout.Fallen(),
                                   [&](Vec3 body) { return Distance(body, vorn.GetTransform().Position()) < 0.5f; });
    };
    const auto watching = [&] {
        return std::ranges::any_of(lookout.Watchers(), [](const Sighting& enemy) { return enemy.name == "Vorn"; });
    };
    EXPECT_FALSE(down());
    EXPECT_TRUE(watching());
    vorn.Require<ITrappable>().FallIntoTrap(vorn.GetTransform().Position());
    ASSERT_TRUE(game.WaitFor(down, 3));
    EXPECT_FALSE(watching());
    // A trap holds him for 20 to 35 s.
    EXPECT_FALSE(game.WaitFor([&] { return !down(); }, 19));
    EXPECT_TRUE(game.WaitFor([&] { return !down() && watching(); }, 25));
}

TEST_F(Traps, WithNoneLeftAndNobodyAfterHimHeTakesTheThreeThatAVideoPays) {
    Start();
    // A run begins with one.
    EXPECT_EQ(pilot.TrapsLeft(), 1);
    // Locked in the cell at the start, he has nobody after him.
    EXPECT_FALSE(pilot.Evade());
    EXPECT_EQ(pilot.TrapsLeft(), 1);
    controls.Perform(Action::Trap);
    ASSERT_TRUE(game.WaitFor([&] { return game.FindObject("PlayerTrap") != nullptr; }, 2));
    EXPECT_EQ(pilot.TrapsLeft(), 0);
    game.Wait(1.5);
    EXPECT_FALSE(pilot.Evade());
    EXPECT_EQ(pilot.TrapsLeft(), 3);
}

TEST_F(Traps, TheVideoThatPaysForTrapsTakesNothingFromAWait) {
    Start();
    controls.Perform(Action::Trap);
    ASSERT_TRUE(game.WaitFor([&] { return pilot.TrapsLeft() == 0; }, 2));
    game.Wait(1.5);
    // The video stops the game, and the winch or the timer that he waits on with it: a wait of 10 s is 10 s of play,
    // besides the time that the video takes, which is the longest that the wait does not look at its condition.
    const double start = game.Now();
    double last = start;
    double video = 0;
    EXPECT_FALSE(pilot.WaitFor(
        [&] {
            video = std::max(video, game.Now() - last);
            last = game.Now();
            return false;
        },
        10));
    EXPECT_EQ(pilot.TrapsLeft(), 3);
    EXPECT_GT(video, 0.5);
    EXPECT_GT(game.Now() - start, 10 + video - 0.1);
}

TEST_F(Traps, ChasedWithNoneLeftHeTakesTheVideoAtOnce) {
    Start();
    controls.Perform(Action::Trap);
    ASSERT_TRUE(game.WaitFor([&] { return pilot.TrapsLeft() == 0; }, 2));
    game.Wait(1.5);
    // In front of Vorn, wherever his day has taken him, a few steps off.
    SceneObject& vorn = game.Object("Vorn");
    const Vec3 ahead = vorn.GetTransform().Position() + Flattened(vorn.GetTransform().Forward()) * 4.f;
    const std::optional<Vec3> spot = game.GetWorld().Get<Navigation>().NearestPoint(ahead, 1.5f);
    ASSERT_TRUE(spot);
    PutPlayerAt(*spot);
    ASSERT_TRUE(game.WaitFor(
        [&] {
            return std::ranges::any_of(lookout.Hunters(),
                                       [](const Sighting& enemy) { return enemy.state == State::FollowPlayer; });
        },
        5));
    // The video stops the game, so it costs him nothing of his lead, and he has traps for the chaser on his heels
    // the moment that the game goes on.
    EXPECT_TRUE(pilot.Evade());
    EXPECT_TRUE(game.HasSent("RewardedVideoForTrapsInGame"));
}

}  // namespace
}  // namespace vorn::playtest
