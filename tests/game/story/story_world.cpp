/*
 * Builds a small world with a real player on a floor and a HUD that records, then drives it
 * through simulated keys and clicks. The constructor first binds the recording views and then
 * spawns the installers; StartDay must run before anything that needs a player, such as UseByHand.
 * Each helper steps the frames its own action needs.
 */
#include "game/story/story_world.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element_probe.h"
#include "engine/ui/image.h"

namespace vorn {

Task<> NotingView::SetVisible(bool value) {
    // The new value is stored before the event is raised, so a handler already reads the new
    // state. Showing a visible view again raises nothing.
    if (std::exchange(visible, value) != value) (value ? OnShow : OnHide).Raise();
    return {};
}

Task<> NotingView::Note(const std::string& message, float time) {
    SetMessage(message);
    duration = time;
    return SetVisible(true);
}

Ref<IGameInputControllerManager> NotingHud::GameInputControllerManager() const {
    return world->Resolve<IGameInputControllerManager>();
}
Ref<RectTransform> NotingHud::CenterPoint() const { return world->On<RectTransform>("Hud/Crosshair"); }
Ref<Image> NotingHud::HoldingInteractionImage() const { return world->On<Image>("Hud/Crosshair"); }
Ref<Image> NotingHud::HudsImage() const { return world->On<Image>("Hud/Markers"); }
Ref<Canvas> NotingHud::Canvas() const { return world->On<vorn::Canvas>("Hud"); }

StoryWorld::StoryWorld(const std::string& definitions, std::uint64_t seed) : GameWorld(definitions, seed) {
    // The HUD's getters go through this pointer, so it is set before the HUD is bound.
    hud.world = this;
    // Both bindings come before the installers are spawned, so the recording views are what stands
    // behind these interfaces.
    GetContainer().BindInstance<ICanvasRoot>(hud);
    GetContainer().BindInstance<ISceneTransitionView>(hud.transition);
    Spawn(R"(
- name: Hud
  components: [Canvas]
  children:
    - {name: Markers, components: [Image: {catchesPointers: false}]}
    - {name: Crosshair, components: [Image: {anchor: Center, size: 4, catchesPointers: false}]}
)")
        .KeepAcrossScenes();
    Spawn(R"(
- template: services/installers
  components:
    - GameModule: {hintsMediator: ~, hintsService: ~}
    - UIModule: {canvasRoot: ~, mainMenu: ~, playMenu: ~, transitionView: ~}
)")
        .KeepAcrossScenes();
    // The floor is 1 high with its centre at -0.5, so its top lies at height 0.
    Place(R"(
- {name: Floor, position: [0, -0.5, 0], components: [BoxCollider: {size: [80, 1, 80]}]}
- {name: Start, position: [0, 0.9, 0], components: [PlayerInputController]}
)");
}

void StoryWorld::Place(const std::string& objects) {
    Spawn(objects);
    Frames();
}

void StoryWorld::StartDay() {
    auto& controller = On<IPlayerInputController>("Start");
    // Sets the flag and tests its old value at once: the first call skips the stop and reset, each
    // later one runs them before spawning again.
    if (std::exchange(dayUnderWay, true)) {
        Finish(controller.StopPlayerInput({}));
        Player().Reset();
    }
    Finish(controller.SpawnPlayer(Object("Start").GetTransform(), {}));
    Player().PlayerTransform()->GetObject().SetActive(true);
    Finish(controller.InitPlayerInput({}));
    Player().SetCanMove(true);
    Player().SetCanLook(true);
    Frames();
}

void StoryWorld::UseByHand(std::string_view object) {
    const Vec3 target = Object(object).GetTransform().Position();
    // Only x and z follow the object. For one at (6, 1, 0) the player stands at (6, 0.9, 1.5),
    // turned by 180 degrees to face it.
    Player().PlayerMovement()->SetCharacterControllerPositionAndRotation({target.x, 0.9f, target.z + 1.5f},
                                                                         {0, 180, 0});
    Run(0.5);
    Player().PlayerCamera()->Transform()->LookAt(target);
    Player().PlayerCamera()->Free();
    Run(0.5);
    Press(Key::E);
}

void StoryWorld::Press(Key key) {
    // Frames run both while the key is down and after its release, so code that polls once per
    // frame meets both states.
    Get<Input>().PressKey(key);
    Frames(2);
    Get<Input>().ReleaseKey(key);
    Frames(2);
}

void StoryWorld::Click(std::string_view element) {
    const ElementProbe probe = ElementProbe::Of(*FindElement(*this, element));
    // A failed assertion leaves only this function: the click is skipped, but the calling test
    // runs on.
    ASSERT_TRUE(probe.tappable) << element;
    Get<Input>().MoveCursorTo(probe.tapPoint);
    Press(Key::MouseLeft);
}

}  // namespace vorn
