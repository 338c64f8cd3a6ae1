/*
 * Puts cheats and radars to work in a small level and checks what they do to the player's hand,
 * place and controls and to the objects around him. The tests raise the hint screen's events
 * themselves, with no taps, and let the world's clock run before they look at the result. The
 * radar tests build on the same fixture, with a key cheat and a chest cheat placed beforehand.
 * Several tests call for the same cheat again, so state left by an earlier call is part of what
 * they check.
 */
#include "engine/physics/character_controller.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "game/core/interfaces/items_facade.h"
#include "game/enemies/ai/interfaces/perception.h"
#include "game/hints/cheats/cheater_manager.h"
#include "game/hints/hints_fixture.h"
#include "game/interaction/interfaces/passwords.h"
#include "game/interaction/interfaces/weapons.h"

namespace vorn {
namespace {

class Cheats : public HintsTest {
protected:
    /// The level's hints with these cheats, beside other objects.
    void PlaceCheats(const std::string& cheats, const std::string& others = "") {
        // The doubled braces are literal ones for fmt. The cheats land inside a flow list, so
        // several are parted by commas, while the other objects follow on a line of their own and
        // must be written as list entries beginning with a dash.
        Place(fmt::format("- {{template: kit/hints, children: [{}]}}\n{}", cheats, others));
    }

    // Raises the event with the subject's name and lets 2.5 seconds pass, so that callers can
    // check the outcome at once.
    void Cheat(const std::string& name) {
        screen.OnCheat.Raise(name);
        world.Run(2.5);
    }

    Vec3 Body() { return player->PlayerMovement()->CharacterController()->GetTransform().Position(); }
    // The result is dereferenced unchecked, so the name must be an item that the facade can find.
    SceneObject& Pooled(const std::string& item) { return *world.Resolve<IItemsFacade>().FindGameplayItem(item); }

    static constexpr const char* kKeyCheat = "{template: kit/item_cheat, with: {item: test_key}, position: [7, 1, 0]}";
    // The radar tests rely on this place: from the origin, 8 across and 6 ahead make a distance of
    // 10. The turn by 90 degrees points the goal's forward along +x, which is where the camera
    // must look after the cheat.
    static constexpr const char* kChestCheat =
        "{name: Goal, template: kit/puzzle_cheat, with: {puzzle: test_chest}, position: [8, 0, 6], rotation: [0, 90, "
        "0]}";
};

// The counts tell the three calls apart. The second still runs the reactions although the key is
// already in hand, hence 2 for Always and for the logged hint; the third comes after Spent and
// runs none of them.
TEST_F(Cheats, AnItemIsHandedOverUntilItIsSpent) {
    // A mapping cannot hold the same key twice, so the second component of that type is written
    // with a plus.
    PlaceCheats(R"({template: kit/item_cheat, with: {item: test_key, spent: Spent}, components: [
        CheatItem: {text: test_key}, AddHintOnCheat,
        AchieveCheckableEventOnCheat: {eventToAchieveOnCheatName: Once},
        +AchieveCheckableEventOnCheat: {eventToAchieveOnCheatName: Always, achieveEventJustOnce: false}]})");
    const int& once = Achievements("Once");
    const int& always = Achievements("Always");
    Cheat("test_key");
    Cheat("test_key");
    EXPECT_EQ(Hand().CurrentItem(), Pooled("test_key").Find<IGrabbable>());

    // The hand is emptied before the last call; otherwise the key still held would hide whether a
    // new one was handed over.
    world.Finish(Hand().DropItem());
    events->Achieve("Spent");
    Cheat("test_key");
    EXPECT_FALSE(Hand().CarryingItem());
    EXPECT_EQ(once, 1);
    EXPECT_EQ(always, 2);
    EXPECT_EQ(world.Logged("HintUnlocked HintName=test_key"), 2);
}

TEST_F(Cheats, AnItemOfTheSceneIsHandedOverOnlyWhileActive) {
    PlaceCheats("{template: kit/scene_item_cheat, with: {item: test_key, object: Spare}}",
                "- {name: Spare, template: test/key, position: [5, 0.2, 5], active: false}");
    Cheat("test_key");
    EXPECT_FALSE(Hand().CarryingItem());
    world.Object("Spare").SetActive(true);
    Cheat("test_key");
    EXPECT_EQ(Hand().CurrentItem(), world.Object("Spare").Find<IGrabbable>());
}

TEST_F(Cheats, APuzzleCarriesThePlayerOutOfWhereverHeIs) {
    PlaceCheats(kChestCheat, R"(
- {template: kit/hiding_bed, position: [-9, 0, 1.2], rotation: [0, 180, 0]}
- {name: Wardrobe, template: kit/wardrobe, position: [-9, 0, 9]})");
    // The bed hears its buttons from the next showing of the controls on.
    world.Finish(world.On<IPlayerInputController>("TestDay").StopPlayerInput({}));
    world.Finish(world.On<IPlayerInputController>("TestDay").InitPlayerInput({}));
    settings.SetDifficultyMode(DifficultyMode::Medium);
    // Shared by all three cases: the player must stand at the goal, look along its forward, and
    // have his movement, his view and the ordinary controls back, with the controls of the hiding
    // place gone. The goal lies at height 0, and the body is expected 0.87 above it.
    const auto expectFreeAtTheGoal = [&] {
        Cheat("test_chest");
        EXPECT_THAT(Body(), IsNear({8, 0.87f, 6}, 0.05f));
        EXPECT_THAT(player->PlayerCamera()->Transform()->Forward(), IsNear({1, 0, 0}, 0.02f));
        EXPECT_TRUE(player->CanMove() && player->CanLook() && player->TargetBehaviour()->IsVisible());
        EXPECT_TRUE(Controls().MovementInput()->Visible() && Controls().PauseGameInputView()->Visible());
        EXPECT_FALSE(Controls().ExitHidingPlaceInputView()->Visible() || Controls().HidingPlaceInputView()->Visible());
    };

    auto& climber = player->PlayerTransform()->GetObject().Require<IClimber>();
    climber.Climb();
    expectFreeAtTheGoal();
    EXPECT_FALSE(climber.Climbing());

    MovePlayer({-9, 0, 0});
    Press(Key::G, 2);
    // Makes sure that the bed really holds him; without this the check after the cheat could pass
    // with nothing to be freed from.
    ASSERT_FALSE(player->CanMove());
    expectFreeAtTheGoal();

    MovePlayer({-9, 0, 9});
    world.Run(2);
    ASSERT_FALSE(player->CanMove());
    expectFreeAtTheGoal();
    // Leaving by cheat must not leave the wardrobe's lid switched off.
    EXPECT_TRUE(world.On<IInteractable>("Wardrobe/Lid").Enabled());
}

// The random choice is made from a list of one, so the result is certain. The child of the hints
// object names just Row; the cheat for test_note sits on Only, which the row's selector leads to.
TEST_F(Cheats, ACodeIsShownAndAChosenLockerStandsForItsRow) {
    world.Resolve<IPasswordsProvider>().RegisterPassword("Safe", "4711");
    PlaceCheats("{components: [MultipleCheatElement: {cheatElementSelector: Row}]}", R"(
- name: Row
  components: [GetRandomInteractableFromList: {interactables: [Only]}, CardReaderLockerSelector: {lockersList: .}]
- name: Only
  template: kit/code_cheat
  with: {item: test_note, passwordID: Safe}
  components: [Interactable, SetNewConditionsToInteractable: {interactable: ., newConditions: []}])");
    Cheat("test_note");
    EXPECT_EQ(Message(), "4711");
}

TEST_F(Cheats, AFaultyCheatIsLoggedAndLeavesThePauseButton) {
    // Using {0} twice yields two elements that answer to test_key. The call must then log one
    // error and hand over nothing, not pick one of them.
    PlaceCheats(fmt::format("{0}, {0}, {1}", kKeyCheat,
                            "{template: kit/code_cheat, with: {item: test_note, passwordID: X}, "
                            "components: [AddHintOnCheat]}"));
    Cheat("test_key");
    EXPECT_EQ(world.TakeErrors("2 cheat elements"), 1);
    EXPECT_FALSE(Hand().CarryingItem());
    Cheat("test_note");
    EXPECT_EQ(world.TakeErrors("ICheatItem"), 1);
    EXPECT_TRUE(Controls().PauseGameInputView()->Visible());
}

// Each consequence starts from the opposite state, so that a change can be seen: Barred is
// achieved, Bell is off, Stain is hidden and Spare is in the player's hand.
TEST_F(Cheats, ConsequencesLeaveTheLevelAsTheStepWould) {
    PlaceCheats(R"({template: kit/code_cheat, with: {item: test_note, passwordID: X}, components: [
        FailCheckableEventOnCheat: {eventToAchieveOnCheatName: Barred},
        ActiveObjectOnCheat: {objectToActive: Stain}, InactiveObjectOnCheat: {objectToInactive: Spare},
        DeleteGrabbableOnCheat: {itemAsset: test_key}, OpenDoorOnCheat: {doorObject: Flap},
        EnableInteractableOnCheat: {interactable: Bell}, InteractInteractableOnCheat: {interactable: Bell},
        DisableInteractableOnCheat: {interactable: Bell},
        AddColorToMaterialOnCheat: {addColorRenderer: Stain, addColor: "#ff0000"}]})",
                R"(
- {name: Stain, active: false, components: [MeshRenderer: {mesh: quad}]}
- {name: Spare, template: test/key}
- {name: Flap, template: kit/door_leaf, position: [5, 0, 0], components: [InteractableOpenClose: {doorTransform: .}]}
- name: Bell
  components: [Interactable, AchieveCheckableEventOnInteract: {eventToAchieveOnInteractName: Rung}])");
    events->Achieve("Barred");
    world.On<IInteractable>("Bell").SetEnabled(false);
    Grab("Spare");
    Cheat("test_note");
    // The second call must end in the same state as the first; a door that merely toggled would be
    // shut again here.
    Cheat("test_note");

    EXPECT_FALSE(events->IsAchieved("Barred") || IsActive("Spare") || Hand().CarryingItem());
    // Bell starts and ends disabled, yet Rung is achieved: it was enabled, used and disabled
    // again, in the order the components are listed.
    EXPECT_FALSE(Pooled("test_key").IsActive() || world.On<IInteractable>("Bell").Enabled());
    EXPECT_TRUE(IsActive("Stain") && events->IsAchieved("Rung") && world.On<IOpenClose>("Flap").IsOpen());
    // Each colour channel is scaled to 0 to 1, so ff becomes 1, and the alpha that the text leaves
    // out reads as 1. The extra parentheses keep the commas in the braces from splitting the
    // macro's arguments.
    EXPECT_EQ(world.On<MeshRenderer>("Stain").GetColor(), (Color{1, 0, 0, 1}));
}

TEST_F(Cheats, TheVeryItemThatIsHandedOverIsFilledOrLoaded) {
    PlaceCheats(R"(
        {template: kit/item_cheat, with: {item: oil_can}, components: [FillOnCheat: {fillableAsset: oil_can, fillEventName: WhaleOil}]},
        {template: kit/item_cheat, with: {item: egg_gun}, components: [RechargeWeaponOnCheat: {weaponDataAsset: egg_gun, bulletTemplate: kit/egg}]})");
    // The name raised differs from the key given to the cheat: oil_can is asked for as
    // item_oil_can.
    Cheat("item_oil_can");
    // Looks at the item in the hand, not at one fetched from the pool, since another copy could
    // have been filled instead.
    EXPECT_EQ(Hand().CurrentItem().As<Component>()->Find<IFillable>()->FillEvents().front().count, 1);
    Cheat("item_egg_gun");
    EXPECT_EQ(Hand().CurrentItem().As<Component>()->Find<IShootable>()->Bullets(), 3);
}

class Radars : public Cheats {
protected:
    Radars() { PlaceCheats(fmt::format("{}, {}", kKeyCheat, kChestCheat)); }

    // With no screen tapped, the settings have to be set here as well as the events raised. Both
    // radars are on afterwards.
    void SwitchOn(const std::string& name) {
        settings.SetRadarEnable(true);
        settings.SetAdvancedRadarEnable(true);
        screen.OnRadar.Raise(name, true);
        screen.OnAdvancedRadar.Raise(name, true);
        world.Run(0.4);
    }

    // Holds only if both settings are off and the distance, the trail and the arrow are all gone.
    void ExpectStopped() {
        world.Run(0.4);
        EXPECT_FALSE(settings.RadarEnable() || settings.AdvancedRadarEnable());
        EXPECT_FALSE(Shows("RadarDistance") || IsActive("RadarTrail") || ShowsArrow());
    }

    bool ShowsArrow() { return world.On<Image>("RadarArrow").IsComponentEnabled(); }
};

TEST_F(Radars, TellTheDistanceAndTheFloorAndDrawTheWayUntilHeArrives) {
    SwitchOn("test_chest");
    EXPECT_EQ(Probe("RadarTarget").text, "Chest");
    EXPECT_EQ(Probe("RadarDistance").text, "10.0m");
    EXPECT_FALSE(ShowsArrow());
    // The span is a view of the renderer's points, so it is read before the world runs on.
    const std::span<const Vec3> trail = world.On<LineRenderer>("RadarTrail").Points();
    ASSERT_GE(trail.size(), 2U);
    EXPECT_THAT(trail.front(), IsNear({0, 0.1f, 0}, 0.2f));
    EXPECT_THAT(trail.back(), IsNear({8, 0.1f, 6}, 0.2f));
    EXPECT_EQ(world.Logged("calculate radar target position"), 1);

    std::vector<TextureRef> arrows;
    // Above, below, then level with the floor; the last pass also proves that an arrow already
    // shown is taken away again.
    for (const float height : {3.5f, -3.5f, 0.0f}) {
        world.Object("Goal").GetTransform().SetPosition({8, height, 6});
        world.Frames();
        EXPECT_EQ(ShowsArrow(), height != 0);
        arrows.push_back(world.On<Image>("RadarArrow").Sprite());
    }
    EXPECT_NE(arrows[0], arrows[1]);
    MovePlayer({8, 0, 6});
    ExpectStopped();
}

// The limits differ by direction and are themselves still without an arrow: 2.3 up shows none and
// 2.31 does, 2.0 down shows none and 2.01 does.
TEST_F(Radars, ShowAnArrowOnlyBeyondEitherHeight) {
    SwitchOn("test_key");
    Transform& key = Pooled("test_key").GetTransform();
    // Sets the key that much higher than the body, to the last bit, and answers whether an arrow is shown.
    const auto rise = [&](float height) {
        // From a whole height the differences are exact; from where he stands some are not to be had.
        Transform& body = player->PlayerMovement()->CharacterController()->GetTransform();
        body.SetPosition({0, 1, 0});
        float y = Body().y + height;
        bool exact = false;
        // Steps to the neighbouring float, up or down, until the difference read back equals the
        // height asked for. With the body at 1 and a height of 2.3 the key goes to about 3.3; if
        // the difference comes out too small, the next float above is tried, eight tries at most.
        for (int nudge = 0; nudge < 8 && !exact; ++nudge) {
            key.SetPosition({7, y, 0});
            const float actual = key.Position().y - Body().y;
            exact = actual == height;
            y = std::nextafter(y, actual < height ? 100.0f : -100.0f);
        }
        EXPECT_TRUE(exact) << height;
        world.Frames();
        return ShowsArrow();
    };
    EXPECT_FALSE(rise(2.3f));
    EXPECT_TRUE(rise(2.31f));
    EXPECT_FALSE(rise(-2.0f));
    EXPECT_TRUE(rise(-2.01f));
}

TEST_F(Radars, StopAtADeathAtTheRunsEndAndWithoutATarget) {
    // At height 7 the goal is far enough above the player for an arrow, so its absence after the
    // stop means something.
    world.Object("Goal").GetTransform().SetPosition({8, 7, 6});
    SwitchOn("test_chest");
    run.EndGame();
    ExpectStopped();

    SwitchOn("test_well");
    // No cheat for test_well is placed, and each of the two radars logs its own failed search.
    EXPECT_EQ(world.TakeErrors("0 cheat elements"), 2);
    ExpectStopped();

    SwitchOn("test_chest");
    player->OnKilledByEnemy.Raise();
    ExpectStopped();
}

// The key lies 9 ahead at its spawn place, while its cheat stands 7 to the side. Once the key is
// inactive the radar measures to the cheat, and it must not wake the key to find it.
TEST_F(Radars, DoNotBringAnItemBackIntoPlay) {
    SwitchOn("test_key");
    EXPECT_EQ(Probe("RadarDistance").text, "9.0m");
    Pooled("test_key").SetActive(false);
    world.Frames(2);
    EXPECT_FALSE(Pooled("test_key").IsActive());
    EXPECT_EQ(Probe("RadarDistance").text, "7.0m");
}

}  // namespace
}  // namespace vorn
