#pragma once

#include "engine/input/input.h"
#include "game_probe.h"

namespace vorn::playtest {

/// What a control scheme has a key or a button for.
enum class Action { Use, Drop, Action, Video, Hint, Crouch, Stand, Hide, Leave, Pause, Hints, Trap };

/// The player's fingers. Everything that a playtest does to the game goes through here, as keys, mouse and touches of
/// whichever control scheme is current.
class Controls {
public:
    explicit Controls(GameProbe& game) : game(game), input(game.GetWorld().Get<Input>()) {}

    void Press(Key key);
    void SetHeld(Key key, bool held);
    void Type(std::string_view text);

    /// Waits for the element to be within a finger's reach, scrolling it into view if need be, and taps it.
    void Tap(std::string_view element);
    void TapAt(Vec2 point);
    void Drag(Vec2 from, Vec2 to);

    /// Whether the scheme shows the action's key or button now.
    bool Offers(Action action);
    /// Waits for it to be offered.
    void Perform(Action action);

    /// Holds the keys or the stick: x to the right, y forward. Zero lets go.
    void Move(Vec2 direction);
    /// Moves the mouse or a finger, for the next frame, as far as turns the view by (yaw, pitch) degrees.
    void Turn(Vec2 degrees);
    void LetGo();

    bool UsesTouch();

private:
    SceneObject& ViewOf(Action action);
    void ScrollTowards(SceneObject& element);
    void Lift(int finger, std::optional<Vec2>& place);

    GameProbe& game;
    Input& input;
    /// Where the fingers rest while they are down.
    std::optional<Vec2> stickFinger;
    std::optional<Vec2> lookFinger;
};

}  // namespace vorn::playtest
