#include "playtest/lookout.h"

#include "game/enemies/behaviours/interfaces/hits.h"
#include "game/interaction/interfaces/interactable.h"
#include "tools/playtest/starting.h"

namespace vorn::playtest {
namespace {

class LookOut : public OnMedium {
protected:
    Lookout lookout{game};
};

TEST_F(LookOut, AWayThroughADoorwayMeetsTheDoorOnlyWhileItIsShut) {
    Start();
    // A door of one leaf, and a double one whose wings open with it.
    for (const std::string_view name : {"KitchenDoor", "TunnelGate"}) {
        SCOPED_TRACE(name);
        SceneObject& doorway = game.Object(name);
        const Ref<IOpenClose> door =
            doorway.Find<IOpenClose>() ? doorway.Find<IOpenClose>() : doorway.FindInChildren<IOpenClose>();
        ASSERT_TRUE(door);
        const Vec3 middle = doorway.GetTransform().Position();
        const Vec3 across = doorway.GetTransform().Forward();
        const Vec3 side = doorway.GetTransform().Right();
        // Beside the doorway, through the wall, there is no door to open.
        const std::vector<Vec3> through{middle - across, middle + side * 0.3f, middle + across};
        const std::vector<Vec3> alongside{middle - across + side * 3.f, middle + across + side * 3.f};

        (void)door->SetClosed(true, false);
        game.Wait(0.2);
        EXPECT_EQ(lookout.ShutDoorsOn(through), 1);
        EXPECT_EQ(lookout.ShutDoorsOn(alongside), 0);
        EXPECT_EQ(lookout.ShutDoorsOn(std::vector<Vec3>{middle}), 0);

        (void)door->SetOpen(true, false);
        game.Wait(0.2);
        EXPECT_EQ(lookout.ShutDoorsOn(through), 0);
    }
}

TEST_F(LookOut, OneDownForAWhileWillRiseWhereItLiesAndOneKilledForGoodWillNot) {
    Start();
    SceneObject& vorn = game.Object("Vorn");
    SceneObject& stoker = game.Object("Stoker");
    const auto risen = [&](std::string_view name) {
        const std::vector<Sighting> risers = lookout.Risers();
        const auto found = std::ranges::find(risers, name, &Sighting::name);
        return found == risers.end() ? std::nullopt : std::optional{found->feet};
    };
    // On their feet, nobody is about to rise.
    EXPECT_TRUE(lookout.Risers().empty());
    // The lookout has watched both on their feet, before they fall.
    const std::vector<Sighting> watchers = lookout.Watchers();
    for (const std::string_view name : {"Vorn", "Stoker"}) {
        ASSERT_NE(std::ranges::find(watchers, name, &Sighting::name), watchers.end()) << name;
    }

    vorn.Require<ITrappable>().FallIntoTrap(vorn.GetTransform().Position());
    stoker.Require<IHittableByExplosion>().HitByExplosion();
    ASSERT_TRUE(game.WaitFor([&] { return lookout.Fallen().size() >= 2; }, 3));
    const std::optional<Vec3> where = risen("Vorn");
    ASSERT_TRUE(where);
    EXPECT_LT(Distance(*where, vorn.GetTransform().Position()), 0.5f);
    EXPECT_FALSE(risen("Stoker"));
    // Once up again, he is among the watchers, and no longer about to rise.
    ASSERT_TRUE(game.WaitFor([&] { return !risen("Vorn"); }, 40));
    EXPECT_TRUE(std::ranges::any_of(lookout.Watchers(), [](const Sighting& enemy) { return enemy.name == "Vorn"; }));
    EXPECT_FALSE(risen("Stoker"));
}

}  // namespace
}  // namespace vorn::playtest
