#pragma once

#include <bitset>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/key.h"
#include "engine/math/math.h"
#include "engine/scene/world.h"

namespace vorn {

/// The pointer id of the mouse. Fingers have ids from 0 up.
inline constexpr int kMousePointer = -1;

/// One thing that a finger, or the mouse with its left button, did.
struct PointerChange {
    enum class Kind { Down, Move, Up, Cancel };

    Kind kind = Kind::Move;
    int pointer = kMousePointer;
    Vec2 position{0.0f};
};

/// One step of typing: either a key such as Backspace (repeats included) or some UTF-8 text.
struct Keystroke {
    Key key = Key::None;
    std::string text;
};

/// Keys, mouse, touches and the cursor.
///
/// A window, a test or a script feeds it at any time; what was fed shows from the start of the next frame, and
/// stays the same throughout that frame. Positions are in screen pixels from the bottom left corner, y up.
class Input final : public System {
public:
    explicit Input(World& world);

    // Feeding.

    /// Mouse buttons are keys too. Pressing a key that is held is a repeat, which only typing sees.
    void PressKey(Key key);
    void ReleaseKey(Key key);
    /// Places the cursor. It does not feed the mouse axes.
    void MoveCursorTo(Vec2 position);
    /// Feeds the mouse axes with a movement in pixels, y up. It does not move the cursor.
    void MoveMouseBy(Vec2 pixels);
    /// Positive notches turn the wheel away from the player.
    void TurnWheel(float notches);
    void BeginTouch(int finger, Vec2 position);
    void MoveTouch(int finger, Vec2 position);
    void EndTouch(int finger, Vec2 position);
    void TypeText(std::string_view utf8);
    /// Releases every key and cancels every touch.
    void LoseFocus();

    // Reading.

    bool IsHeld(Key key) const;
    bool WentDown(Key key) const;
    bool WentUp(Key key) const;
    /// This frame's mouse movement, right and up, in units of `kPixelsPerMouseUnit`.
    Vec2 MouseAxes() const;
    Vec2 CursorPosition() const;
    float WheelNotches() const;
    /// What the pointers did since the last frame, in order. A locked cursor points at nothing.
    std::span<const PointerChange> PointerChanges() const;
    /// What was typed during a capture since the last frame, in order.
    std::span<const Keystroke> Keystrokes() const;
    bool LostFocus() const;

    // The cursor. The window follows the two getters after every frame.

    void SetCursorLocked(bool locked);
    void SetCursorVisible(bool visible);
    bool CursorLocked() const;
    bool CursorVisible() const;

    // Captures, which nest.

    /// Takes the keys and the mouse axes away from the game and frees the cursor, for something modal.
    void BeginCapture();
    void EndCapture();
    bool Captured() const;
    /// A capture during which the window should deliver text (and show a phone's keyboard).
    void BeginTextEntry();
    void EndTextEntry();
    bool WantsText() const;

    static constexpr float kPixelsPerMouseUnit = 30.0f;

private:
    using KeySet = std::bitset<kKeyCount>;

    /// Everything that happens between two frames.
    struct Changes {
        KeySet wentDown;
        KeySet wentUp;
        Vec2 mouseMovement{0.0f};
        float wheelNotches = 0.0f;
        std::vector<PointerChange> pointers;
        std::vector<Keystroke> keystrokes;
        bool lostFocus = false;

        void Clear();
    };

    void BeginFrame();
    void FeedMousePointer(PointerChange::Kind kind);

    Changes fed;
    KeySet fedHeld;
    Vec2 fedCursor{0.0f};
    std::vector<int> fingersDown;

    Changes current;
    KeySet held;
    Vec2 cursor{0.0f};

    bool cursorLocked = false;
    bool cursorVisible = true;
    int captures = 0;
    int textEntries = 0;
    /// Stays set to the end of the frame in which a capture ends, so the key that ended it does nothing else.
    bool hiddenFromGame = false;
};

}  // namespace vorn
