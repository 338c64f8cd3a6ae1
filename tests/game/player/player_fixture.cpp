/*
 * Builds the world that the player tests share: item and player templates, a small level with a
 * screen, and one object that answers for the canvas, the hints and the item pool. The constructor
 * binds that object, spawns the services and the level, fetches the player and his controllers,
 * and begins a day. BeginDay and EndDay bring the player in and out in a fixed order. The input
 * helpers run the world after acting, so a test can check the outcome straight away.
 */
#include "game/player/player_fixture.h"

#include "engine/audio/audio.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/core/interfaces/canvas_root.h"
#include "game/core/interfaces/items_facade.h"
#include "game/core/views/view.h"
#include "game/hints/interfaces/hints_screen.h"
#include "game/player/interfaces/preview.h"

namespace vorn {

namespace {

// The item parameter of test/item feeds both the name shown on selection and the asset of the
// grabbable, so one key ties a scene object to its text and to the recipe. test/player is the
// regular player with a single recipe added.
const char* const kDefinitions = R"(
Text:
  test_arm: A rather long crank arm
  test_grip: Grip
ItemDataAsset:
  test_arm: {itemName: test_arm}
  test_grip: {itemName: test_grip}
  test_crank: {itemName: test_crank}
Template:
  test/item:
    parameters: {item: ~}
    layer: Items
    components:
      - BoxCollider: {size: 0.2}
      - RigidBody: {kinematic: true}
      - Selectable: {itemName: $item}
      - Interactable
      - Grabbable: {itemAsset: $item, itemAnimator: arms/one_hand}
      - Consumable
      - AddInteractableHUD
    children: [{name: GrabTransform}]
  test/player:
    template: services/player
    components: [ItemsCrafter: {craftings: [{grabbable1: test_arm, grabbable2: test_grip, grabbableResult: test_crank}]}]
)";

// The floor box is 1 thick and centred at -0.5, which puts its top at y 0; Start lies at standing
// height above it. The names under Screen are looked up by path further down, so renaming one
// means changing both places. Markers and Ring let pointers through, so that they do not swallow
// taps meant for other elements.
const char* const kLevel = R"(
- {name: Floor, tag: TileSurface, components: [BoxCollider: {size: [60, 1, 60], center: [0, -0.5, 0]}]}
- {name: Start, position: [0, 0.87, 0]}
- {name: Day, components: [PlayerInputController]}
- name: Screen
  components: [Canvas: {order: 10}]
  children:
    - {name: Markers, components: [Image: {color: "#00000000", catchesPointers: false}]}
    - {name: Crosshair, components: [RectTransform: {anchor: Center, size: 4}]}
    - {name: Ring, components: [Image: {anchor: Center, size: 40, fillAmount: 0, catchesPointers: false}]}
    - {name: Message, components: [CanvasGroup, MessageNote]}
    - {name: PauseMenu, components: [CanvasGroup, PauseSheet]}
)";

// Remembers the last message instead of displaying it. The overloads with timings drop them and
// end up in SetMessage, so the text is there as soon as the call returns and is not cleared when a
// duration runs out.
class MessageNote final : public View, public IGameMessageView {
public:
    void SetMessage(const std::string& value) override { last = value; }
    Task<> ShowMessage(std::string message, CancellationToken, Color) override {
        SetMessage(message);
        return {};
    }
    Task<> ShowMessage(std::string message, float, CancellationToken token, Color color) override {
        return ShowMessage(message, token, color);
    }
    Task<> ShowMessage(std::string message, float, float, CancellationToken token, Color color) override {
        return ShowMessage(message, token, color);
    }

    std::string last;
};

// Leaving for the menu only announces itself here; no scene change follows.
class PauseSheet final : public View, public IPauseUIView {
public:
    Task<> BackToMenu(CancellationToken) override {
        OnExitGameActionBegin.Raise();
        return {};
    }
};

}  // namespace

// Answers three interfaces with what the level contains. Most views are looked up in the world on
// each call, and those the level lacks come back as empty references. Callers receive live scene
// objects, so the level must be spawned before they ask.
struct PlayerTest::Surroundings final : ICanvasRoot, IHintsService, IItemsFacade {
    Ref<IGameInputControllerManager> GameInputControllerManager() const override {
        return world->Resolve<IGameInputControllerManager>();
    }
    Ref<IGameMessageView> GameMessageView() const override { return world->On<IGameMessageView>("Screen/Message"); }
    Ref<IPauseUIView> PauseWebView() const override { return world->On<IPauseUIView>("Screen/PauseMenu"); }
    // Unlike its neighbours this is a stored reference, empty until the constructor fills it after
    // spawning the level.
    Ref<RectTransform> CenterPoint() const override { return crosshair; }
    Ref<Image> HudsImage() const override { return world->On<Image>("Screen/Markers"); }
    Ref<vorn::Canvas> Canvas() const override { return world->On<vorn::Canvas>("Screen"); }
    Ref<IGameNotificationView> GameNotificationView() const override { return {}; }
    Ref<IMultipleLinesGameMessageView> MultipleLinesMessageView() const override { return {}; }
    Ref<ICounterTextView> CounterTextView() const override { return {}; }
    Ref<ISubtitleMessageView> SubtitleMessageView() const override { return {}; }
    Ref<ISubtitleMessageView> SecondarySubtitleMessageView() const override { return {}; }
    Ref<IWindow> TouchScreenView() const override { return {}; }
    Ref<IHintsUIView> HintsView() const override { return {}; }
    Ref<IPopupUIView> PopupView() const override { return {}; }
    Ref<IGameOverUIView> GameOverView() const override { return {}; }
    Ref<ICompleteGameUIView> CompleteGameUIView() const override { return {}; }
    Ref<IRadarView> RadarView() const override { return {}; }
    Ref<Image> HoldingInteractionImage() const override { return world->On<Image>("Screen/Ring"); }
    void HideCenterPoint() override {}
    void ShowCenterPoint() override {}

    Task<> OpenHintsView(CancellationToken) override {
        ++hintsOpened;
        return {};
    }

    void OnStartGame() override {}
    Ref<IItemData> GetItem(const std::string&) const override { return {}; }
    // Hands out the object already in the scene under that name and ignores both flags; no new one
    // is made. A craft result must therefore be present in the level beforehand.
    Ref<SceneObject> GetGameplayItem(const std::string& itemName, bool, bool) override {
        return FindGameplayItem(itemName);
    }
    Ref<SceneObject> FindGameplayItem(const std::string& itemName) const override { return world->Object(itemName); }

    // Not owned. It points at the fixture's world and has to be set before any getter runs.
    GameWorld* world = nullptr;
    Ref<RectTransform> crosshair;
    int hintsOpened = 0;
};

// The order matters throughout. The surroundings are declared before the world, so they are
// created first and outlive it, and components can still reach them while the world is torn down.
PlayerTest::PlayerTest() : surroundings(std::make_unique<Surroundings>()), world(kDefinitions) {
    surroundings->world = &world;
    // The level names these two types, so they must be known before it is spawned.
    world.Types().Add<MessageNote, PauseSheet>();
    // Bound ahead of the installers, so that services created there can already find them.
    world.GetContainer().BindInstance<ICanvasRoot>(surroundings.get());
    world.GetContainer().BindInstance<IHintsService>(surroundings.get());
    world.GetContainer().BindInstance<IItemsFacade>(surroundings.get());
    world.Spawn("- {template: services/installers, components: [GameModule: {player: test/player}]}");
    world.Spawn(kLevel);
    surroundings->crosshair = world.On<RectTransform>("Screen/Crosshair");
    player = world.Resolve<IPlayer>();
    manager = world.Resolve<IGameInputControllerManager>();
    controller = world.On<IPlayerInputController>("Day");
    // Puts the player in the state EndDay leaves him in, so the first day starts like any later
    // one.
    player->PlayerTransform()->GetObject().SetActive(false);
    BeginDay();
}

// Defined here because Surroundings is complete only in this file, and the unique_ptr needs the
// full type to delete it.
PlayerTest::~PlayerTest() = default;

void PlayerTest::BeginDay() {
    // The player is placed while still inactive, then activated; input, movement and looking come
    // last. EndDay goes the other way, cutting input before the player is reset and switched off.
    world.Finish(controller->SpawnPlayer(world.Object("Start").GetTransform(), {}));
    player->PlayerTransform()->GetObject().SetActive(true);
    world.Resolve<IItemsInteractorPreview>().Begin();
    world.Finish(controller->InitPlayerInput({}));
    player->SetCanMove(true);
    player->SetCanLook(true);
    world.Frames();
}

void PlayerTest::EndDay() {
    world.Finish(controller->StopPlayerInput({}));
    world.Resolve<IItemsInteractorPreview>().Stop();
    player->Reset();
    player->PlayerTransform()->GetObject().SetActive(false);
}

void PlayerTest::Press(Key key, double seconds) {
    // Down and up arrive before any frame runs, which suits actions that fire on a press. Keys
    // that must stay down need Hold.
    input.PressKey(key);
    input.ReleaseKey(key);
    world.Run(seconds);
}

void PlayerTest::Hold(Key key, double seconds) {
    input.PressKey(key);
    world.Run(seconds);
    input.ReleaseKey(key);
    // Lets the release take effect; otherwise the key would still act in the test's next step.
    world.Frames();
}

void PlayerTest::Tap(std::string_view element, double seconds) {
    constexpr int kFinger = 5;
    const ElementProbe probe = Probe(element);
    // A failed expectation does not end the test: the touch is sent anyway, at the point the probe
    // reported.
    EXPECT_TRUE(probe.tappable) << element;
    input.BeginTouch(kFinger, probe.tapPoint);
    input.EndTouch(kFinger, probe.tapPoint);
    world.Run(seconds);
}

// Aims at the object's origin, then waits for the selection and its prompt to catch up. A test
// that needs the instant of selection has to do without this helper.
void PlayerTest::AimAt(std::string_view object) {
    Eye().LookAt(world.Object(object).GetTransform().Position());
    player->PlayerCamera()->Free();
    world.Run(0.4);
}

int PlayerTest::Played(std::string_view soundGroup) { return world.Get<Audio>().PlayCount(soundGroup); }

int PlayerTest::HintsOpened() const { return surroundings->hintsOpened; }

// Refers to the live field, so a kept reference changes with the next message.
const std::string& PlayerTest::LastMessage() { return world.On<MessageNote>("Screen/Message").last; }

}  // namespace vorn
