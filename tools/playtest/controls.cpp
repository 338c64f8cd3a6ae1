/*
 * Turns what a script wants done into raw key, mouse and finger events on the input. The live
 * control scheme decides between touch and keyboard with mouse, and it is asked again on every
 * call, so a change of scheme is followed. Taps and actions first wait until the game offers their
 * target and throw a Failure if it never does, then run the frames that their events need. Walking
 * and turning run no frame themselves: they leave keys or fingers down across calls, until they
 * are let go.
 */
#include "controls.h"

#include "engine/ui/element_probe.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/core/interfaces/settings.h"
#include "game/player/input/action_views.h"
#include "game/player/input/interfaces/input_manager.h"

namespace vorn::playtest {
namespace {

// Separate fingers, so that a tap can land while the stick and look fingers stay down.
constexpr int kTapFinger = 0;
constexpr int kStickFinger = 1;
constexpr int kLookFinger = 2;
constexpr double kPatience = 10;
constexpr int kDragFrames = 6;
/// In units of the canvas.
constexpr float kStickRadius = 100;
/// What the mouse look makes of one pixel.
constexpr float kLookInputPerPixel = 25 / Input::kPixelsPerMouseUnit;
/// Where on the screen a finger finds the look pad, free of buttons.
constexpr Vec2 kLookPadSpot{0.6f, 0.62f};

using ViewGetter = Ref<IGameInputView> (IGameInputController::*)() const;

/// In the order of `Action`.
constexpr std::array<ViewGetter, static_cast<std::size_t>(Action::Trap) + 1> kViews{
    &IGameInputController::InteractInputView,
    &IGameInputController::DropItemInputView,
    &IGameInputController::ActionButtonInputView,
    &IGameInputController::RewardedVideoAdView,
    &IGameInputController::HintInputView,
    &IGameInputController::BendDownInputView,
    &IGameInputController::StandUpInputView,
    &IGameInputController::HidingPlaceInputView,
    &IGameInputController::ExitHidingPlaceInputView,
    &IGameInputController::PauseGameInputView,
    &IGameInputController::OpenDiaryInputView,
    &IGameInputController::TrapInputView,
};

}  // namespace

// The frame between the two events shows the game the key down; the one after shows it up, so a
// second press counts as new.
void Controls::Press(Key key) {
    input.PressKey(key);
    game.Frame();
    input.ReleaseKey(key);
    game.Frame();
}

void Controls::SetHeld(Key key, bool held) {
    if (held) return input.PressKey(key);
    input.ReleaseKey(key);
}

void Controls::Type(std::string_view text) {
    input.TypeText(text);
    game.Frame();
}

void Controls::Tap(std::string_view element) {
    ElementProbe probe;
    // This check also acts: an active element out of reach may be scrolled, which itself runs
    // frames. The last probe stays behind for the tap and the failure messages.
    const auto withinReach = [&] {
        const Ref<SceneObject> object = FindElement(game.GetWorld(), element);
        probe = object ? ElementProbe::Of(*object) : ElementProbe{};
        if (object && object->IsActive() && !probe.tappable) ScrollTowards(*object);
        return probe.tappable && (UsesTouch() || !input.CursorLocked());
    };
    if (game.WaitFor(withinReach, kPatience)) return TapAt(probe.tapPoint);

    // With the element tappable, only a locked cursor can have failed the check.
    if (probe.tappable) throw Failure("the cursor is locked");
    if (!probe.visible) throw Failure(fmt::format("'{}' is not shown", element));
    throw Failure(fmt::format("'{}' takes no tap; it lands on {}", element, probe.hit ? probe.hit->Path() : "nothing"));
}

void Controls::ScrollTowards(SceneObject& element) {
    const Ref<ScrollView> view = element.FindInParents<ScrollView>();
    if (!view) return;
    const Rect window = ElementProbe::Of(view->GetObject()).rect;
    // Positive when the element's centre has the smaller y. With a window 400 high centred at y
    // 500 and an element at 100, this is 400, beyond the half height of 200, so one drag goes from
    // 500 to 600. Repeated checks bring the element closer.
    const float below = window.Center().y - ElementProbe::Of(element).rect.Center().y;
    if (std::abs(below) < window.Size().y / 2) return;
    Drag(window.Center(), window.Center() + Vec2{0, std::copysign(window.Size().y / 4, below)});
}

void Controls::TapAt(Vec2 point) { Drag(point, point); }

void Controls::Drag(Vec2 from, Vec2 to) {
    const bool touch = UsesTouch();
    const auto pointAt = [&](Vec2 point) { touch ? input.MoveTouch(kTapFinger, point) : input.MoveCursorTo(point); };
    // A mouse press has no position of its own, so the cursor must arrive first.
    if (!touch) pointAt(from);
    touch ? input.BeginTouch(kTapFinger, from) : input.PressKey(Key::MouseLeft);
    game.Frame();
    // Equal ends skip the loop, which makes a tap. Otherwise the sixth step lands exactly on the
    // end.
    for (int frame = 1; from != to && frame <= kDragFrames; ++frame) {
        pointAt(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
        game.Frame();
    }
    touch ? input.EndTouch(kTapFinger, to) : input.ReleaseKey(Key::MouseLeft);
    game.Frame();
}

// The action's value indexes the table, so both orders must match and Trap must stay the last
// action.
SceneObject& Controls::ViewOf(Action action) {
    const IGameInputController& scheme = *game.Service<IGameInputControllerManager>().GameInputController();
    return (scheme.*kViews[static_cast<std::size_t>(action)])()->Transform()->GetObject();
}

bool Controls::Offers(Action action) {
    SceneObject& view = ViewOf(action);
    return UsesTouch() ? ElementProbe::Of(view).tappable : view.IsActive() && view.Require<IWindow>().Visible();
}

void Controls::Perform(Action action) {
    if (!game.WaitFor([&] { return Offers(action); }, kPatience)) {
        throw Failure(fmt::format("the controls do not offer '{}'", EnumName(action)));
    }
    if (UsesTouch()) return TapAt(ElementProbe::Of(ViewOf(action)).tapPoint);
    Press(ViewOf(action).Require<GameInputKeyboardView>().GetKey());
}

// A scheme counts as touch when its view for Use has no keyboard component.
bool Controls::UsesTouch() { return !ViewOf(Action::Use).Find<GameInputKeyboardView>(); }

void Controls::Move(Vec2 direction) {
    constexpr float kDeadZone = 0.3f;
    const Vec2 keys = UsesTouch() ? Vec2{} : direction;
    // A direction of {0.2, 1} holds W alone; {0.5, 0.5} holds W and D. Under touch all four are
    // released.
    SetHeld(Key::W, keys.y > kDeadZone);
    SetHeld(Key::S, keys.y < -kDeadZone);
    SetHeld(Key::D, keys.x > kDeadZone);
    SetHeld(Key::A, keys.x < -kDeadZone);
    if (!UsesTouch() || direction == Vec2{}) return Lift(kStickFinger, stickFinger);

    const IGameInputController& scheme = *game.Service<IGameInputControllerManager>().GameInputController();
    SceneObject& stick = scheme.MovementInput()->RectTransform()->GetObject();
    const Vec2 centre = ElementProbe::Of(stick).rect.Center();
    if (!stickFinger) input.BeginTouch(kStickFinger, centre);
    // A thumb is never quite still, and the stick speaks only when it moves: a ladder's ends would stop the player.
    const Vec2 goal = centre + direction * kStickRadius * stick.GetTransform().Scale().x;
    // Repeating {0, 1} with a goal at y 300 gives 300, 301, 300, so each call moves the finger.
    stickFinger = stickFinger == goal ? goal + direction : goal;
    input.MoveTouch(kStickFinger, *stickFinger);
}

void Controls::Turn(Vec2 degrees) {
    const ISettings& settings = game.Service<ISettings>();
    // Dividing by this cancels sensitivity and frame time: at sensitivity 2 and 0.02 seconds, 10
    // degrees become 250 units.
    const auto degreesPerUnit = static_cast<float>(std::max(settings.SensivityValue(), 1.0f) * game.FrameSeconds());
    const Vec2 look = Vec2{degrees.x, settings.InvertY() ? degrees.y : -degrees.y} / degreesPerUnit;
    if (!UsesTouch()) return input.MoveMouseBy(look / kLookInputPerPixel);

    if (!lookFinger) {
        lookFinger = game.GetWorld().Get<Graphics>().ScreenSize() * kLookPadSpot;
        input.BeginTouch(kLookFinger, *lookFinger);
    }
    *lookFinger += look / ViewOf(Action::Use).GetTransform().Parent()->Scale().x;
    input.MoveTouch(kLookFinger, *lookFinger);
}

void Controls::LetGo() {
    Move({});
    Lift(kLookFinger, lookFinger);
}

// Clearing the place makes a second lift do nothing and the next use begin a new touch.
void Controls::Lift(int finger, std::optional<Vec2>& place) {
    if (place) input.EndTouch(finger, *std::exchange(place, std::nullopt));
}

}  // namespace vorn::playtest
