/*
 * Keeps input in two sets, one that feeding writes and one that the getters read. In the input
 * phase `BeginFrame` moves the fed set over to the reading side, which is why a key tapped between
 * two frames still shows as both down and up. Captures and the cursor lock are counted apart from
 * this and act at once, also on what is being fed.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

namespace vorn {
namespace {

std::size_t Bit(Key key) { return static_cast<std::size_t>(key); }

}  // namespace

void Input::Changes::Clear() {
    wentDown.reset();
    wentUp.reset();
    mouseMovement = Vec2{0.0f};
    wheelNotches = 0.0f;
    pointers.clear();
    keystrokes.clear();
    lostFocus = false;
}

Input::Input(World& world) { world.At(Phase::Input).Add(this, &Input::BeginFrame); }

void Input::BeginFrame() {
    // The lists change places and the old ones are cleared for reuse. Held keys and the cursor are
    // copied instead, because they last beyond one frame.
    std::swap(current, fed);
    fed.Clear();
    held = fedHeld;
    cursor = fedCursor;
    hiddenFromGame = Captured();
}

void Input::PressKey(Key key) {
    if (key == Key::None) return;
    // Stands before the test for a held key, so that repeats reach typing.
    if (Captured()) fed.keystrokes.push_back({.key = key, .text = {}});
    if (fedHeld[Bit(key)]) return;

    fedHeld.set(Bit(key));
    fed.wentDown.set(Bit(key));
    if (key == Key::MouseLeft) FeedMousePointer(PointerChange::Kind::Down);
}

void Input::ReleaseKey(Key key) {
    // A release that arrives after `LoseFocus` has let go of the key is ignored, so it is not
    // reported twice.
    if (!fedHeld[Bit(key)]) return;
    fedHeld.reset(Bit(key));
    fed.wentUp.set(Bit(key));
    if (key == Key::MouseLeft) FeedMousePointer(PointerChange::Kind::Up);
}

void Input::MoveCursorTo(Vec2 position) {
    fedCursor = position;
    FeedMousePointer(PointerChange::Kind::Move);
}

void Input::FeedMousePointer(PointerChange::Kind kind) {
    if (!CursorLocked()) fed.pointers.push_back({kind, kMousePointer, fedCursor});
}

void Input::MoveMouseBy(Vec2 pixels) { fed.mouseMovement += pixels; }

void Input::TurnWheel(float notches) { fed.wheelNotches += notches; }

void Input::BeginTouch(int finger, Vec2 position) {
    if (std::ranges::count(fingersDown, finger) == 0) fingersDown.push_back(finger);
    fed.pointers.push_back({PointerChange::Kind::Down, finger, position});
}

void Input::MoveTouch(int finger, Vec2 position) {
    if (std::ranges::count(fingersDown, finger) > 0)
        fed.pointers.push_back({PointerChange::Kind::Move, finger, position});
}

void Input::EndTouch(int finger, Vec2 position) {
    if (std::erase(fingersDown, finger) > 0) fed.pointers.push_back({PointerChange::Kind::Up, finger, position});
}

void Input::TypeText(std::string_view utf8) {
    if (WantsText()) fed.keystrokes.push_back({.key = Key::None, .text = std::string(utf8)});
}

void Input::LoseFocus() {
    // Needs the held keys, so it comes before they are reset.
    fed.wentUp |= fedHeld;
    fedHeld.reset();
    for (const int finger : fingersDown)
        fed.pointers.push_back({.kind = PointerChange::Kind::Cancel, .pointer = finger});
    fingersDown.clear();
    FeedMousePointer(PointerChange::Kind::Cancel);
    fed.lostFocus = true;
}

bool Input::IsHeld(Key key) const { return !hiddenFromGame && held[Bit(key)]; }

bool Input::WentDown(Key key) const { return !hiddenFromGame && current.wentDown[Bit(key)]; }

bool Input::WentUp(Key key) const { return !hiddenFromGame && current.wentUp[Bit(key)]; }

// A movement of 45 pixels reads as 1.5.
Vec2 Input::MouseAxes() const { return hiddenFromGame ? Vec2{0.0f} : current.mouseMovement / kPixelsPerMouseUnit; }

Vec2 Input::CursorPosition() const { return cursor; }

float Input::WheelNotches() const { return current.wheelNotches; }

std::span<const PointerChange> Input::PointerChanges() const { return current.pointers; }

std::span<const Keystroke> Input::Keystrokes() const { return current.keystrokes; }

bool Input::LostFocus() const { return current.lostFocus; }

void Input::SetCursorLocked(bool locked) {
    // Fed before the lock is set, since `FeedMousePointer` drops everything while the cursor is
    // locked.
    if (locked && !Captured()) FeedMousePointer(PointerChange::Kind::Cancel);
    cursorLocked = locked;
}

void Input::SetCursorVisible(bool visible) { cursorVisible = visible; }

bool Input::CursorLocked() const { return cursorLocked && !Captured(); }

bool Input::CursorVisible() const { return cursorVisible || Captured(); }

void Input::BeginCapture() {
    ++captures;
    // Hides the keys for the rest of this frame too, without waiting for `BeginFrame`.
    hiddenFromGame = true;
}

void Input::EndCapture() {
    // The end of the last capture brings a requested lock back into force, so the cancel has to go
    // out while the capture still counts.
    if (captures == 1 && cursorLocked) FeedMousePointer(PointerChange::Kind::Cancel);
    captures = std::max(0, captures - 1);
}

bool Input::Captured() const { return captures > 0; }

void Input::BeginTextEntry() {
    ++textEntries;
    BeginCapture();
}

void Input::EndTextEntry() {
    textEntries = std::max(0, textEntries - 1);
    EndCapture();
}

bool Input::WantsText() const { return textEntries > 0; }

}  // namespace vorn
