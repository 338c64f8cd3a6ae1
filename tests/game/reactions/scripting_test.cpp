/*
 * Exercises scripted reactions through small scenes: tests describe objects in YAML, act on them
 * by hand or by direct use, and check the messages, events, positions and log lines that follow.
 * The world, the player and the event store come from the fixture. Achieved events, registered
 * codes and the held item carry over from one step to the next within a test, so later
 * expectations often depend on what an earlier step left behind. Reactions that take time return a
 * task, which a test can inspect midway or run to its end.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/ui/device_keyboard.h"
#include "engine/ui/label.h"
#include "game/core/interfaces/items_facade.h"
#include "game/core/interfaces/noise.h"
#include "game/interaction/interfaces/passwords.h"
#include "game/interaction/interfaces/weapons.h"
#include "game/reactions/codes/show_device_keyboard_on_interact.h"
#include "game/reactions/reaction_fixture.h"
#include "game/story/interfaces/cutscenes.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using testing::Pair;

class Scripting : public ReactionTest {
protected:
    // Registering an id again replaces its code, which the tests that call this several times with
    // one id rely on.
    void SetCode(const std::string& id, const std::string& code) {
        world.Resolve<IPasswordsProvider>().RegisterPassword(id, code);
    }

    // Clears first, so digits left by an earlier entry cannot join this one. An empty string
    // presses just KeyClear and KeyEnter, and any other character needs an object named Key plus
    // that character.
    void Type(const std::string& keys) {
        UseByHand("KeyClear");
        for (const char key : keys) UseByHand(std::string{"Key"} + key);
        UseByHand("KeyEnter");
    }
};

TEST_F(Scripting, AKeypadIsFailedAndSolvedByHand) {
    SetCode("Works", "407");
    // A reference to the live count, so the later checks see achievements made after this line.
    const int& opened = Achievements("Opened");
    Place(
        "- {template: kit/keypad, with: {passwordID: Works, event: Opened, digits: 3}, position: [0, 1.4, 1], "
        "rotation: [0, 180, 0]}");
    Type("");
    Type("1234");
    // With three digits allowed, the 4 of 1234 is dropped and the display still reads 123 after
    // Enter.
    EXPECT_EQ(world.On<Label>("KeypadDisplay").Text(), "123");
    EXPECT_EQ(opened, 0);
    Type("407");
    // The repeated right code must neither achieve the event again nor buzz. Over all four entries
    // there is one achievement and one buzz.
    Type("407");
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Played("KeypadBuzz"), 1);
}

TEST_F(Scripting, AChainCarriesThePlayerFromTwoPartsToTheEndOfTheGame) {
    Place(R"(
- {name: LooseArm, template: items/crank_arm, position: [-0.6, 1.2, 1]}
- {name: LooseGrip, template: items/crank_grip, position: [0.6, 1.2, 1]}
- {name: Winch, template: kit/fit_item, with: {item: crank, held: CrankHeld, event: CrankFitted}, position: [0, 1.2, 1.5]}
- {components: [ActiveObjectOnAchieveCheckableEvent: {eventToCheckName: CrankFitted, objectToActive: Boat}]}
- name: Boat
  template: test/volume
  active: false
  position: [5, 0, 0]
  components: [AchieveCheckableEventOnPlayerTriggerEnter: {eventToAchieveOnCheatName: GameCompleted}]
)");
    // The winch tells an empty hand from a wrong item: the first use is made with nothing held,
    // the second with LooseArm alone, and the messages differ.
    UseByHand("Winch");
    EXPECT_EQ(Message(), "I need something for this.");
    UseByHand("LooseArm");
    UseByHand("Winch");
    EXPECT_EQ(Message(), "That is no use here.");

    AimAt("LooseGrip");
    // LooseArm is still in the hand while LooseGrip is aimed at. Joining them takes both loose
    // parts out of the scene, hides the action button and achieves CrankHeld.
    Press(Key::F, 1);
    EXPECT_FALSE(IsActive("LooseArm") || IsActive("LooseGrip") || Controls().ActionButtonInputView()->Visible());
    // Asserted rather than expected, because fitting the crank and everything after it depends on
    // this event.
    ASSERT_TRUE(events->IsAchieved("CrankHeld"));

    UseByHand("Winch");
    EXPECT_FALSE(Hand().CarryingItem());
    EXPECT_THAT(PositionOf("Socket/crank"), IsNear({0, 1.2f, 1.5f}));
    EXPECT_EQ(LayerOf("Socket/crank"), "Items");
    // The fitted crank stays in view in its socket but can no longer be interacted with, so it
    // cannot be picked up again.
    EXPECT_FALSE(world.On<IInteractable>("Socket/crank").Enabled());
    // Boat starts inactive and is switched on by CrankFitted, so walking into its volume completes
    // the game only after the crank is fitted.
    MovePlayer({5, 0, 0});
    EXPECT_TRUE(events->IsAchieved("GameCompleted"));
}

TEST_F(Scripting, CasksAndTheTubActOnTheCanInTheHand) {
    SetCode("Fuel", "21");
    const Ref<SceneObject> can = world.Resolve<IItemsFacade>().GetGameplayItem("item_oil_can", true, false);
    Place(R"(
- {name: Oil, template: kit/cask, position: [-1, 0, 1.5]}
- {name: Paraffin, template: kit/cask, with: {fill: Paraffin}, position: [1, 0, 1.5]}
- {name: Tub, template: kit/slop_tub, position: [0, 0, -1]}
- name: Gauge
  components:
    - MeshRenderer: {mesh: {box: 0.1}}
    - AddColorToMaterialOnFillAsset: {addColorRenderer: ., fillableAsset: oil_can}
    - ChangeColorToMaterialOnUnFillAsset: {changeColorRenderer: ., fillableAsset: oil_can}
)");
    const IFillable& vessel = can->Require<IFillable>();
    const auto& gauge = world.On<Renderer>("Gauge");
    Grab("oil_can");
    UseByHand("Paraffin", kUp);
    UseByHand("Paraffin", kUp);
    EXPECT_EQ(gauge.GetColor(), vessel.FillEvents()[1].color);

    // Emptying the can matters for the mix below as well: the two measures of paraffin poured so
    // far would otherwise count towards it. The gauge returning to the start color shows that they
    // are gone.
    AimAt("Tub", kUp * 0.3f);
    Press(Key::F);
    EXPECT_EQ(gauge.GetColor(), vessel.StartColor());
    // Two measures of oil and one of paraffin agree with the digits of the code 21, and the
    // paraffin comes between the two oils, so the measures need not be poured in one block per
    // cask.
    for (const char* cask : {"Oil", "Paraffin", "Oil"}) UseByHand(cask, kUp);
    EXPECT_TRUE(events->IsAchieved("FuelMixed"));
    EXPECT_TRUE(can->IsActive());
}

TEST_F(Scripting, WhatTakesTheHeldItemSkipsAnEmptyHandAndLeavesAPlacedItemAtRest) {
    Place(R"(
- {name: First, template: test/key}
- {name: Second, template: test/key}
- {name: Third, template: test/key}
- {name: Shelf, template: test/switch, position: [3, 2, 0], components: [PlaceGrabableItemAndDisableInteractionOnInteract: {placePosition: .}]}
- {name: Slot, template: test/switch, position: [5, 2, 0], components: [ConsumeCurrentGrabbableOnInteract: {consumeOnce: true}]}
- {name: Lock, template: kit/use_item, position: [7, 2, 0], with: {item: test_key, held: KeyHeld, event: Unlocked}}
)");
    // Both reactions meet an empty hand, and each logs it once, which makes two lines.
    Use("Shelf");
    Use("Slot");
    EXPECT_EQ(world.Logged("the hand is empty"), 2);

    Grab("First");
    Use("Shelf");
    // A second of simulation would show the key falling or drifting if placing it did not leave it
    // at rest.
    world.Run(1);
    EXPECT_TRUE(IsActive("First"));
    EXPECT_EQ(LayerOf("First"), "Items");
    EXPECT_THAT(PositionOf("First"), IsNear({3, 2, 0}));

    // The earlier use of Slot with an empty hand must not spend its single consumption, so Second
    // is still taken here. Third then finds it spent and stays in the hand, ready for Lock.
    Grab("Second");
    Use("Slot");
    EXPECT_FALSE(IsActive("Second"));
    Grab("Third");
    Use("Slot");
    EXPECT_TRUE(IsActive("Third"));
    Use("Lock");
    EXPECT_TRUE(events->IsAchieved("Unlocked"));
    EXPECT_FALSE(IsActive("Third"));
}

TEST_F(Scripting, AnItemTakenFromTheHandTellsItsOwnReactionsOnlyWhenItIsFitted) {
    Place(R"(
- {name: First, template: test/key, components: [AchieveEventOnConsume: {achieveEventName: Consumed}]}
- {name: Second, template: test/key, components: [GrabbableFailCheckableEventOnInteractWith: {eventToFailName: Loose}]}
- {name: Chute, components: [Interactable, DropAndDeactivateOnInteract]}
- {name: Hook, components: [Interactable, MoveToPositionCurrentGrabbableOnInteract: {moveToTransform: .}]}
)");
    // Achieved beforehand, because only an event that is already achieved can be seen to fail.
    events->Achieve("Loose");
    Grab("First");
    // Dropping and deactivating is not consuming: First leaves the hand and the scene, yet its own
    // AchieveEventOnConsume stays silent.
    Use("Chute");
    EXPECT_FALSE(IsActive("First") || Hand().CarryingItem() || events->IsAchieved("Consumed"));
    // With nothing held there is no item to move, so the task is finished as soon as it is
    // returned.
    EXPECT_TRUE(Use("Hook").IsDone());
    Grab("Second");
    Use("Hook");
    EXPECT_FALSE(events->IsAchieved("Loose"));
}

TEST_F(Scripting, AFurnaceUsesUpAllThatLiesInIt) {
    Place(R"(
- {name: First, template: test/key, position: [5, 1, 0]}
- {name: Second, template: test/key, position: [5.5, 1, 0]}
- name: Furnace
  template: test/volume
  position: [5, 0, 0]
  components: [GrabbablesDetector, GrabbablesContainer: {detector: .}, Interactable, ConsumeGrabbablesContainerOnInteract: {container: .}]
)");
    // The detector needs some simulated time to notice the keys inside the volume before the
    // container can hand them over.
    world.Run(0.2);
    Use("Furnace");
    EXPECT_FALSE(IsActive("First") || IsActive("Second"));
}

TEST_F(Scripting, TheActionButtonLightsABomb) {
    Place("- {name: Bomb, template: items/bomb, position: [0, 1.2, 1]}");
    AimAt("Bomb");
    Press(Key::F);
    EXPECT_EQ(Played("Fuse"), 1);
}

TEST_F(Scripting, ANoiseComesFromWhereItsSoundDoes) {
    // Records only the x coordinate and the intensity, which is enough here because Rope stands at
    // 3 and Belfry at 9.
    struct Ear final : INoiseManager {
        bool SilentMode() const override { return false; }
        void SetSilentMode(bool) override {}
        void SetToSilence() override {}
        void AddNoise(Vec3 position, NoiseIntensity intensity, float) override {
            heard.emplace_back(position.x, intensity);
        }

        std::vector<std::pair<float, NoiseIntensity>> heard;
    } ear;
    // Bound before Place, so that the reactions find this recorder when they ask for the noise
    // manager.
    world.GetContainer().BindInstance<INoiseManager>(ear);
    Place(R"(
- {name: Belfry, position: [9, 0, 0]}
- name: Rope
  position: [3, 0, 0]
  components:
    - Interactable
    - NoiseOnInteract: {noiseIntensity: Weak}
    - PlaySoundOnInteract: {noiseIntensity: Medium}
    - PlaySoundInTransformOnInteract: {audioName: Bell, place: Belfry, noiseIntensity: Alarm}
)");
    Use("Rope");
    // ElementsAre also checks the order, so the three noises must arrive in the order in which the
    // components are listed. Only the sound played at Belfry is heard from 9.
    EXPECT_THAT(ear.heard, ElementsAre(Pair(3, NoiseIntensity::Weak), Pair(3, NoiseIntensity::Medium),
                                       Pair(9, NoiseIntensity::Alarm)));
}

TEST_F(Scripting, ADepositReplacesAndARechargeNeverAdds) {
    Place(R"(
- {name: EggGun, template: items/egg_gun}
- {name: ShockGun, template: items/electric_gun}
- {name: Nest, template: kit/nest_box, with: {eggs: 2}, position: [3, 0, 0]}
- {name: Chute, template: test/switch, position: [5, 0, 0], components: [DepositCurrentWeaponBulletsOnInteract: {bulletsContainer: Nest}]}
- {name: Dynamo, template: kit/recharge_point, position: [7, 0, 0]}
)");
    auto& gun = world.On<IShootable>("EggGun");
    // No weapon is held yet, so this use has to pass without harm to the nest.
    Use("Chute");
    Grab("EggGun");
    gun.SetBullets(3);
    // The 3 bullets replace the 2 eggs in the nest instead of making 5. The gun, reloaded with 1,
    // then ends at 3 when it takes them; adding at either step would lead to 4 or 6. The nest is
    // left empty.
    Use("Chute");
    EXPECT_EQ(gun.Bullets(), 0);
    gun.SetBullets(1);
    Use("Nest");
    EXPECT_EQ(gun.Bullets(), 3);
    EXPECT_EQ(world.On<IBulletsContainer>("Nest").Withdraw(), 0);

    Grab("ShockGun");
    world.On<IShootable>("ShockGun").Empty();
    // Recharging twice from empty gives 1 bullet, not 2.
    Use("Dynamo");
    Use("Dynamo");
    EXPECT_EQ(world.On<IShootable>("ShockGun").Bullets(), 1);
}

TEST_F(Scripting, MessagesFillTheirGaps) {
    SetCode("Safe", "42");
    events->Achieve("A");
    // Achieving A but not B decides several cases. A text guarded by B is shown, while one guarded
    // by A stays empty. The list [A, B, A] counts A twice, giving 2 of 3 and so the text for an
    // unfinished count, whereas [A] is complete and has no text for that. An empty list counts as
    // complete with 0. A replacement is inserted as it stands: test_gaps put into its own two gaps
    // yields four gaps, which are not filled again.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"ShowTextOnInteract: {text: test_plain}", "Plain"},
        {"ShowTextOnInteractWithFontSize: {text: test_other, maxFontSize: 18}", "Other"},
        {"ShowTextOnInteractByItemCondition: {responseTextWithoutItem: test_plain, responseTextWithWrongItem: "
         "test_other}",
         "Plain"},
        {"ShowTextModifiableOnInteract: {text: test_gaps, replaceText: test_other, checkEventToShowOrNot: B}",
         "Other and Other"},
        {"ShowTextModifiableOnInteract: {text: test_gaps, replaceText: test_gaps}", "{0} and {0} and {0} and {0}"},
        {"ShowTextModifiableOnInteract: {text: test_gaps, checkEventToShowOrNot: A}", ""},
        {"ShowModifiableTextByCheckableEventCountOnInteract: {notCompletedCountText: test_gaps, "
         "checkableEventsToCount: [A, B, A]}",
         "2 and 2"},
        {"ShowModifiableTextByCheckableEventCountOnInteract: {completedCountText: test_gaps}", "0 and 0"},
        {"ShowModifiableTextByCheckableEventCountOnInteract: {notCompletedCountText: test_gaps, "
         "checkableEventsToCount: [A]}",
         ""},
        {"ShowPasswordOnInteract: {passwordID: Safe}", "42"},
        {"ShowPasswordOnInteract: {passwordID: Unknown}", ""},
    };
    for (const auto& [reaction, shown] : cases) {
        world.Spawn("- components: [Interactable, " + reaction + "]").Require<IInteractable>().Interact({});
        EXPECT_EQ(Message(), shown) << reaction;
        // The message must fade before the next case, or its text could be mistaken for the next
        // one, above all where an empty message is expected.
        ASSERT_TRUE(world.RunUntil([&] { return Message().empty(); }));
    }
    EXPECT_EQ(world.Logged("Unknown"), 0) << "a missing code is shown as it is, without a word";
}

TEST_F(Scripting, NotesAreReadAndASignSpeaksWhileItIsLookedAt) {
    Place(R"(
- {name: Note, template: kit/note, with: {text: test_plain}, position: [0, 1.5, 1]}
- {name: CodeNote, template: kit/code_note, with: {passwordID: Safe, lines: [test_gaps, test_gaps]}, position: [1, 1.5, 1]}
- {name: Sign, template: test/switch, position: [-1, 1.5, 1], components: [ShowTextOnSelect: {message: test_other}]}
)");
    UseByHand("Note");
    EXPECT_EQ(Message(), "Plain");
    // Aiming is enough for ShowTextOnSelect; no button is pressed.
    AimAt("Sign");
    EXPECT_EQ(Message(), "Other");
    // The note has two lines and takes one digit for each, so the code 4 is too short: it shows
    // nothing and logs once. With 42 the second line gets the second digit, 2. The code is read at
    // each use, as it is registered after the note was placed.
    SetCode("Safe", "4");
    UseByHand("CodeNote");
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(world.Logged("too short"), 1);
    SetCode("Safe", "42");
    UseByHand("CodeNote");
    EXPECT_EQ(world.On<Label>("RecipeLine2").Text(), "2 and 2");
}

TEST_F(Scripting, ACodeChoosesAnOptionOnlyWhenItIsItsNumber) {
    Place(R"(
- {name: First, active: false}
- {name: Second, active: false, components: [Interactable: {enabledItem: false}]}
- name: Reader
  components:
    - Interactable
    - ActiveGameObjectByPasswordOnInteract: {passwordID: Locker, gameObjects: [objects: [First], objects: [Second]]}
    - ActiveInteractableByPasswordOnInteract: {passwordID: Locker, interactables: [., Second]}
)");
    // Options count from 0, so of these codes only 1 names one, the second. The other four are
    // refused by both reactions, which gives 4 x 2 = 8 log lines. The code 0x must not be read as
    // 0, or First would become active.
    for (const char* code : {"", "2", "-1", "0x", "1"}) {
        SetCode("Locker", code);
        Use("Reader");
    }
    EXPECT_EQ(world.Logged("names none of 2 options"), 8);
    EXPECT_FALSE(IsActive("First"));
    // Second needs both reactions: one activates the object, the other enables its Interactable,
    // which starts disabled.
    EXPECT_TRUE(IsActive("Second") && world.On<IInteractable>("Second").Enabled());
}

TEST_F(Scripting, TheTextEntryReportsItsLineAndClosesWithItsComponent) {
    Place("- {name: Slate, components: [Interactable, ShowDeviceKeyboardOnInteract]}");
    std::vector<std::string> lines;
    const Connection listening = world.On<ShowDeviceKeyboardOnInteract>("Slate").OnIntroduceTextInKeyboard.Connect(
        nullptr, [&](const std::string& line) { lines.push_back(line); });
    // The task is kept because the use lasts as long as the keyboard is open: typing does not
    // finish it, closing does.
    const Task<bool> use = Use("Slate");
    world.Frames();
    world.Get<Input>().TypeText("petrel");
    world.Frames();
    EXPECT_FALSE(use.IsDone());
    world.Get<DeviceKeyboard>().Close();
    world.Finish(use);

    Use("Slate");
    // The keyboard opened by the second use must vanish with the object that opened it, and
    // without reporting another line, so petrel remains the only entry.
    world.Object("Slate").Destroy();
    world.Frames(2);
    EXPECT_FALSE(world.Get<DeviceKeyboard>().IsVisible());
    EXPECT_THAT(lines, ElementsAre("petrel"));
}

TEST_F(Scripting, AScriptedWalkGivesTheControlsBackOnlyToALivingPlayer) {
    Place(R"(
- {name: Far, position: [0, 0.42, 3]}
- {name: Near, position: [0, 0.42, 0]}
- name: Hole
  position: [0, 0.5, 1.5]
  template: test/switch
  components: [MovePlayerToPositionOnInteract: {path: [Near, Far], collidersToAvoid: [.]}]
)");
    // Hole stands on the straight way from Near to Far, so its own collider is listed to be
    // avoided during the walk. It has to be enabled again once the walk is over.
    Task<bool> walk = Use("Hole");
    // Long enough for the walk to have begun and short enough for it to be still under way.
    world.Run(0.3);
    EXPECT_FALSE(player->CanMove() || player->CanLook() || player->IsStanding() ||
                 Controls().PauseGameInputView()->Visible());
    world.Finish(walk);
    EXPECT_NEAR(PositionOf("Player/Body").z, 3, 0.2);
    EXPECT_TRUE(player->CanMove() && player->CanLook() && Controls().PauseGameInputView()->Visible());
    EXPECT_TRUE(world.On<Collider>("Hole").IsComponentEnabled());

    walk = Use("Hole");
    world.Run(0.3);
    // Death in the middle of the walk still lets the task finish, but moving and looking stay off.
    player->ForceDeath();
    world.Finish(walk);
    EXPECT_FALSE(player->CanMove() || player->CanLook());
}

TEST_F(Scripting, ATriggersCutscenePlaysOnceForEachRealEntry) {
    Place(R"(
- {template: cutscenes/cutscene, with: {name: Storm, timeline: {length: 0.5}}}
- {template: test/volume, position: [5, 0, 0], components: [PlayCutsceneOnPlayerTriggerEnter: {cutsceneName: Storm}]}
- {template: test/volume, position: [9, 0, 0], components: [PlayCutsceneOnTriggerEnterByTag: {cutsceneName: Storm, tagName: Player}]}
- {name: Wreck, active: false}
- {name: Lever, components: [Interactable, PlayCutsceneOnInteract: {cutsceneName: Storm, objectsToActiveOnEndCutscene: [Wreck]}]}
)");
    world.GetScene().OnBuilt.Raise();
    int plays = 0;
    const Connection counting = world.Resolve<ICutsceneManager>().OnCutsceneBegin.Connect(nullptr, [&] { ++plays; });
    std::vector<int> counts;
    // The volume at 5 plays the cutscene on both entries, the one at 9 only on its first, hence 1,
    // 2, 3, 3. Three seconds at each stop outlast the cutscene of half a second, so no play is
    // blocked by the one before.
    for (const float x : {5.0f, 9.0f, 5.0f, 9.0f}) {
        MovePlayer({x, 0, 0});
        world.Run(3);
        counts.push_back(plays);
    }
    EXPECT_THAT(counts, ElementsAre(1, 2, 3, 3));

    const Task<bool> use = Use("Lever");
    // The object is activated at the end of the cutscene, so it is still off right after the use.
    EXPECT_FALSE(IsActive("Wreck"));
    world.Finish(use);
    EXPECT_TRUE(IsActive("Wreck"));
}

TEST_F(Scripting, MotionsKeepTheirObjectBusyUntilTheyEnd) {
    Place(R"(
- {name: Plank, position: [5, 0, 0], components: [Interactable, MoveObjectOnInteract: {objectToMoveTransform: ., finalPosition: [5, 2, 0], finalRotation: [0, 90, 0]}]}
- {name: Crate, components: [Interactable, DoShakeRotationOnInteract: {transformToShake: .}]}
- {name: Film, active: false, components: [TimelinePlayer: {timeline: {length: 1.5}}]}
- name: Projector
  components: [Interactable, PlayPlayableOnInteract: {cutsceneAnimation: Film, eventToAchieveOnFinishPlayable: Seen, disableCutSceneOnFinish: true}]
)");
    // The first entry spells out std::pair so that the type of the list can be deduced. Only the
    // 1.5 seconds of Projector come from the scene above, as the length of its timeline; the other
    // two durations are not set there.
    for (const auto& [object, seconds] : {std::pair{"Plank", 2.0}, {"Crate", 1.0}, {"Projector", 1.5}}) {
        const double start = world.GetClock().Now();
        world.Finish(Use(object));
        EXPECT_NEAR(world.GetClock().Now() - start, seconds, 0.05) << object;
    }
    EXPECT_THAT(PositionOf("Plank"), IsNear({5, 2, 0}));
    // A turn of 90 degrees about the vertical axis brings the forward direction round to the
    // right.
    EXPECT_THAT(world.Object("Plank").GetTransform().Forward(), IsNear(kRight));
    EXPECT_TRUE(events->IsAchieved("Seen") && !IsActive("Film"));
}

TEST_F(Scripting, APushedJarStrikesTheFloorStainsItAndBreaks) {
    Place(R"(
- name: Jar
  template: test/switch
  position: [0, 1, 3]
  components:
    - RigidBody: {kinematic: true}
    - Collisionable
    - AddForceOnInteract: {forceMultiplier: 2, ignoreCollisionOfCharacters: true}
    - EnableCollisionDetectionOnInteract: {detectCollisionsDelay: 0.1}
    - DecalOnCollision: {decalTemplate: test/stain, excludedTags: [Body]}
    - BreakOnCollision: {searchPiecesInChild: true, disableOnBreak: true, doExplosionForce: true}
  children: [{name: Shard, active: false, components: [SphereCollider: {radius: 0.05}, RigidBody: {kinematic: true}]}]
)");
    Use("Jar");
    // The jar is kinematic until used, and the push then gives it a speed equal to forceMultiplier
    // along z.
    EXPECT_THAT(world.On<RigidBody>("Jar").Velocity(), IsNear({0, 0, 2}));
    EXPECT_EQ(LayerOf("Jar"), "IgnoreCharacters");
    // One second covers the fall from a height of 1 as well as the 0.1 seconds before collisions
    // are detected.
    world.Run(1);
    EXPECT_TRUE(IsActive("Shard") && !IsActive("Jar"));
    // The stain becomes a child of the floor it was made on, faces along the floor's normal and
    // lies at most 0.04 above it.
    EXPECT_THAT(world.Object("TestFloor/stain").GetTransform().Up(), IsNear(kUp));
    EXPECT_NEAR(PositionOf("TestFloor/stain").y, 0.02, 0.02);
}

TEST_F(Scripting, AReactionWithoutThePartItWorksWithIsAFaultOfContent) {
    // The missing partner is reported while the object is being spawned, before the event A is
    // ever raised.
    EXPECT_THAT([&] { world.Spawn("- components: [InteractOnAchieveCheckableEvent: {eventToCheckName: A}]"); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("IInteractable on the same object")));
}

}  // namespace
}  // namespace vorn
