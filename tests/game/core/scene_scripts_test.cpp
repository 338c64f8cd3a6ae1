/*
 * Spawns small scenes from YAML-like text, lets game time pass and checks what the components did
 * to objects, bodies, events, the HUD and textures. The fixture owns a world whose services are
 * installed before a test body begins, so a test goes from Spawn through Run or Frames to its
 * expectations. Objects are found again by the names in the scene text, which therefore have to
 * match the lookups.
 */
#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/debug_lines.h"
#include "engine/render/renderer.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "game/core/design_aids.h"
#include "game/core/easter_eggs_manager.h"
#include "game/core/interfaces/run.h"
#include "game/interaction/interfaces/named_events.h"
#include "game/reactions/codes/show_device_keyboard_on_interact.h"
#include "game/support/game_world.h"
#include "game/support/screens.h"

namespace vorn {
namespace {

// GoogleTest builds a new fixture for each test, so no test inherits another's world. The member
// world is constructed before the constructor body, which is why InstallServices can already use
// it.
class SceneScripts : public testing::Test {
protected:
    SceneScripts() { world.InstallServices(); }

    bool Exists(std::string_view name) { return static_cast<bool>(world.GetScene().FindObject(name)); }
    bool IsAchieved(std::string_view name) { return world.Resolve<ICheckableEventsProvider>().IsAchieved(name); }

    GameWorld world{R"(
Template:
  test/mark: {name: Mark}
  test/dart: {components: [SphereCollider: {radius: 0.1}, RigidBody, DestroyOnCollision: {impactEffect: test/mark}]}
Material:
  test/poster: {}
)"};
};

// The run lengths bracket the delays. Soon survives 0.4 s and is gone at 0.6 s, so its default
// delay lies between them; Later has 2 s and is checked at 0.4 + 0.2 + 1.5 = 2.1 s. WithTheRun has
// to outlast the first two checks, which come before EndGame.
TEST_F(SceneScripts, ObjectsGoWhenTheirTimeComes) {
    world.Spawn(R"(
- {name: AtOnce, components: [DestroyOnStart]}
- {name: Soon, components: [DestroyOnTimeAfterActive]}
- {name: Later, components: [DestroyOnTime: {timeToDestroy: 2}]}
- {name: WithTheRun, components: [DestroyOnEndGame]}
)");
    const auto left = [&] {
        return std::array{Exists("AtOnce"), Exists("Soon"), Exists("Later"), Exists("WithTheRun")};
    };
    world.Run(0.4);
    EXPECT_EQ(left(), (std::array{false, true, true, true}));
    world.Run(0.2);
    EXPECT_EQ(left(), (std::array{false, false, true, true}));
    world.Resolve<IGameRestarter>().EndGame();
    world.Run(1.5);
    EXPECT_EQ(left(), (std::array{false, false, false, false}));
}

TEST_F(SceneScripts, AProjectileSticksAndMarksAnythingButVorn) {
    world.Spawn(R"(
- {position: [20, 0, 0], components: [BoxCollider]}
- {position: [30, 0, 0], tag: Vorn, components: [BoxCollider]}
- {name: Dart, template: test/dart, position: [20, 1, 0]}
- {name: OtherDart, template: test/dart, position: [30, 1, 0]}
)");
    world.Run(1);
    EXPECT_TRUE(world.On<RigidBody>("OtherDart").IsKinematic());
    const Transform& mark = world.Object("Mark").GetTransform();
    EXPECT_THAT(mark.Position(), IsNear({20, 0.6f, 0}, 0.06f));
    EXPECT_THAT(mark.Forward(), IsNear(-kUp, 0.01f));
    // The rename hides the first mark from the lookup, so a second one, left where a dart hit the
    // object tagged Vorn, would show up in the next check.
    world.Object("Mark").SetName("FirstMark");
    EXPECT_FALSE(Exists("Mark"));
    world.Run(5);
    EXPECT_FALSE(Exists("Dart") || Exists("OtherDart") || Exists("FirstMark"));
}

TEST_F(SceneScripts, AProjectilesMarkGoesAlongWithWhatMovesButStaysOnScenery) {
    world.Spawn(R"(
- {name: Wall, layer: Doors, position: [20, 0, 0], components: [BoxCollider]}
- {name: Cart, position: [30, 0, 0], components: [BoxCollider, RigidBody: {kinematic: true}]}
- {template: test/dart, position: [20, 1, 0]}
- {template: test/dart, position: [30, 1, 0]}
)");
    world.Run(1);
    // Both marks bear the same name, so their place in the tree tells them apart: one is a root of
    // the scene, the other a child of Cart.
    const auto& roots = world.GetScene().Roots();
    EXPECT_EQ(std::ranges::count_if(roots, [](const SceneObject* root) { return root->Name() == "Mark"; }), 1);
    EXPECT_TRUE(world.Object("Wall").Children().empty());
    ASSERT_EQ(world.Object("Cart").Children().size(), 1U);
    EXPECT_EQ(world.Object("Cart").Children().front()->Name(), "Mark");
}

// One Move of 1.2 takes the walker from z = 0 into the trigger, which spans z = 0.75 to 1.25, on
// his way to the crate at z = 2. The two text components share that volume and differ in tag and
// message, so reading "Play" shows that the one asking for Vorn kept quiet.
TEST_F(SceneScripts, AWalkerPushesWhatIsTaggedAndSetsOffVolumesThatAskForHisTag) {
    world.Spawn(R"(
- {name: Walker, tag: Player, position: [20, 0, 0], components: [CharacterController, PlayerPushRigidbodies: {pushForceObjects: 2}]}
- {name: Crate, tag: Pushable, position: [20, 0, 2], components: [BoxCollider, RigidBody: {gravity: false}]}
- {name: Jar, position: [25, 0, 0], components: [BoxCollider, RigidBody: {kinematic: true}]}
- position: [20, 0, 1]
  components:
    - BoxCollider: {trigger: true, size: 0.5}
    - ShowTextOnTriggerEnter: {tagToDetect: Player, messageText: menu_play}
    - ShowTextOnTriggerEnter: {tagToDetect: Vorn, messageText: menu_back}
    - ThrowObjectsOnTriggerEnter: {otherTag: Player, objectsToThrow: [{objectToMove: Jar, force: [120, 0, 0]}]}
)");
    world.Frames();
    world.On<CharacterController>("Walker").Move({0, 0, 1.2f});
    world.Run(0.5);
    EXPECT_GT(world.On<RigidBody>("Crate").Velocity().z, 1);
    EXPECT_GT(world.Object("Jar").GetTransform().Position().x, 25.5f);
    EXPECT_EQ(TextOf(world, "Hud/Message"), "Play");
}

// The pause lasts 3 s, longer than the 2 s of Early, so counting through it would achieve the
// event too soon; the time played is 1.9 s at the first check and 2.1 s at the second. Late needs
// 4 s and would reach 5.1 s if the time after EndGame counted.
TEST_F(SceneScripts, TimePlayingCountsNeitherAPauseNorWhatFollowsTheRun) {
    world.Spawn(R"(
- components:
    - AchieveCheckableEventOnTimePlaying: {secondsToWait: 2, eventToAchieveName: Early}
    - AchieveCheckableEventOnTimePlaying: {secondsToWait: 4, eventToAchieveName: Late, countDown: false, secondsWaiting: 0}
)");
    world.GetClock().SetTimeScale(0);
    world.Run(3);
    world.GetClock().SetTimeScale(1);
    world.Run(1.9);
    EXPECT_FALSE(IsAchieved("Early"));
    world.Run(0.2);
    EXPECT_TRUE(IsAchieved("Early"));
    world.Resolve<IGameRestarter>().EndGame();
    world.Run(3);
    EXPECT_FALSE(IsAchieved("Late"));
}

// The first count already includes the animation loop. After two rounds of switching off and on it
// must be unchanged, since a loop that survived a switch-off would add to it; the final drop by
// one is the loop itself ending.
TEST_F(SceneScripts, RandomAnimationsRunOneLoopHoweverOftenTheyAreEnabled) {
    SceneObject& figure =
        world.Spawn("- components: [Animator, PlayRandomAnimations: {animator: ., animNames: [Idle]}]");
    world.Frames();
    const int flows = LiveFlowCount();
    for (const bool active : {false, true, false, true}) figure.SetActive(active);
    world.Frames();
    EXPECT_EQ(LiveFlowCount(), flows);
    figure.SetActive(false);
    world.Frames();
    EXPECT_EQ(LiveFlowCount(), flows - 1);
}

TEST_F(SceneScripts, ButtonsOpenAddressesAndOneObjectOfAListStays) {
    world.Spawn(R"(
- name: Link
  components:
    - Button
    - EnterURLByPlatformOnClick: {url: "https://example.org/a", appleURL: "https://example.org/b"}
    - DisableObjectOnClick: {objectToDisable: .}
- {components: [ActiveRandomObjectFromList: {objects: [Left, Right]}], children: [{name: Left}, {name: Right}]}
- components: [ActiveRandomObjectFromList: {objects: []}]
)");
    world.Frames();
    world.On<Button>("Link").Click();
    EXPECT_EQ(world.Logged("https://example.org/a"), 1);
    EXPECT_FALSE(world.Object("Link").IsActive());
    EXPECT_NE(world.Object("Left").IsActive(), world.Object("Right").IsActive());
}

// Blast starts 1 away from Near and 8 from Far, and at x = 8 these distances are swapped. It is
// moved while inactive so that enabling it measures from the new place. Near showing a box again
// means that the earlier replacement was taken back.
TEST_F(SceneScripts, OnlyTheNearestReplaceableIsReplaced) {
    world.Spawn(R"(
- components: [ReplaceablesManager: {replaceablesObjects: [Near, Far]}]
- {name: Near, components: &jar [MeshRenderer: {mesh: box}, MeshReplaceable: {originalMesh: box, replaceWithMesh: cone}]}
- {name: Far, position: [9, 0, 0], components: *jar}
- {name: Blast, position: [1, 0, 0], components: [ReplaceClosestReplaceableOnEnable]}
)");
    const auto meshes = [&] {
        return world.On<MeshRenderer>("Near").GetMesh()->AssetName() + " " +
               world.On<MeshRenderer>("Far").GetMesh()->AssetName();
    };
    EXPECT_EQ(meshes(), "cone box");
    SceneObject& blast = world.Object("Blast");
    blast.SetActive(false);
    blast.GetTransform().SetPosition({8, 0, 0});
    blast.SetActive(true);
    EXPECT_EQ(meshes(), "box cone");
}

// SetPositionToZero moves the object but has to leave its box where it was in the world. The
// centre is [1, 2, 3] + [0, 1, 0] = [1, 3, 3], and half of size 2 to each side gives the corners
// [0, 2, 2] and [2, 4, 4], still expected with the object at the origin. The 12 lines are the
// edges of the box.
TEST_F(SceneScripts, AGizmoOutlinesItsBoxWhereverItsObjectIsMoved) {
    SceneObject& zone = world.Spawn(R"(
- position: [1, 2, 3]
  components: [BoxCollider: {center: [0, 1, 0], size: 2}, DrawCubeGizmo: {showGizmosAlways: true}, ZoneTriggersEditor: {alpha: 0.25}]
)");
    auto& lines = world.Get<DebugLines>();
    lines.SetShown(true);
    CallMethod(zone, "SetPositionToZero");
    CallMethod(zone, "SetAlphaToAllTriggers");
    world.Frames();
    EXPECT_THAT(zone.GetTransform().Position(), IsNear({}));
    ASSERT_EQ(lines.Lines().size(), 12U);
    EXPECT_THAT(lines.Lines().front().from, IsNear({0, 2, 2}));
    EXPECT_THAT(lines.Lines().back().to, IsNear({2, 4, 4}));
    EXPECT_EQ(lines.Lines().front().color.a, 0.25f);
}

TEST_F(SceneScripts, TheEasterEggGreetsAKnownNameAndPrintsItsIconInsideTheTexture) {
    SceneObject& egg = world.Spawn(R"(
- template: kit/visitors_board
  with: {channels: [{channelKey: Petrel, iconURL: "file:///etc/passwd"}], event: Greeted}
  components: [EasterEggsManager: {textureToInsertLogo: paper, materialToUpdateTexture: test/poster}]
)");
    world.Frames();
    const auto& typed = egg.Require<ShowDeviceKeyboardOnInteract>().OnIntroduceTextInKeyboard;
    const auto poster = world.Assets().Find<Material>("test/poster");
    typed.Raise("Gannet");
    EXPECT_EQ(world.On<Label>("Heading").Text(), "ERROR");
    EXPECT_FALSE(IsAchieved("Greeted"));
    typed.Raise("pETREL");
    world.Run(0.2);
    EXPECT_EQ(world.On<Label>("Heading").Text(), "pETREL Week");
    EXPECT_TRUE(IsAchieved("Greeted"));
    EXPECT_FALSE(poster->GetTexture()) << "a refused address changed the scenery";

    // The paper is smaller than the slots need.
    const TextureRef paper = world.Get<TextureLibrary>().Find("paper");
    egg.Require<EasterEggsManager>().PrintChannelLogo(Texture{2, 2, Pixel{255, 0, 0, 255}});
    // Red multiplies the paper: red and alpha stay as they were, green and blue become 0. The
    // pixel at x = 5 lies outside the printed logo and keeps the paper's colour.
    const Color blank = paper->GetPixel(20, 30);
    EXPECT_EQ(poster->GetTexture()->GetPixel(20, 30), (Color{blank.r, 0, 0, blank.a}));
    EXPECT_EQ(poster->GetTexture()->GetPixel(5, 30), paper->GetPixel(5, 30));
    egg.Destroy();
    world.Frames();
    // The material outlives the egg, so destroying the egg has to leave the plain paper on it and
    // not the printed texture.
    EXPECT_EQ(poster->GetTexture(), paper);
}

}  // namespace

}  // namespace vorn
