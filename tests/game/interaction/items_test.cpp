/*
 * Follows items through being taken, carried, dropped, counted, filled, crafted and consumed. Most
 * tests spawn a small scene, act through the player or an item interface, and then read positions,
 * sounds or named events. The container and vessel tests first register a password, against which
 * the amounts in the scene are compared, and expect a named event to be achieved when they match.
 * Take finishes the grab before a test goes on, so later steps start with the item in hand.
 */
#include "engine/physics/rigid_body.h"
#include "game/interaction/interfaces/passwords.h"
#include "game/interaction/props_fixture.h"

namespace vorn {
namespace {

using Items = PropsTest;

TEST_F(Items, OneIsTakenDroppedAndHeardFalling) {
    world.Spawn("- {name: Thing, template: kit/item, position: [0, 1.2, 1]}");
    AimAt("Thing");
    Press(Key::E, 1.5);
    ASSERT_TRUE(player->ItemsGrabber()->CarryingItem());
    EXPECT_TRUE(world.On<Collider>("Thing").IsTrigger());
    EXPECT_EQ(world.On<IGrabbable>("Thing").ItemIdentifier(), "unnamed");
    Press(Key::Q, 3);
    // Once dropped, the item hangs on no parent, so it no longer follows the player. Its height
    // near the floor shows that it really fell during the three seconds.
    EXPECT_EQ(world.Object("Thing").Parent(), nullptr);
    EXPECT_NEAR(PoseOf("Thing").Position().y, 0.05f, 0.03f);
    EXPECT_GE(Played("DropItemDefault"), 1);
}

TEST_F(Items, ALongOneDroppedAgainstAWallStaysOnThePlayersSide) {
    world.Spawn(R"(
- {name: Wall, position: [0, 1.5, 0.6], components: [BoxCollider: {size: [6, 3, 0.2]}]}
- {name: Detector, template: items/metal_detector, position: [0, 0.1, -1]})");
    // Looking level, a little up and far up, from close against the wall.
    for (const float height : {1.5f, 3.0f, 7.0f}) {
        // The mark only gives the player something to look at. Its height sets the pitch of his
        // view, and so where a long item in his hand ends up relative to the wall.
        SceneObject& mark = world.Spawn(fmt::format("- {{name: Mark, position: [0, {}, 10]}}", height));
        Take("Detector");
        AimAt("Mark");
        Hold(Key::W, 0.6);
        Press(Key::Q, 3);
        // The wall is centred at z = 0.6 and 0.2 thick, so its near face is at 0.5. A detector
        // beyond that has gone into or through the wall.
        EXPECT_LT(PoseOf("Detector").Position().z, 0.5f) << "looking at a height of " << height;
        mark.Destroy();
        // Puts the detector back behind the player for the next round; the frames after it let the
        // move take effect before it is taken again.
        PoseOf("Detector").SetPosition({0, 0.1f, -1});
        world.Frames(2);
    }
}

TEST_F(Items, AContainerCountsWhatLiesInItByAnyCollider) {
    // Registered before the scene that refers to it by passwordID. The single test_arm in the
    // basket, with no test_grip, is what has to satisfy it.
    world.Resolve<IPasswordsProvider>().RegisterPassword("load", "10");
    world.Spawn(R"(
- name: Basket
  layer: Triggers
  position: [0, 1, 1]
  components:
    - BoxCollider: {size: 3, trigger: true}
    - GrabbablesDetector
    - GrabbablesContainer: {detector: .}
    - AchieveOrFailCheckableEventOnFulfillGrabbables:
        {eventToAchieveOrFailName: Balanced, passwordID: load, container: ., grabbableItemIdentifiers: [test_arm, test_grip]}
- name: Weight
  layer: Items
  position: [0, 1, 1]
  components: [RigidBody: {kinematic: true}, Selectable, Grabbable: {itemAsset: test_arm}]
  children: [{name: GrabTransform, components: [BoxCollider: {size: 0.1}]}])");
    // The trigger is 3 units wide around z = 1 and so reaches from -0.5 to 2.5. The weight goes
    // in, out and in again, and the event has to be withdrawn in between. The collider sits on the
    // child GrabTransform, so detection has to lead from there to the Grabbable on its parent.
    for (const float z : {1.0f, 9.0f, 1.0f}) {
        PoseOf("Weight").SetPosition({0, 1, z});
        world.Frames(3);
        EXPECT_EQ(events.IsAchieved("Balanced"), z == 1);
    }
    Take("Weight");
    EXPECT_FALSE(events.IsAchieved("Balanced")) << "in the hand, though inside the volume";
    // Dropping has to be finished first; the two seconds after it let the weight settle and be
    // counted again.
    world.Finish(player->ItemsGrabber()->DropItem());
    world.Run(2);
    EXPECT_TRUE(events.IsAchieved("Balanced"));
}

TEST_F(Items, AVesselAchievesItsRecipeAndKeepsIt) {
    world.Resolve<IPasswordsProvider>().RegisterPassword("fuel", "21");
    world.Spawn(R"(
- name: Can
  components:
    - MeshRenderer: {mesh: box}
    - Fillable: {liquidRenderer: ., startColor: [0, 0, 1, 1], fillEvents: [{fillEventName: Oil}, {fillEventName: Spirit}]}
    - AchieveOrFailCheckableEventOnCompleteCheckableEventsAmount: {eventToAchieveOrFailName: Mixed, passwordID: fuel})");
    world.Frames();
    auto& can = world.On<IFillable>("Can");
    for (const char* liquid : {"Spirit", "Spirit", "Oil"}) can.Fill(liquid);
    // Two Spirit and one Oil do not match, and emptying discards them and restores the start
    // colour. The next fills give one Oil, one Spirit and a Water that no fill event lists, still
    // without a match.
    can.UnFill();
    EXPECT_EQ(can.GetColor(), (Color{0, 0, 1, 1}));
    for (const char* liquid : {"Oil", "Spirit", "Water"}) can.Fill(liquid);
    EXPECT_FALSE(events.IsAchieved("Mixed"));
    // The first Oil brings the mix to two Oil and one Spirit, which achieves the event. The second
    // goes past the recipe, and the event still has to stay achieved.
    for (const char* liquid : {"Oil", "Oil"}) can.Fill(liquid);
    EXPECT_TRUE(events.IsAchieved("Mixed"));
}

TEST_F(Items, ACraftedOneIsHeldByItsMostFinishedPartAndConsumedOnce) {
    world.Spawn(R"(
- name: Crank
  template: kit/item
  position: [0, 1, 3]
  components:
    - Crafteable:
        craftItems:
          - {craftedEventName: A, itemReference: PartA, grabTransform: PartA, priority: 2}
          - {craftedEventName: B, itemReference: PartB, grabTransform: PartB, priority: 1}
  children: [{name: PartA}, {name: PartB}])");
    world.Frames();
    const auto heldBy = [&] { return world.On<IGrabbable>("Crank").OffsetOnGrab()->GetObject().Name(); };
    events.Achieve("A");
    EXPECT_FALSE(IsActive("PartB"));
    // With only A achieved, PartA is the grip. B then takes over although it was made later,
    // because its priority of 1 ranks ahead of 2.
    EXPECT_EQ(heldBy(), "PartA");
    events.Achieve("B");
    EXPECT_EQ(heldBy(), "PartB");

    auto& crank = world.On<IConsumable>("Crank");
    crank.Consume(false);
    // The first call has already consumed the crank, so this one, despite its different argument,
    // must not deactivate the object. Its interaction stays switched off.
    crank.Consume(true);
    EXPECT_TRUE(IsActive("Crank"));
    EXPECT_FALSE(world.On<IInteractable>("Crank").Enabled());
}

TEST_F(Items, TheDetectorBeepsOnlyWhileHeldAndPointedDownNearMetal) {
    world.Spawn(R"(
- {name: Detector, template: items/metal_detector, position: [1, 1, 0]}
- name: Spot
  position: [0, 0, 9]
  components: [BoxCollider: {size: 0.1}, Selectable, Interactable, MetalDetectable, AddInteractableHUD, AddInteractableHUD])");
    Take("Detector");
    PoseOf("Spot").SetPosition({0, 0, 1});
    world.Run(0.5);
    EXPECT_FALSE(Playing("MetalDetectorDetecting"));
    // The needle rests at -90 degrees, although metal is near, as long as the detector is not
    // pointed down at it.
    EXPECT_NEAR(Wrap180(PoseOf("Needle").LocalEuler().y), -90, 0.01f);

    AimAt("Spot");
    const float distance = Distance(PoseOf("Coil").Position(), PoseOf("Spot").Position());
    // The needle falls linearly with distance: 54 degrees at 1 unit, 18 at 2, and the rest
    // position of -90 at 5.
    EXPECT_NEAR(Wrap180(PoseOf("Needle").LocalEuler().y), 90 - 36 * distance, 1);
    EXPECT_EQ(Played("MetalDetectorDetecting"), 1);
    Press(Key::Q, 1.5);
    EXPECT_FALSE(Playing("MetalDetectorDetecting"));
}

}  // namespace
}  // namespace vorn
