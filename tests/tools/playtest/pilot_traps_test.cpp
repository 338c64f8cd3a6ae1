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

TEST_F(Traps, ATrapIsForTheChaserThatComesOverItFirstIfATrapHoldsIt) {
    Start();
    Navigation& navigation = game.GetWorld().Get<Navigation>();
    // He runs west along the cellar passage, with the trap dropped at his feet, and whoever chases him comes along it
    // from the east. The Drowned Keeper springs a trap as anybody does, but it does not hold him, and it is spent.
    const Vec3 feet{16, -3.5f, 7.2f};
    NavPath path;
    ASSERT_TRUE(navigation.FindPath(feet, {8.5f, -3.5f, 6.8f}, path));
    ASSERT_EQ(path.status, NavPathStatus::Complete);
    const Vec3 spot = feet + Vec3{-0.5f, 0, 0};
    const auto chaser = [&](std::string name, float x, bool trappable) {
        const Vec3 at{x, -3.5f, 7.2f};
        return Sighting{.name = std::move(name),
                        .feet = at,
                        .eyes = at + Vec3{0, 1.6f, 0},
                        .state = State::FollowPlayer,
                        .speed = 3.6f,
                        .trappable = trappable};
    };
    const Sighting keeperBetween = chaser("DrownedKeeper", 17.8f, false);
    const Sighting keeperBehind = chaser("DrownedKeeper", 22.5f, false);
    const Sighting vorn = chaser("Vorn", 20, true);
    Sighting keeperAbove = keeperBetween;
    keeperAbove.feet.y += kStoreyHeight;
    keeperAbove.eyes.y += kStoreyHeight;
    struct Case {
        std::string_view what;
        std::vector<Sighting> hunters;
        bool forVorn;
    };
    const std::vector<Case> cases{
        {"Vorn alone", {vorn}, true},
        {"the keeper between him and Vorn", {vorn, keeperBetween}, false},
        {"the keeper behind Vorn", {keeperBehind, vorn}, true},
        {"the keeper on the floor above", {vorn, keeperAbove}, true},
        {"the keeper alone", {keeperBetween}, false},
    };
    for (const Case& one : cases) {
        const Sighting* caught = TrapFor(navigation, path.corners, spot, one.hunters);
        EXPECT_EQ(caught != nullptr, one.forVorn) << one.what;
        if (caught) EXPECT_EQ(caught->name, "Vorn") << one.what;
    }
}

}  // namespace
}  // namespace vorn::playtest
