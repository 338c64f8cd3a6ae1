/*
 * Pushes SDL events through an offscreen Window and checks what Input makes of them, then checks
 * FramePacer with made-up times instead of a running clock.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/platform/frame_pacer.h"
#include "support/test_world.h"

namespace vorn {
namespace {

using namespace std::chrono_literals;

TEST(Window, FeedsTheInputAndReportsBeingClosed) {
    Window window{{.size = {400, 300}, .offscreen = true}};
    TestWorld world;
    Input& input = world.Get<Input>();
    const auto send = [&](SDL_Event event) {
        SDL_PushEvent(&event);
        const bool open = window.PumpEvents(input);
        // Input is looked at only after the world has run a frame on the pumped event.
        world.Frames();
        return open;
    };

    EXPECT_TRUE(send({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.scancode = SDL_SCANCODE_W}}}));
    EXPECT_TRUE(input.IsHeld(Key::W));
    send({.motion = {.type = SDL_MOUSEMOTION, .x = 100, .y = 50, .xrel = 10, .yrel = 10}});
    // SDL counts y from the top and Input from the bottom: 300 - 50 = 250.
    EXPECT_THAT((Vec3{input.CursorPosition(), 0}), IsNear({100, 250, 0}, 1));
    EXPECT_GT(input.MouseAxes().x, 0);
    EXPECT_LT(input.MouseAxes().y, 0);
    send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 977, .x = 0.5f, .y = 0.25f}});
    ASSERT_EQ(input.PointerChanges().size(), 1);
    EXPECT_EQ(input.PointerChanges()[0].pointer, 0);
    // SDL gives fingers as fractions of the window: 0.5 * 400 = 200, and (1 - 0.25) * 300 = 225
    // from the bottom.
    EXPECT_EQ(input.PointerChanges()[0].position, (Vec2{200, 225}));
    send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    // No key-up was sent; losing the focus lets go of the key.
    EXPECT_FALSE(input.IsHeld(Key::W));
    EXPECT_FALSE(send({.type = SDL_QUIT}));
}

TEST(FramePacer, KeepsTheRateDespiteOversleepingAndDoesNotMakeUpForALateFrame) {
    const FramePacer::Time start;
    FramePacer pacer{start};
    EXPECT_EQ(pacer.NextFrame(start + 5ms, 50), start + 20ms);
    // At 50 frames a second the steps are 20 ms. Being 9 ms late does not shift them: the next is
    // 40, not 49.
    EXPECT_EQ(pacer.NextFrame(start + 29ms, 50), start + 40ms);
    // After a long delay the frame is due at once, and the steps count from there: 500 + 40 = 540
    // at a rate of 25. A rate of 0 means no wait.
    EXPECT_EQ(pacer.NextFrame(start + 500ms, 50), start + 500ms);
    EXPECT_EQ(pacer.NextFrame(start + 501ms, 25), start + 540ms);
    EXPECT_EQ(pacer.NextFrame(start + 541ms, 0), start + 541ms);
}

}  // namespace
}  // namespace vorn
