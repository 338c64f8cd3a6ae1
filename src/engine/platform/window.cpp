/*
 * Opens an SDL window with an OpenGL ES 3.0 context and links it with the engine. `PumpEvents`
 * translates SDL's events into calls on the input, with positions turned into pixels that count
 * upwards. In the other direction, the two `Follow` methods pass wishes of the input and the
 * display on to SDL, and only when they differ from the last ones passed. `Native` owns the SDL
 * objects and what must be remembered between events: which finger has which number, and the last
 * value of each setting.
 */
#include "engine/platform/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/input/input.h"
#include "engine/platform/display.h"

namespace vorn {
namespace {

constexpr int kMinWidth = 320;
constexpr int kMinHeight = 240;
constexpr int kMaxSide = 8192;
constexpr int kDepthBits = 24;
constexpr std::string_view kOffscreenDriver = "offscreen";

// Keys that fit into no run of `kKeyRanges`. 0 is among them because its scancode follows that of
// 9, on the main block and on the keypad alike. Several scancodes may lead to one key, as both
// Enter keys do.
constexpr std::array<std::pair<SDL_Scancode, Key>, 22> kSingleKeys{{
    {SDL_SCANCODE_0, Key::Digit0},
    {SDL_SCANCODE_KP_0, Key::Digit0},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl},
    {SDL_SCANCODE_RCTRL, Key::RightControl},
    {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_RALT, Key::RightAlt},
}};

// A run of scancodes that maps onto an equally long run of keys, both ends included.
struct KeyRange {
    SDL_Scancode first;
    SDL_Scancode last;
    Key firstKey;
};

// `Key` must list the letters, the digits from 1 to 9 and the function keys without gaps and in
// this order, since `KeyAt` only adds an offset.
constexpr std::array<KeyRange, 4> kKeyRanges{{
    {SDL_SCANCODE_A, SDL_SCANCODE_Z, Key::A},
    {SDL_SCANCODE_1, SDL_SCANCODE_9, Key::Digit1},
    {SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_9, Key::Digit1},
    {SDL_SCANCODE_F1, SDL_SCANCODE_F12, Key::F1},
}};

/// Keys go by their place on the keyboard, so that W, A, S and D lie together under every layout.
Key KeyAt(SDL_Scancode code) {
    for (const KeyRange& range : kKeyRanges) {
        if (code >= range.first && code <= range.last) {
            // The 3 on the keypad is two past its first key, and so becomes the second key after
            // `Digit1`.
            return static_cast<Key>(static_cast<int>(range.firstKey) + code - range.first);
        }
    }
    const auto* found = std::ranges::find(kSingleKeys, code, &std::pair<SDL_Scancode, Key>::first);
    return found == kSingleKeys.end() ? Key::None : found->second;
}

Key KeyOfButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return Key::MouseLeft;
        case SDL_BUTTON_RIGHT:
            return Key::MouseRight;
        case SDL_BUTTON_MIDDLE:
            return Key::MouseMiddle;
        default:
            // Further buttons give no key, and `FeedKey` drops them.
            return Key::None;
    }
}

void FeedKey(Input& input, Key key, Uint8 state) {
    // Stops keys that the engine does not know before they reach the input.
    if (key == Key::None) return;
    if (state == SDL_PRESSED) {
        input.PressKey(key);
    } else {
        input.ReleaseKey(key);
    }
}

/// Keeps SDL's video running while it lives.
class VideoDriver {
public:
    explicit VideoDriver(bool offscreen) {
        // Takes back an override set by an earlier offscreen window, so that the hint again tells
        // only what the environment names.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        // Must be asked before the hint is set below. A driver that was named, even the offscreen
        // one, is accepted as a choice.
        const bool driverWasNamed = offscreen || SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver.data(), SDL_HINT_OVERRIDE);
        // SDL turns SIGTERM and SIGINT into a quit event, which only a real window's owner reads.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
        // SDL would otherwise also report touches as mouse events and the reverse, and one touch
        // would reach the input twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");

        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw std::runtime_error(fmt::format("There is no display to open a window on ({}).", SDL_GetError()));
        }
        // Without a display SDL falls back to drawing into memory, and the game would run unseen.
        if (!driverWasNamed && SDL_GetCurrentVideoDriver() == kOffscreenDriver) {
            // The destructor does not run when the constructor throws, so the video is shut down
            // here.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error("There is no display to open a window on.");
        }
    }

    ~VideoDriver() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    VideoDriver(const VideoDriver&) = delete;
    VideoDriver& operator=(const VideoDriver&) = delete;
};

/// Remembers the last value, so that the window system hears only of changes.
bool Changes(std::optional<bool>& known, bool value) { return std::exchange(known, value) != value; }

// The whole text must be a number: 720p is refused because the parser stops at the p. Empty text
// and a number too large for int leave `side` at 0, which is below either minimum.
std::optional<int> ParseSide(std::string_view text, int least) {
    int side = 0;
    const char* end = std::from_chars(text.begin(), text.end(), side).ptr;
    return end == text.end() && side >= least && side <= kMaxSide ? std::optional{side} : std::nullopt;
}

}  // namespace

std::optional<WindowSize> WindowSize::Parse(std::string_view text) {
    // 1280x720 is split at the first x. In 1280x720x2 the second part is 720x2, which is refused,
    // and 200x720 fails because the width is below 320.
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const std::optional<int> width = ParseSide(text.substr(0, cross), kMinWidth);
    const std::optional<int> height = ParseSide(text.substr(cross + 1), kMinHeight);
    return width && height ? std::optional{WindowSize{*width, *height}} : std::nullopt;
}

struct Window::Native {
    explicit Native(bool offscreen) : driver(offscreen) {}

    Vec2 PixelSize() const {
        glm::ivec2 size;
        SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
        // At least 1 each way, so that neither side is ever 0 for those who divide by it.
        return glm::max(size, 1);
    }

    /// From fractions of the window, y down, to pixels, y up.
    Vec2 FromFraction(Vec2 fraction) const { return Vec2{fraction.x, 1 - fraction.y} * PixelSize(); }

    // Mouse positions come in window points, which may be larger than pixels. The half aims at the
    // middle of the point. In a window of 800x600 points with 1600x1200 pixels, the point 0, 0
    // becomes the pixel position 1, 1199.
    Vec2 FromPoints(int x, int y) const {
        glm::ivec2 size;
        SDL_GetWindowSize(window.get(), &size.x, &size.y);
        return FromFraction((Vec2{x, y} + 0.5f) / Vec2{glm::max(size, 1)});
    }

    /// The system's finger ids are arbitrary; ours are the smallest free number.
    void FeedFinger(const SDL_TouchFingerEvent& event, Input& input) {
        const Vec2 position = FromFraction({event.x, event.y});
        auto slot = std::ranges::find(fingers, std::optional{event.fingerId});
        // A new finger takes the first empty slot. If finger 0 is lifted while finger 1 stays
        // down, the next to land is 0 again.
        if (event.type == SDL_FINGERDOWN && slot == fingers.end()) {
            slot = std::ranges::find(fingers, std::optional<SDL_FingerID>{});
        }
        // Leaves out a finger beyond the tenth, and one whose slot was cleared when the focus was
        // lost; its later moves and its lifting are then ignored as well.
        if (slot == fingers.end()) return;

        const int finger = static_cast<int>(slot - fingers.begin());
        if (event.type == SDL_FINGERDOWN) {
            *slot = event.fingerId;
            input.BeginTouch(finger, position);
        } else if (event.type == SDL_FINGERMOTION) {
            input.MoveTouch(finger, position);
        } else {
            // Frees the number for the next finger.
            slot->reset();
            input.EndTouch(finger, position);
        }
    }

    void Feed(const SDL_Event& event, Input& input) {
        switch (event.type) {
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Both event types carry the state, so `FeedKey` tells a press from a release.
                FeedKey(input, KeyAt(event.key.keysym.scancode), event.key.state);
                break;
            case SDL_TEXTINPUT:
                input.TypeText(event.text.text);
                break;
            case SDL_MOUSEMOTION:
                input.MoveCursorTo(FromPoints(event.motion.x, event.motion.y));
                // The vertical movement is negated because SDL counts down the screen and the
                // engine up.
                input.MoveMouseBy({event.motion.xrel, -event.motion.yrel});
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // The cursor is moved first, so that the press or release counts at the place
                // where it happened.
                input.MoveCursorTo(FromPoints(event.button.x, event.button.y));
                FeedKey(input, KeyOfButton(event.button.button), event.button.state);
                break;
            case SDL_MOUSEWHEEL:
                input.TurnWheel(event.wheel.preciseY);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                FeedFinger(event.tfinger, input);
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    // The slots are cleared together with the input's own state, so that no finger
                    // stays taken if its lifting is not reported to this window.
                    fingers.fill(std::nullopt);
                    input.LoseFocus();
                }
                break;
            default:
                break;
        }
    }

    // Members are destroyed from last to first: the context goes before its window, and the window
    // before SDL's video is shut down. The driver must therefore stay in front.
    VideoDriver driver;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    // An empty slot is a free finger number, so at most ten touches are followed at once.
    std::array<std::optional<SDL_FingerID>, 10> fingers;
    // The values last passed on to SDL, empty until the first `Follow`.
    std::optional<bool> cursorLocked;
    std::optional<bool> cursorVisible;
    std::optional<bool> takingText;
    std::optional<bool> verticalSync;
    std::optional<bool> keptAwake;
};

Window::Window(const Options& options) : native(std::make_unique<Native>(options.offscreen)) {
    // SDL reads these attributes when it creates the window and the context, so they must all be
    // set before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    WindowSize size = options.size;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // Made as large as the screen from the start: with no window manager to grow it, SDL would draw for the whole
        // screen into a window of the windowed size.
        SDL_DisplayMode desktop{};
        // If the screen's size cannot be found out, the requested size stays.
        if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) size = {desktop.w, desktop.h};
    }
    native->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          size.width, size.height, flags));
    if (native->window) native->context.reset(SDL_GL_CreateContext(native->window.get()));
    // Without a window no context is tried, so this one test covers both failures.
    if (!native->context) {
        throw std::runtime_error(fmt::format("OpenGL ES 3.0 is not available here ({}).", SDL_GetError()));
    }
    if (!options.offscreen) SDL_SetWindowMinimumSize(native->window.get(), kMinWidth, kMinHeight);
}

Window::~Window() = default;

Vec2 Window::PixelSize() const { return native->PixelSize(); }

// Asks SDL each time, so there is no state here that could grow stale.
bool Window::IsMinimized() const { return (SDL_GetWindowFlags(native->window.get()) & SDL_WINDOW_MINIMIZED) != 0; }

bool Window::PumpEvents(Input& input) {
    bool open = true;
    SDL_Event event;
    // The queue is emptied even after a request to quit, so that the input gets all that happened
    // before this frame.
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) open = false;
        native->Feed(event, input);
    }
    return open;
}

void Window::Follow(const Input& input) {
    if (Changes(native->cursorLocked, input.CursorLocked())) {
        // In relative mode SDL holds the mouse and reports its movement without bounds, which
        // reaches the input through `MoveMouseBy`.
        SDL_SetRelativeMouseMode(input.CursorLocked() ? SDL_TRUE : SDL_FALSE);
    }
    if (Changes(native->cursorVisible, input.CursorVisible())) {
        SDL_ShowCursor(input.CursorVisible() ? SDL_ENABLE : SDL_DISABLE);
    }
    // Text events arrive only while text input is on, so `TypeText` depends on this switch.
    if (Changes(native->takingText, input.WantsText())) {
        (input.WantsText() ? SDL_StartTextInput : SDL_StopTextInput)();
    }
}

void Window::Follow(const Display& display) {
    // The swap interval belongs to the current context, which is the one that the constructor made
    // last. An interval of 1 waits for the screen's refresh, and 0 does not wait.
    if (Changes(native->verticalSync, display.VerticalSync())) SDL_GL_SetSwapInterval(display.VerticalSync() ? 1 : 0);
    if (Changes(native->keptAwake, display.KeepsAwake())) {
        (display.KeepsAwake() ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
    }
}

void Window::Present() { SDL_GL_SwapWindow(native->window.get()); }

bool ShowErrorBox(const std::string& title, const std::string& text) {
    // SDL can show the box before it is started, on whatever display it finds.
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

}  // namespace vorn

#if __has_feature(address_sanitizer)
// Keeps the graphics driver loaded to the end. Once unloaded, all that its globals held would be reported as leaked.
extern "C" int dlclose(void*) { return 0; }
#endif
