/*
 * Plays out what a player's hands can do with items: take, swap, drop, craft, consume and refill a
 * weapon, plus the markers that float over things in reach. The Hands constructor adds three items
 * to the world PlayerTest has built, and its helpers turn object names into components, so a test
 * reads as aims and presses followed by checks. Many results need world time, so the length of a
 * Run or Press, or its absence, is often part of what a test checks.
 */
#include "engine/animation/animator.h"
#include "game/core/interfaces/run.h"
#include "game/interaction/interfaces/interactable.h"
#include "game/interaction/interfaces/items.h"
#include "game/interaction/interfaces/weapons.h"
#include "game/player/interfaces/preview.h"
#include "game/player/player_fixture.h"
#include "game/player/preview/interactable_hud.h"

namespace vorn {
namespace {

class Hands : public PlayerTest {
protected:
    // The arm and the grip lie 1.5 ahead and half a unit to either side, close enough to take; the
    // crank at 6 is beyond reach. The crank object bears the name of its item asset because the
    // fixture looks up gameplay items by object name.
    Hands() {
        world.Spawn(R"(
- {name: CrankArm, template: test/item, with: {item: test_arm}, position: [-0.5, 1.2, 1.5]}
- {name: CrankGrip, template: test/item, with: {item: test_grip}, position: [0.5, 1.2, 1.5]}
- {name: test_crank, template: test/item, with: {item: test_crank}, position: [0, 1.2, 6]}
)");
        // Gives the markers time to appear; a later test checks them without waiting any further.
        world.Run(0.5);
    }

    Ref<IGrabbable> Item(std::string_view name) { return world.On<IGrabbable>(name); }
    IItemsGrabber& Hand() { return *player->ItemsGrabber(); }
    std::string LayerOf(std::string_view name) { return world.GetProject().LayerName(world.Object(name).GetLayer()); }

    // A marker is found by a fixed prefix plus its owner's name, so two marked objects must not
    // share a name.
    bool IsMarked(const std::string& name) {
        return world.On<IInteractableHUD>("HUDInteractableChild_" + name).Hud()->Visible();
    }

    void Take(std::string_view name) {
        AimAt(name);
        Press(Key::E);
    }

    // Loose means detached from the hand, still active, and back on the layer its template gave
    // it. A held item is active too, so the parent and the layer are what tell the two apart.
    void ExpectLoose(std::string_view name) {
        EXPECT_EQ(world.Object(name).Parent(), nullptr);
        EXPECT_TRUE(world.Object(name).IsActive());
        EXPECT_EQ(LayerOf(name), "Items");
    }
};

TEST_F(Hands, OfferOnlyWhatIsInReachAndEnabled) {
    AimAt("test_crank");
    EXPECT_FALSE(Shows("UseKey"));
    AimAt("CrankArm");
    EXPECT_TRUE(Shows("UseKey"));
    EXPECT_EQ(Probe("KeyboardItemName").text, "A rather long crank arm");
    // With the aim steady, ten frames of showing the prompt must not allocate at all.
    EXPECT_EQ(CountAllocations([&] { world.Frames(10); }), 0);

    // The aim stays on the arm, so the prompt can go only because the item was disabled.
    world.On<IInteractable>("CrankArm").SetEnabled(false);
    world.Run(0.4);
    EXPECT_FALSE(Shows("UseKey") || Shows("KeyboardItemName"));
}

TEST_F(Hands, APressBeforeTheNameHasFadedInUsesTheItemButLeavesItThere) {
    int uses = 0;
    const Connection used = world.On<IInteractable>("CrankArm").OnInteract.Connect(nullptr, [&] { ++uses; });
    // Repeats the first steps of AimAt without its 0.4 s wait. RunUntil then stops as soon as the
    // item is selected, while its name is still fading in, which is the moment under test.
    Eye().LookAt(world.Object("CrankArm").GetTransform().Position());
    player->PlayerCamera()->Free();
    ASSERT_TRUE(world.RunUntil([&] { return player->ItemsSelector()->ItemSelected() != nullptr; }));
    manager->GameInputController()->InteractInputView()->ForceAction();
    world.Run(1);
    EXPECT_EQ(uses, 1);
    EXPECT_FALSE(Hand().CarryingItem());

    // The second press comes after a full second of selection, so it both uses the item and takes
    // it.
    Press(Key::E, 1);
    EXPECT_EQ(uses, 2);
    EXPECT_EQ(Hand().CurrentItem(), Item("CrankArm"));
}

TEST_F(Hands, TakeSwapAndDropInBothSchemes) {
    Take("CrankArm");
    EXPECT_EQ(Hand().CurrentItem(), Item("CrankArm"));
    EXPECT_TRUE(world.Object("CrankArm").IsActive());
    EXPECT_EQ(LayerOf("CrankArm"), "CameraOverlayItems");

    // The arm is taken by key and the rest is done by touch. Taking the grip with a full hand must
    // put the arm down first, without a separate drop.
    SwitchScheme();
    AimAt("CrankGrip");
    Tap("UseButton");
    EXPECT_EQ(Hand().CurrentItem(), Item("CrankGrip"));
    ExpectLoose("CrankArm");

    Tap("DropButton");
    EXPECT_FALSE(Hand().CarryingItem() || Shows("DropButton"));
    ExpectLoose("CrankGrip");
}

TEST_F(Hands, ADropReleasesTheItemWithoutItsClipButNotOneThatHasGone) {
    Take("CrankArm");
    // With the animator off no drop clip can play or report its end, yet the item still has to
    // leave the hand.
    player->PlayerAnimator()->Animator()->SetComponentEnabled(false);
    Press(Key::Q);
    ExpectLoose("CrankArm");

    player->PlayerAnimator()->Animator()->SetComponentEnabled(true);
    Take("CrankGrip");
    // Waits just 0.05 s so that the drop is still under way when the grip is consumed. Finishing
    // the drop must not bring the item back.
    Press(Key::Q, 0.05);
    world.On<IConsumable>("CrankGrip").Consume(true);
    world.Run(1);
    EXPECT_FALSE(world.Object("CrankGrip").IsActive() || Hand().CarryingItem());
}

TEST_F(Hands, WhatHearsOfADropMayEmptyTheHandAtOnce) {
    Take("CrankArm");
    int dropped = 0;
    const Connection listening = Hand().OnItemDropped.Connect(nullptr, [&] {
        // The counter ends the recursion: the outer drop makes it 1 and drops again from inside
        // the event, the inner one makes it 2 and stops.
        if (++dropped == 1) Hand().DropItem();
    });
    Hand().DropItem(CancellationToken{});
    EXPECT_EQ(dropped, 2);
    EXPECT_FALSE(Hand().CarryingItem());
    ExpectLoose("CrankArm");
    // Lets whatever remains of the outer drop run out, to show that it does not touch the item
    // again.
    world.Run(1);
    ExpectLoose("CrankArm");
}

TEST_F(Hands, AnItemConsumedDuringItsGrabStaysGone) {
    // The task is kept because the hand already reports an item before the grab has ended. The
    // second grab and the consumption both land in that gap, and afterwards the hand must hold
    // neither item.
    const Task<> grab = Hand().GrabItem(Item("CrankArm"), {});
    ASSERT_TRUE(world.RunUntil([&] { return Hand().CarryingItem(); }));
    Hand().GrabItem(Item("CrankGrip"), {});
    world.On<IConsumable>("CrankArm").Consume(true);
    world.Finish(grab);
    EXPECT_FALSE(world.Object("CrankArm").IsActive() || Hand().CarryingItem());
}

TEST_F(Hands, CraftByARecipeInEitherOrderAndConsumeNothingWithoutOne) {
    Take("CrankGrip");
    // No recipe joins the grip with the crank, so the result is empty, one error is logged and the
    // grip stays in the hand.
    EXPECT_FALSE(player->ItemsCrafter()->OnCraft(Item("CrankGrip"), Item("test_crank")));
    EXPECT_EQ(world.TakeErrors("No hay resultado"), 1);
    EXPECT_TRUE(Hand().CarryingItem());

    // The recipe lists the arm first and the grip second; passing them the other way round must
    // still match. Both ingredients go, including the arm, which was never picked up.
    EXPECT_EQ(player->ItemsCrafter()->OnCraft(Item("CrankGrip"), Item("CrankArm")), Item("test_crank"));
    EXPECT_FALSE(Hand().CarryingItem() || world.Object("CrankArm").IsActive() || world.Object("CrankGrip").IsActive());
}

TEST_F(Hands, AnItemThatCannotBeDroppedIsNotSwapped) {
    world.Spawn(
        "- {name: Cursed, template: test/item, with: {item: test_arm}, position: [0, 1.2, 1], components: [Grabbable: "
        "{canDrop: false}]}");
    Take("Cursed");
    Take("CrankArm");
    EXPECT_EQ(Hand().CurrentItem(), Item("Cursed"));
    // The aim is still on the arm here, so the missing use prompt shows that a swap is not even
    // offered.
    EXPECT_FALSE(Shows("DropKey") || Shows("UseKey"));
}

TEST_F(Hands, WithoutArmsAnItemGlidesInAndFallsAtOnce) {
    // Builds a hand apart from the player, whose references all point at its own object. Grabbing
    // takes time, so the hand is empty right after the call, but the drop must be complete when it
    // returns.
    auto& hand = world
                     .Spawn(R"(
- components:
    - ItemsGrabberEasyAnimator: {playerHandTransform: .}
    - WeaponsRecharger
    - ItemsGrabber: {dropItemOriginTransform: ., itemsGrabberAnimator: ., weaponRecharger: .}
)")
                     .Require<IItemsGrabber>();
    const Task<> grab = hand.GrabItem(Item("CrankArm"), {});
    EXPECT_FALSE(hand.CarryingItem());
    world.Finish(grab);
    EXPECT_TRUE(hand.CarryingItem());
    EXPECT_TRUE(hand.DropItem(CancellationToken{}).IsDone());
    ExpectLoose("CrankArm");
}

// A weapon reduced to its bullet count. Recharge sets the count to the amount instead of adding to
// it, so the count shows exactly what the last refill delivered.
class Magazine final : public Component, public IShootable {
public:
    int Bullets() const override { return bullets; }
    void SetBullets(int value) override { bullets = value; }
    void Shoot() override { --bullets; }
    void Recharge(const TemplateRef&, int amount) override { bullets = amount; }
    void Empty() override { bullets = 0; }

private:
    int bullets = 0;
};

TEST_F(Hands, ARefillGoesToTheLastWeaponHeld) {
    player->WeaponsRecharger()->RechargeCurrentWeapon({}, 1);
    EXPECT_EQ(world.TakeErrors("no tiene arma"), 1);

    // The arm becomes a weapon before it is taken. Swapping it for the grip, which has no
    // magazine, must not make the recharger forget it: the 4 bullets reach the arm on the floor.
    const auto& weapon = world.Object("CrankArm").Add<Magazine>();
    Take("CrankArm");
    Take("CrankGrip");
    player->WeaponsRecharger()->RechargeCurrentWeapon({}, 4);
    EXPECT_EQ(weapon.Bullets(), 4);
}

TEST_F(Hands, ADoorShowsTheMarkerOnThePlayersSideOnly) {
    // The door spans z 2.45 to 2.55 and its markers sit at 2.3 and 2.7. From the origin the first
    // is in front and the second behind the panel. The checks rely on the markers keeping the
    // order of the list.
    const SceneObject& door = world.Spawn(R"(
- position: [0, 1.5, 2.5]
  components:
    - BoxCollider: {size: [1, 2, 0.1]}
    - AddMultipleInteractableHUD:
        needsInteractable: false
        multipleHudParents: [{Offset: [0, 0, -0.2]}, {Offset: [0, 0, 0.2]}]
)");
    world.Run(0.5);
    const auto markers = door.FindAllInChildren<IInteractableHUD>();
    ASSERT_EQ(markers.size(), 2);
    EXPECT_TRUE(markers[0]->Hud()->Visible());
    EXPECT_FALSE(markers[1]->Hud()->Visible());
}

TEST_F(Hands, AMarkersLocalOffsetTurnsWithItsObject) {
    world.Spawn(R"(
- {name: Turned, position: [2, 1, 3], rotation: [0, 90, 0], components: [AddInteractableHUD: {offset: [1, 0.5, 0]}]}
- name: TurnedInTheWorld
  position: [2, 1, 3]
  rotation: [0, 90, 0]
  components: [AddInteractableHUD: {offset: [1, 0.5, 0], localOffset: false}]
)");
    world.Frames();
    // A quarter turn about Y takes +X to -Z, so the offset (1, 0.5, 0) becomes (0, 0.5, -1) and
    // lands at z 2. Left unturned, it lands at x 3.
    EXPECT_THAT(world.Object("HUDInteractableChild_Turned").GetTransform().Position(), IsNear({2, 1.5f, 2}));
    EXPECT_THAT(world.Object("HUDInteractableChild_TurnedInTheWorld").GetTransform().Position(), IsNear({3, 1.5f, 3}));

    // One that has a turn of its own takes the offset along its own axes, into its parent's.
    SceneObject& marker = world.Spawn("- {rotation: [0, 90, 0], components: [InteractableHUD]}");
    marker.SetParent(&world.Object("Turned"));
    marker.Require<InteractableHUD>().Initialize(world.Resolve<IItemsInteractorPreview>(), {}, {}, true, {1, 0.5f, 0},
                                                 true, false);
    // The two quarter turns add up to a half turn: the offset becomes (-1, 0.5, 0), which takes x
    // from 2 to 1.
    EXPECT_THAT(marker.GetTransform().Position(), IsNear({1, 1.5f, 3}));
}

TEST_F(Hands, TheEndOfARunLeavesNeitherItemNorMarkers) {
    Take("CrankArm");
    world.Resolve<IGameRestarter>().EndGame();
    world.Frames(2);
    EXPECT_FALSE(Hand().CarryingItem());
    EXPECT_EQ(world.Object("CrankArm").Parent(), nullptr);
    // Marker views live under this image, which the fixture hands out as HudsImage, so no children
    // means none was left behind.
    EXPECT_THAT(world.Object("Screen/Markers").Children(), testing::IsEmpty());
}

TEST_F(Hands, MarkersShowWhatIsNearInSightAndUsable) {
    EXPECT_TRUE(IsMarked("CrankArm") && IsMarked("CrankGrip"));
    EXPECT_FALSE(IsMarked("test_crank"));

    // Seen from above, the box covers x 0.2 to 0.6 around z 1, and the line from the player to the
    // grip passes there at x 0.33. The grip is therefore hidden, while the arm loses its marker by
    // being held.
    world.Spawn("- {position: [0.4, 1.3, 1], components: [BoxCollider: {size: 0.4}]}");
    Take("CrankArm");
    EXPECT_FALSE(IsMarked("CrankArm") || IsMarked("CrankGrip"));

    AimAt("test_crank");
    // The key is not released, so the player keeps walking towards the crank until its marker
    // shows.
    input.PressKey(Key::W);
    EXPECT_TRUE(world.RunUntil([&] { return IsMarked("test_crank"); }, 2));
}

TEST_F(Hands, MarkersGoWithTheDayAndComeBackWithTheNext) {
    EndDay();
    // EndDay runs no frames after stopping the preview, so the markers must vanish at once.
    EXPECT_FALSE(IsMarked("CrankArm"));
    BeginDay();
    EXPECT_TRUE(IsMarked("CrankArm"));
}

}  // namespace
}  // namespace vorn
