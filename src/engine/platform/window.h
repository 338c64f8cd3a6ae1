#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/math.h"

namespace vorn {

class Display;
class Input;

struct WindowSize {
    static constexpr std::string_view kExpected = "expected a size from 320x240 to 8192x8192";

    /// Reads "1280x720"; none for anything but what `kExpected` says.
    static std::optional<WindowSize> Parse(std::string_view text);

    int width = 1280;
    int height = 720;
};

/// A window with an OpenGL ES 3.0 context, which is current for as long as the window lives. There is one at a time.
class Window {
public:
    struct Options {
        std::string title;
        WindowSize size;
        bool fullscreen = false;
        /// A context that draws into memory: it needs no display and gets no events.
        bool offscreen = false;
    };

    /// Throws an error that says in a sentence what is missing when there is no display or no OpenGL ES.
    explicit Window(const Options& options);
    ~Window();

    /// The size of the picture in pixels.
    Vec2 PixelSize() const;
    bool IsMinimized() const;

    /// Feeds `input` with what has happened since the last call. False once the window is closed or the program is
    /// told to end.
    bool PumpEvents(Input& input);
    /// Locks, hides or frees the cursor, and starts or stops text entry, as `input` wishes.
    void Follow(const Input& input);
    /// Sets vertical sync and the screen saver as `display` wishes.
    void Follow(const Display& display);
    /// Shows what has been drawn.
    void Present();

private:
    struct Native;
    std::unique_ptr<Native> native;
};

/// Shows an error in a box of its own and waits until the player closes it. False where there is no display.
bool ShowErrorBox(const std::string& title, const std::string& text);

}  // namespace vorn
