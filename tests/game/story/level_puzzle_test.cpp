/*
 * Tests the puzzles that change a level: the rotating first room, sets used up one at a time,
 * carts on a track and lockers opened by card. Their parts talk to each other mainly through named
 * events, which the tests achieve by hand or watch for. FirstPuzzles shares one scene with three
 * rooms, A, B and C, whose manager switches objects, interactables and events whenever a room is
 * shown. The other tests build a world of their own.
 */
#include <set>

#include "engine/animation/track_cart.h"
#include "engine/physics/rigid_body.h"
#include "game/interaction/interfaces/items.h"
#include "game/reactions/buttons/show_rewarded_video_button_on_select.h"
#include "game/story/interfaces/puzzles.h"
#include "game/story/puppet.h"
#include "game/story/story_world.h"

namespace vorn {
namespace {

class FirstPuzzles : public testing::Test {
protected:
    FirstPuzzles() {
        // A and B want opposite things: A has Key and an enabled Grating, B has Nails and a
        // disabled one, and Loose is achieved by A and failed by B. C asks for nothing, so it only
        // serves as a third turn.
        world.Place(R"(
- name: Beam
  children:
    - name: Key
      position: [1, 2, 3]
      components: [BoxCollider: {size: 0.1}, RigidBody: {kinematic: true}, Grabbable, Consumable]
      children: [{name: GrabTransform}]
- {name: Nails}
- {name: Grating, components: [Interactable]}
- name: Cell
  components: [FirstPuzzleManager, ItemPositionRestorer: {itemsToRestore: [Key]}]
  children:
    - name: A
      components:
        - FirstPuzzle: {playerPuzzleTransform: ., itemPositionRestorer: Cell, objectsInPuzzle: [Key],
                        objectsToDisable: [Nails], interactablesToEnable: [Grating], checkableEventsToFail: [Escaped],
                        checkableEventToAchieveOnShowPuzzle: Loose}
    - name: B
      components:
        - FirstPuzzle: {playerPuzzleTransform: ., itemPositionRestorer: Cell, objectsInPuzzle: [Nails],
                        interactablesToDisable: [Grating], checkableEventToFailOnShowPuzzle: Loose}
    - {name: C, components: [FirstPuzzle: {playerPuzzleTransform: ., itemPositionRestorer: Cell}]}
)");
    }

    IFirstPuzzleManager& Manager() { return world.On<IFirstPuzzleManager>("Cell"); }
    // Each puzzle gives its own object as the player's place, so the name of that object tells
    // which one is shown.
    std::string Shown() { return Manager().PlayerPuzzleTransform()->GetObject().Name(); }

    StoryWorld world;
};

TEST_F(FirstPuzzles, TakeTurnsAndTheTutorialStartsThemOver) {
    std::string days;
    for (const bool tutorial : {true, false, true, false, false, false}) {
        tutorial ? Manager().ShowTutorialPuzzle() : Manager().ShowNextPuzzle();
        days += Shown();
    }
    // The tutorial shows A and sets the turn back, so B follows it both times. Two more turns then
    // give C and, past the end of the list, A again.
    EXPECT_EQ(days, "ABABCA");

    std::set<std::string> drawn;
    for (int day = 0; day < 2; ++day) {
        Manager().ShowRandomPuzzle();
        drawn.insert(Shown());
    }
    // A was the last one shown, so the next two draws can only be B and C. A set is used because
    // their order is random.
    EXPECT_THAT(drawn, testing::ElementsAre("B", "C"));
    Manager().ShowRandomPuzzle();
    // Any of the three may come now. Key belongs to A alone, so it must be active exactly when A
    // is shown.
    EXPECT_EQ(Shown() == "A", world.IsActive("Beam/Key")) << "the list is filled again";
}

TEST_F(FirstPuzzles, EachSetsUpItsOwnRoom) {
    Manager().ShowTutorialPuzzle();
    // Key is consumed and Escaped achieved here so that showing A again has something to undo.
    world.On<IConsumable>("Beam/Key").Consume(false);
    world.Events().Achieve("Escaped");

    Manager().ShowNextPuzzle();
    EXPECT_TRUE(world.IsActive("Nails"));
    // Use returns false for a disabled interactable, so Grating is tested by trying it.
    EXPECT_FALSE(world.IsActive("Beam/Key") || world.Use("Grating") || world.Events().IsAchieved("Loose"));

    Manager().ShowTutorialPuzzle();
    EXPECT_TRUE(world.IsActive("Beam/Key") && world.Use("Grating") && world.Events().IsAchieved("Loose"));
    EXPECT_FALSE(world.IsActive("Nails") || world.Events().IsAchieved("Escaped"));
    EXPECT_FALSE(world.On<IConsumable>("Beam/Key").Consumed());
}

TEST_F(FirstPuzzles, AnItemIsTakenOutOfTheHandBeforeItIsPutBack) {
    world.StartDay();
    SceneObject& key = world.Object("Beam/Key");
    world.Finish(world.Player().ItemsGrabber()->GrabItem(key.Find<IGrabbable>(), {}));
    ASSERT_TRUE(world.Player().ItemsGrabber()->CarryingItem());

    Manager().ShowTutorialPuzzle();
    // The item leaves the hand before it is put back under Beam. Time is given for this, so that a
    // hand still holding on would show up as a wrong parent or place.
    world.Run(1);
    EXPECT_FALSE(world.Player().ItemsGrabber()->CarryingItem());
    EXPECT_EQ(key.Parent(), &world.Object("Beam"));
    EXPECT_THAT(key.GetTransform().Position(), IsNear({1, 2, 3}));
    // A carried body may have changed its physics state, so the kinematic flag is checked together
    // with the place.
    EXPECT_TRUE(key.Require<RigidBody>().IsKinematic());
}

TEST_F(FirstPuzzles, OnlyAnEnemyInTheVolumePutsItemsBack) {
    world.Types().Add<Puppet>();
    world.Place(R"(
- position: [20, 1, 0]
  components: [BoxCollider: {trigger: true}, CallToRestorerOnEnemyTriggerEnter: {restorer: Cell}]
- {name: Crate, position: [25, 1, 0], components: [BoxCollider]}
- {name: Enemy, position: [30, 1, 0], components: [BoxCollider, Puppet]}
)");
    Transform& key = world.Object("Beam/Key").GetTransform();
    // Key is moved away first; otherwise a restore could not be told from no reaction at all.
    key.SetPosition({5, 5, 5});
    // Puts the visitor into the volume, lets a few frames report the contact and returns where Key
    // is then.
    const auto sendIn = [&](const char* visitor) {
        world.Object(visitor).GetTransform().SetPosition({20, 1, 0});
        world.Frames(3);
        return key.Position();
    };
    // Crate goes first and stays inside, so the later restore can only come from the enemy's
    // entry.
    EXPECT_THAT(sendIn("Crate"), IsNear({5, 5, 5}));
    EXPECT_THAT(sendIn("Enemy"), IsNear({1, 2, 3}));
}

TEST(SerialSets, AreUsedUpOneByOneAndRestoredByAVideo) {
    StoryWorld world;
    world.Place(R"(
- {name: Straw}
- {name: Egg1, components: [Interactable: {disableOnInteract: true}]}
- {name: Egg2, components: [Interactable: {disableOnInteract: true}]}
- name: Nest
  components:
    - Interactable
    - ShowRewardedVideoButtonOnSelect
    - InteractableSerialSetManager: {objectToUnactiveWhenAll: Straw, interactables: [Egg1, Egg2], rewardedVideoEvent: .,
                                     achieveEventOnRunOutOfInteractables: Empty}
)");
    const auto eggs = [&] {
        // Each Enabled is a bool, so the sum is the number of eggs that are left.
        return world.On<IInteractable>("Egg1").Enabled() + world.On<IInteractable>("Egg2").Enabled();
    };
    // Two eggs take two uses. The third finds nothing left, and must keep the count at 0, the
    // straw hidden and Empty achieved.
    for (const int left : {1, 0, 0}) {
        world.Use("Nest");
        EXPECT_EQ(eggs(), left);
        EXPECT_EQ(world.IsActive("Straw"), left > 0);
        EXPECT_EQ(world.Events().IsAchieved("Empty"), left == 0);
    }

    // Raised by hand in place of a real video. One video restores the whole set, not just one egg,
    // and takes back Empty too.
    world.On<ShowRewardedVideoButtonOnSelect>("Nest").OnRewardedVideoShown.Raise();
    EXPECT_EQ(eggs(), 2);
    EXPECT_TRUE(world.IsActive("Straw"));
    EXPECT_FALSE(world.Events().IsAchieved("Empty"));
}

TEST(TrackCarts, ComeAndGoInTurnAndStopAtEachStopper) {
    StoryWorld world;
    world.Place("- {template: cart/line, position: [10, 0, 0]}");
    const TrackCart& cart = world.On<TrackCart>("Cart");
    // Achieves the event, waits half a second and tells whether the cart is still standing.
    const auto ignores = [&](const char* event) {
        world.Events().Achieve(event);
        world.Run(0.5);
        return cart.Speed() == 0;
    };
    // The cart has not been called yet, so there is nothing to send away.
    EXPECT_TRUE(ignores("CartSent"));

    world.Events().Achieve("CartCalled");
    world.Run(1.55);
    EXPECT_FLOAT_EQ(cart.Speed(), 5);
    ASSERT_TRUE(world.RunUntil([&] { return world.Events().IsAchieved("CartArrived"); }, 3));
    EXPECT_NEAR(cart.Travelled(), 9.6f, 0.3f);
    // A cart that has arrived ignores another call; only CartSent moves it on.
    EXPECT_TRUE(ignores("CartCalled"));

    world.Events().Achieve("CartSent");
    ASSERT_TRUE(world.RunUntil([&] { return world.Events().IsAchieved("CartGone"); }, 5));
    // Read as soon as CartGone is achieved, so the cart must already have stopped when it
    // announces the event.
    EXPECT_EQ(cart.Speed(), 0);
    EXPECT_TRUE(world.IsActive("Station"));
    EXPECT_FALSE(world.IsActive("Terminus"));
}

TEST(TrackCarts, AnEmptyNameIsAnEventLikeAnyOther) {
    StoryWorld world;
    world.Place("- {template: cart/line, position: [10, 0, 0], with: {goEvent: ''}}");
    world.Events().Achieve("CartCalled");
    ASSERT_TRUE(world.RunUntil([&] { return world.Events().IsAchieved("CartArrived"); }, 5));
    world.Events().Achieve("");
    EXPECT_TRUE(world.RunUntil([&] { return world.Events().IsAchieved("CartGone"); }, 5));
}

TEST(CardLockers, OnlyTheOneWithThePrizeOpensAndOnlyWithPowerAndCard) {
    std::set<std::string> chosen;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        // Each seed has its own world, so no opened locker or achieved event reaches the next
        // draw.
        StoryWorld world{"", seed};
        // Prize is told to use an object that is already in the scene, so the test can find Prism
        // by name and compare its place.
        world.Place(R"(
- {name: Prism}
- template: puzzles/card_lockers
  with: {puzzle: puzzles/lockers}
  overrides:
    Prize: {without: [AppearItemAssetSource], components: [AppearItemSceneSource: {appearItem: Prism}]}
)");
        const auto thoseThatOpen = [&] {
            std::vector<std::string> lockers{"Locker1", "Locker2", "Locker3"};
            // Tries all three doors in turn and keeps the names of those that could be used.
            std::erase_if(lockers, [&](const std::string& locker) { return !world.Use(locker + "/Door"); });
            return lockers;
        };
        EXPECT_THAT(thoseThatOpen(), testing::IsEmpty());
        world.Events().Achieve("PowerOn");
        // Power alone opens nothing. The card is added afterwards, so both conditions are needed
        // together.
        EXPECT_THAT(thoseThatOpen(), testing::IsEmpty());
        world.Events().Achieve("PunchCardInHand");

        const std::vector<std::string> opened = thoseThatOpen();
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_TRUE(world.Events().IsAchieved("LockerOpened"));
        // The prize has to lie in the very locker that opens, not merely in one of the three.
        EXPECT_THAT(world.Object("Prism").GetTransform().Position(),
                    IsNear(world.Object(opened[0] + "/Shelf").GetTransform().Position()));
        chosen.insert(opened[0]);
    }
    // A fixed choice would pass each round above. Six seeds must therefore give at least two
    // different lockers.
    EXPECT_GT(chosen.size(), 1u);
}

TEST(CardLockers, AnEmptyListIsLogged) {
    StoryWorld world;
    world.Place(
        "- components: [GetRandomInteractableFromList: {interactables: []}, CardReaderLockerSelector: {lockersList: "
        ".}]");
    // The selector reads the same empty list, and the two components together may log this only
    // once.
    EXPECT_EQ(world.TakeErrors("nothing to choose from"), 1);
}

}  // namespace
}  // namespace vorn
