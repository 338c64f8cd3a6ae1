/*
 * Checks how a hiding place watched by one enemy treats a player who hides in it, and how it
 * returns after a kill. A test sets the enemy's mood through two flags. Raising the spot's hide
 * event then lets the code under test decide whether the enemy's handle is enabled, which counts
 * as a find.
 */
#include "game/enemies/ai/interfaces/enemy.h"
#include "game/enemies/behaviours/interfaces/enemy_doors.h"
#include "game/interaction/hiding/hide_on_enter_place.h"
#include "game/interaction/props_fixture.h"
#include "game/support/idle_behaviour.h"

namespace vorn {
namespace {

/// An enemy whose mood the test sets.
class Hunter final : public IdleBehaviour<IEnemyLookForPlayerBehaviour>, public IAI {
public:
    bool aggressive = false;
    bool searching = false;

    Ref<IEnemyBehaviour> EnemyBehaviour() const override { return Find<IEnemyBehaviour>(); }
    bool IsAgressiveBehaviour() const override { return aggressive; }
    bool LookingForPlayer() const override { return searching; }

    Vec3 Position() const override { return {}; }
    bool SeePlayer() const override { return false; }
    Task<> StartAI(CancellationToken) override { return {}; }
    Task<> StartAI(EnemyStatePosition, CancellationToken) override { return {}; }
    void StopAI() override {}
    void GoBlind() override {}
    Task<> RestartAI() override { return {}; }
    State MyState() const override { return State::LookForPlayer; }
};

class EnemyHandle final : public Interactable, public IInteractableByEnemy {
public:
    Task<> InteractByEnemy(Vec3, CancellationToken) override { return {}; }
    Vec3 GetClosestPositionToInteract(const Ref<IEnemyWalker>&) override { return {}; }
};

class WatchedSpot : public PropsTest {
protected:
    void SetUp() override {
        world.Types().Add<Hunter, EnemyHandle>();
        world.Spawn(R"(
- {name: Keeper, components: [Hunter]}
- template: kit/wardrobe
  position: [0, 0, 9]
  components: [HidingPlaceEnemyInteractionAllower: {enemy: Keeper}]
  children: [{name: Handle, components: [EnemyHandle]}])");
        world.Frames();
    }

    // The handle is read between the two events, since leaving closes one hide before the next is
    // decided. A handle enabled after each of 20 hides gives 20.
    int FindsIn(int hides) {
        auto& spot = world.On<HideOnEnterPlace>("Spot");
        int finds = 0;
        for (int hide = 0; hide < hides; ++hide) {
            spot.OnHide.Raise();
            if (world.On<IInteractable>("Handle").Enabled()) ++finds;
            spot.OnExit.Raise();
        }
        return finds;
    }
};

TEST_F(WatchedSpot, AChaserAlwaysFindsHimAndASearcherSeldom) {
    auto& keeper = world.On<Hunter>("Keeper");
    EXPECT_EQ(FindsIn(20), 0);
    keeper.aggressive = true;
    EXPECT_EQ(FindsIn(20), 20);
    keeper.searching = true;
    // Aggressive is still set here, so searching outweighs it. About one hide in ten is a find;
    // for independent draws the standard deviation is near 9.5, so 30 leaves room for chance.
    EXPECT_NEAR(FindsIn(1000), 100, 30);
}

TEST_F(WatchedSpot, ItComesBackAfterAKillEvenIfAnotherFollows) {
    world.On<HideOnEnterPlace>("Spot").OnHide.Raise();
    player->OnKilledByEnemy.Raise();
    world.Run(7);
    EXPECT_FALSE(IsActive("Spot"));
    // The second kill comes at 7 seconds and the spot is back by 8.1, so a later kill does not
    // start the wait again.
    player->OnKilledByEnemy.Raise();
    world.Run(1.1);
    EXPECT_TRUE(IsActive("Spot"));
}

}  // namespace
}  // namespace vorn
