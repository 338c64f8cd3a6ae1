/*
 * Exercises the guns, the bomb, the gas bottle, the trap and a falling object in a simulated
 * world, mostly through key presses and the items' interfaces. Effects on a victim are read from
 * the log: the fixture places one logging target in front of the player, and some tests add more.
 * Other results are read from ammunition counts, sounds, active objects and the buttons on screen.
 * Simulated time has to be run between a cause and its delayed effect.
 */
#include "game/interaction/interfaces/weapons.h"

#include "engine/physics/rigid_body.h"
#include "engine/ui/label.h"
#include "game/enemies/ai/interfaces/death.h"
#include "game/enemies/behaviours/interfaces/hits.h"
#include "game/interaction/props_fixture.h"
#include "game/interaction/weapons/in_hand_buttons.h"
#include "game/services/interfaces/ads.h"

namespace vorn {
namespace {

/// Logs what is done to it.
class Dummy final : public Component, public IElectrocutable, public IHittableByExplosion, public IEnemyCurable {
public:
    bool Electrocuted() const override { return false; }
    // Forwards to the timed overload, so a shock is logged once whichever of the two is called.
    Task<> Electrocute() override { return Electrocute(0); }
    Task<> Electrocute(float) override {
        Note("shocked");
        return {};
    }
    void HitByExplosion() override { Note("blasted"); }
    bool IsCured() const override { return false; }
    void Cure() override { Note("cured"); }

private:
    // Puts the object's name first, so a test can count one victim with "Target shocked" or look
    // for the bare word across victims.
    void Note(std::string_view what) const { Log().Info("{} {}", GetObject().Name(), what); }
};

// The target's box is 3 wide and centred at z = 6, so its near face is at z = 4.5, within the
// electric gun's reach but not too close for it.
class Weapons : public PropsTest {
protected:
    Weapons() {
        world.Types().Add<Dummy>();
        world.Spawn(
            "- {name: Target, layer: Enemies, position: [0, 1.5, 6], components: [BoxCollider: {size: 3}, Dummy]}");
    }

    TemplateRef Ammunition(std::string_view name) { return world.Assets().Find<ObjectTemplate>(name); }
};

TEST_F(Weapons, TheEggGunFiresOnceForEachPressUntilItIsEmpty) {
    world.Spawn(R"(
- {name: Gun, template: items/egg_gun, position: [2, 1, 0]}
- {name: Nest, template: kit/nest_box, with: {eggs: 2}, position: [3, 1, 0]})");
    auto& gun = world.On<IShootable>("Gun");
    EXPECT_FALSE(Use("Nest").Result());
    Take("Gun");
    // A recharge of nothing must not count as loading, or the event would be achieved by an empty
    // gun.
    gun.Recharge(Ammunition("kit/egg"), 0);
    EXPECT_FALSE(events.IsAchieved("EggGunLoaded"));

    Use("Nest");
    gun.Recharge(Ammunition("kit/egg"), 1);
    EXPECT_EQ(gun.Bullets(), 2);
    EXPECT_FALSE(IsActive("Nest/Egg1"));
    // The gun wears only the eggs that it holds.
    EXPECT_TRUE(IsActive("Gun/Egg2"));
    EXPECT_FALSE(IsActive("Gun/Egg3"));
    Press(Key::F);
    EXPECT_EQ(gun.Bullets(), 1);
    EXPECT_EQ(Played("Splat"), 1);
    EXPECT_TRUE(IsActive("Gun/Egg1"));
    EXPECT_FALSE(IsActive("Gun/Egg2"));

    Press(Key::F);
    // The gun is already empty, so this direct shot must stay silent: two launches are heard for
    // three attempts. The action button then gives way to the offer of a video.
    gun.Shoot();
    EXPECT_EQ(Played("Launch"), 2);
    EXPECT_FALSE(Scheme().ActionButtonInputView()->Visible());
    EXPECT_TRUE(Scheme().RewardedVideoAdView()->Visible());
}

TEST_F(Weapons, TheElectricGunShocksButNotFromTheFloorOrAgainstAWall) {
    world.Spawn("- {name: Gun, template: items/electric_gun, position: [2, 1, 0]}");
    auto& gun = world.On<IShootable>("Gun");
    world.Frames();
    gun.Recharge(Ammunition("kit/charge"), 2);
    // The gun still lies on the floor, so forcing the shared action button must not spend one of
    // its two charges.
    Scheme().ActionButtonInputView()->ForceAction();
    EXPECT_EQ(gun.Bullets(), 2);
    world.Run(1);
    const auto isHum = [](const SoundVoice& voice) { return voice.GroupName() == "HumLoop"; };
    EXPECT_EQ(std::ranges::count_if(world.Get<Audio>().Voices(), isHum), 1);

    Take("Gun");
    Press(Key::F);
    EXPECT_EQ(world.Logged("Target shocked"), 1);
    // The box reaches 1.5 to each side of its centre, so its near face comes to z = 0.5 and the
    // shot is refused. The refusal costs nothing: of two charges, one is left after the first
    // shot.
    PoseOf("Target").SetPosition({0, 1.5f, 2});
    Press(Key::F);
    EXPECT_EQ(LastMessage(), "Too close to shoot.");
    EXPECT_EQ(gun.Bullets(), 1);
    gun.Empty();
    world.Run(1);
    EXPECT_FALSE(Playing("HumLoop"));
}

TEST_F(Weapons, OnlyTheEggGunSetsItsProjectileFree) {
    world.Spawn(R"(
- {name: Eggs, template: items/egg_gun, position: [2, 1, 0]}
- {name: Sparks, template: items/electric_gun, position: [-2, 1, 0]})");
    world.Frames();
    for (const auto& [gun, freed] : {std::pair{"Eggs", true}, {"Sparks", false}}) {
        auto& shootable = world.On<IShootable>(gun);
        // An item's body is kinematic until it is let go.
        shootable.Recharge(Ammunition("kit/item"), 1);
        // This has to be a copy. The list below is a reference to the live roots, and comparing it
        // with itself would not reveal the projectile that the shot adds.
        const std::vector<SceneObject*> before = world.GetScene().Roots();
        shootable.Shoot();
        const std::vector<SceneObject*>& after = world.GetScene().Roots();
        const auto made = std::ranges::find_if(
            after, [&](SceneObject* root) { return std::ranges::find(before, root) == before.end(); });
        ASSERT_NE(made, after.end()) << gun;
        EXPECT_EQ((*made)->Require<RigidBody>().IsKinematic(), !freed) << gun;
    }
}

TEST_F(Weapons, ARechargeShowsTheCountButTheElectricGunNotWhileItsButtonIsOff) {
    world.Spawn(R"(
- {name: Eggs, template: items/egg_gun, position: [2, 1, 0]}
- {name: Sparks, template: items/electric_gun, position: [-2, 1, 0]})");
    world.Frames();
    world.On<IShootable>("Eggs").Recharge(Ammunition("kit/egg"), 3);
    // Includes inactive labels, because the count is checked even when the button that carries it
    // is hidden.
    const auto shownCount = [&] {
        const auto& view = dynamic_cast<const Component&>(*Scheme().ActionButtonInputView());
        return view.GetObject().FindInChildren<Label>(Search::IncludeInactive)->Text();
    };
    struct Case {
        const char* gun;
        const char* ammunition;
        bool buttonOn;
        const char* shown;
    };
    // The order matters, since the guns share one label. The egg gun has left "3" on it; the
    // electric gun with its button off must leave that alone, and with it on writes "1". The last
    // row then shows that the egg gun writes its "3" even with its button off.
    for (const auto& [gun, ammunition, buttonOn, shown] : {Case{"Sparks", "kit/charge", false, "3"},
                                                           {"Sparks", "kit/charge", true, "1"},
                                                           {"Eggs", "kit/egg", false, "3"}}) {
        world.On<ShowActionButtonOnGrabDrop>(gun).SetComponentEnabled(buttonOn);
        auto& shootable = world.On<IShootable>(gun);
        shootable.Recharge(Ammunition(ammunition), shootable.Bullets());
        EXPECT_EQ(shownCount(), shown) << gun << (buttonOn ? " with its button on" : " with its button off");
    }
}

TEST_F(Weapons, OnlyItsOwnWatchedVideoRefillsAGun) {
    world.Spawn("- {name: Gun, template: items/egg_gun, position: [2, 1, 0]}");
    auto& gun = world.On<IShootable>("Gun");
    auto& ads = world.Resolve<IAdsService>();
    Take("Gun");
    ASSERT_TRUE(world.RunUntil([&] { return ads.RewardedVideoReady(); }));
    const int& results = Count(ads.RewardedAdResult);
    Press(Key::R, 0.1);
    // A failed result arrives while the video asked for is still running. It uses up the request,
    // so the video's own result, the second one counted, must not fill the gun.
    ads.RewardedAdResult.Raise(false);
    ASSERT_TRUE(world.RunUntil([&] { return results == 2 && ads.RewardedVideoReady(); }));
    EXPECT_EQ(gun.Bullets(), 0);

    world.Run(1);
    Press(Key::R, 0.1);
    ASSERT_TRUE(world.RunUntil([&] { return results == 3; }));
    // The third result belongs to a fresh request, and this one fills the gun with five.
    EXPECT_EQ(gun.Bullets(), 5);
}

TEST_F(Weapons, TheBombKillsWhatIsNearAndThePlayerOnlyOnce) {
    world.Spawn(R"(
- {name: Bomb, template: items/bomb, position: [0, 0.11, 1]}
- {name: Below, position: [0, -2.6, 1], components: [Dummy]}
- {name: Above, position: [0, 2.5, 1], components: [Dummy]})");
    world.Frames();
    const int& deaths = Count(player->OnDeadByAccident);
    AimAt("Bomb");
    // The bomb has not gone off 10.5 seconds after the key, but has one second later. Measured
    // from where the bomb is spawned, Below is 2.71 away and Above 2.39, yet only Below is
    // blasted.
    Press(Key::F, 10.5);
    EXPECT_FALSE(world.On<IInteractable>("Bomb").Enabled());
    EXPECT_TRUE(player->Alive());
    world.Run(1);
    EXPECT_EQ(world.Logged("Below blasted"), 1);
    EXPECT_EQ(world.Logged("blasted"), 1);

    // A second explosion is heard, but the player who died in the first must not be reported dead
    // again.
    world.On<IExplodable>("Bomb").Explode();
    world.Run(11.5);
    EXPECT_EQ(Played("Explosion"), 2);
    EXPECT_EQ(deaths, 1);
}

TEST_F(Weapons, TheGasCuresWhomItTouchesForTenSeconds) {
    // The bottle starts tipped over by 80 degrees, so the check of its up direction shows that it
    // is set upright while it gives off gas.
    world.Spawn("- {name: Bottle, template: items/gas_bottle, position: [0, 0.2, 3.8], rotation: [80, 0, 0]}");
    world.Frames();
    world.On<IExplodable>("Bottle").Explode();
    world.Run(9.9);
    EXPECT_THAT(PoseOf("Bottle").Up(), IsNear(kUp));
    EXPECT_GT(world.Logged("Target cured"), 0);
    world.Run(0.2);
    EXPECT_FALSE(IsActive("Gas"));
    EXPECT_TRUE(world.On<IInteractable>("Bottle").Enabled());
}

TEST_F(Weapons, ATrapTakesOneVictimAndSparesThePlayer) {
    world.Spawn("- {name: Snare, template: player/trap, position: [0, 0.1, 1.5]}");
    const int& visits = Count(world.On<ITrap>("Snare").OnPlayerEnter);
    Hold(Key::W, 0.9);
    EXPECT_EQ(visits, 1);
    // The player has walked over the trap without using it up, so it takes the first rat, which is
    // deactivated. The second rat meets a spent trap and stays active.
    for (const bool first : {true, false}) {
        const SceneObject& rat = world.Spawn(
            "- {position: [0, 0.3, 1.5], components: [SphereCollider: {radius: 0.1}, RigidBody, TrappableTrap]}");
        world.Run(0.5);
        EXPECT_EQ(rat.IsActive(), !first);
    }
}

TEST_F(Weapons, AHeldUpObjectFallsWhenThePlayerPassesAndReportsItsLanding) {
    world.Spawn(R"(
- name: Bucket
  position: [1, 2, 2]
  components: [BoxCollider: {size: 0.2}, RigidBody, Collisionable: {minVelocityForEvent: 3}]
  children: [{components: [BoxCollider: {size: [3, 2, 1], trigger: true}, FallObjectTrigger: {tags: [Player]}]}])");
    const int& knocks = Count(world.On<ICollisionable>("Bucket").OnCollision);
    world.Run(1);
    // A second has passed with no player in the trigger, and the rigid body has not dropped at
    // all. The trigger spans z = 1.5 to 2.5, which the walk then enters.
    EXPECT_EQ(PoseOf("Bucket").Position().y, 2);
    Hold(Key::W, 0.6);
    world.Run(2);
    EXPECT_EQ(knocks, 1);
}

}  // namespace
}  // namespace vorn
