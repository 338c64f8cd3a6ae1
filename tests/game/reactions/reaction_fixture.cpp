/*
 * Builds a running game around a player and turns his actions into short calls for tests. The
 * constructor starts the services, spawns a floor and a day object, then brings the player in,
 * switches him on and frees his movement and look. The helpers that act let the world run on
 * afterwards, so a test can read the result on its next line.
 */
#include "game/reactions/reaction_fixture.h"

#include "engine/audio/audio.h"
#include "engine/ui/label.h"
#include "game/core/interfaces/canvas_root.h"
#include "game/core/interfaces/items_facade.h"
#include "game/ui/interfaces/message_views.h"

namespace vorn {
namespace {

// The player is placed by his body while tests give the place of his feet: feet at {10, 0, 0} put
// the body at {10, 0.87, 0}. TestDay stands at the same height, as the floor's top is at 0.
constexpr Vec3 kBodyAboveFeet{0, 0.87f, 0};

const char* const kDefinitions = R"(
Text:
  test_plain: Plain
  test_other: Other
  test_gaps: "{0} and {0}"
  test_key_description: It opens the chest.
  test_chest_description: Find its key.
ItemDataAsset:
  test_key: {itemName: test_key, itemDescription: test_key_description, itemTemplate: test/key}
PuzleDataAsset:
  test_chest: {puzleName: test_chest, puzleDescription: test_chest_description}
AnimatorGraph:
  test: {states: {None: ~}}
Template:
  test/switch:
    components: [BoxCollider: {size: 0.3}, Selectable: {itemName: test_plain}, Interactable]
  test/key:
    template: kit/item
    with: {asset: test_key, label: test_plain}
    components: [CheckableEventOnGrabDrop: {eventToAchieveIfObjectOnHand: KeyHeld}]
  test/volume:
    layer: Triggers
    components: [BoxCollider: {size: [2, 4, 2], trigger: true}]
  test/stain:
    components: [MeshRenderer: {mesh: quad}]
)";

}  // namespace

ReactionTest::ReactionTest() : ReactionTest(kDefinitions) {}

ReactionTest::ReactionTest(const std::string& definitions) : world(definitions) {
    world.InstallServices();
    world.Spawn(R"(
- {name: TestFloor, tag: TileSurface, components: [BoxCollider: {size: [60, 1, 60], center: [0, -0.5, 0]}]}
- {name: TestDay, position: [0, 0.87, 0], components: [PlayerInputController]}
)");
    player = world.Resolve<IPlayer>();
    events = world.Resolve<ICheckableEventsProvider>();
    world.Resolve<IItemsFacade>().OnStartGame();

    auto& day = world.On<IPlayerInputController>("TestDay");
    world.Finish(day.SpawnPlayer(world.Object("TestDay").GetTransform(), {}));
    player->PlayerTransform()->GetObject().SetActive(true);
    world.Finish(day.InitPlayerInput({}));
    player->SetCanMove(true);
    player->SetCanLook(true);
    world.Frames();
}

void ReactionTest::Place(const std::string& objects) {
    world.Spawn(objects);
    world.Frames();
}

void ReactionTest::Grab(std::string_view item) {
    world.Finish(Hand().GrabItem(world.On<IGrabbable>(item), {}));
    world.Run(0.3);
}

void ReactionTest::MovePlayer(Vec3 feet) {
    player->PlayerMovement()->SetCharacterControllerPositionAndRotation(feet + kBodyAboveFeet, {});
    world.Run(0.3);
}

// The offset is added along the world's axes, whatever way the object is turned.
void ReactionTest::AimAt(std::string_view object, Vec3 offset) {
    player->PlayerCamera()->Transform()->LookAt(PositionOf(object) + offset);
    player->PlayerCamera()->Free();
    world.Run(0.4);
}

// The key goes down and up before the world runs again, so this is a tap. The seconds pass after
// it and do not lengthen the hold.
void ReactionTest::Press(Key key, double seconds) {
    world.Get<Input>().PressKey(key);
    world.Get<Input>().ReleaseKey(key);
    world.Run(seconds);
}

void ReactionTest::UseByHand(std::string_view object, Vec3 offset) {
    AimAt(object, offset);
    Press(Key::E);
}

// Connects on the first call for an event; later calls return the same counter, so nothing is
// counted twice. The listener and the callers hold a reference into the map, which stays valid
// because std::map does not move its entries when others are added.
const int& ReactionTest::Achievements(const std::string& event) {
    const auto [entry, isNew] = achievements.try_emplace(event);
    int& count = entry->second;
    if (isNew) events->OnAchieve(event).Connect(nullptr, [&count] { ++count; }).Keep();
    return count;
}

int ReactionTest::Played(std::string_view soundGroup) { return world.Get<Audio>().PlayCount(soundGroup); }

std::string ReactionTest::Message() {
    const Ref<IGameMessageView> view = world.Resolve<ICanvasRoot>().GameMessageView();
    return view->Visible() ? view.As<Component>()->GetObject().FindInChildren<Label>()->Text() : "";
}

}  // namespace vorn
