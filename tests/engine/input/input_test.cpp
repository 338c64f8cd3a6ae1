/*
 * Sends key, mouse, touch and text events to the input and checks what it reports. Events wait
 * until the world's next frame, which turns them into the state that the queries read, so each
 * test sends first, runs a frame and then asks.
 */
#include "engine/input/input.h"

#include "support/test_world.h"

namespace vorn {
namespace {

using Kind = PointerChange::Kind;
using testing::ElementsAre;
using testing::IsEmpty;

class InputTest : public testing::Test {
protected:
    std::vector<Kind> NextPointerChanges() {
        // Runs the frame itself, so callers must not run one in between, or the changes they are
        // after would be gone.
        world.Frames();
        std::vector<Kind> kinds;
        for (const PointerChange& change : input.PointerChanges()) kinds.push_back(change.kind);
        return kinds;
    }

    TestWorld world;
    Input& input = world.Get<Input>();
};

TEST_F(InputTest, APressShowsForOneFrameAndARepeatNotAtAll) {
    input.PressKey(Key::W);
    input.MoveMouseBy({60, -30});
    EXPECT_FALSE(input.IsHeld(Key::W));
    world.Frames();
    EXPECT_TRUE(input.WentDown(Key::W));
    // One unit stands for 30 of movement, so 60 and -30 give 2 and -1; without new movement the
    // next frame is back at 0.
    EXPECT_EQ(input.MouseAxes(), Vec2(2, -1));

    input.PressKey(Key::W);
    world.Frames();
    EXPECT_TRUE(input.IsHeld(Key::W));
    EXPECT_FALSE(input.WentDown(Key::W));
    EXPECT_EQ(input.MouseAxes(), Vec2(0));
}

TEST_F(InputTest, ATapBetweenTwoFramesIsNotLost) {
    input.PressKey(Key::E);
    input.ReleaseKey(Key::E);
    world.Frames();
    EXPECT_TRUE(input.WentDown(Key::E));
    EXPECT_TRUE(input.WentUp(Key::E));
    EXPECT_FALSE(input.IsHeld(Key::E));
}

TEST_F(InputTest, LosingFocusReleasesKeysAndCancelsPointers) {
    input.PressKey(Key::W);
    input.BeginTouch(0, {5, 5});
    world.Frames();
    input.LoseFocus();
    // The touch was already cancelled with the focus, so its late end must not add an Up.
    input.EndTouch(0, {5, 5});
    EXPECT_THAT(NextPointerChanges(), ElementsAre(Kind::Cancel, Kind::Cancel));
    EXPECT_FALSE(input.IsHeld(Key::W));
    EXPECT_TRUE(input.WentUp(Key::W));
}

TEST_F(InputTest, ALockedCursorPointsAtNothingUntilACaptureFreesIt) {
    input.SetCursorLocked(true);
    input.SetCursorVisible(false);
    world.Frames();
    input.PressKey(Key::MouseLeft);
    input.ReleaseKey(Key::MouseLeft);
    EXPECT_THAT(NextPointerChanges(), IsEmpty());
    EXPECT_TRUE(input.WentDown(Key::MouseLeft));

    // A capture frees and shows the cursor only for its own time; the lock and the hiding set
    // above are kept and hold again once it ends.
    input.BeginCapture();
    input.PressKey(Key::MouseLeft);
    EXPECT_THAT(NextPointerChanges(), ElementsAre(Kind::Down));
    EXPECT_TRUE(input.CursorVisible());
    input.EndCapture();
    EXPECT_TRUE(input.CursorLocked());
    EXPECT_FALSE(input.CursorVisible());
}

TEST_F(InputTest, TextEntrySwallowsKeysIncludingTheOneThatEndsIt) {
    input.BeginTextEntry();
    input.TypeText("é");
    input.PressKey(Key::Escape);
    world.Frames();
    ASSERT_EQ(input.Keystrokes().size(), 2U);
    EXPECT_EQ(input.Keystrokes()[0].text, "é");
    // The entry ends in the frame that brought Escape, and even so the key must not count as
    // pressed, or closing a text field would also trigger whatever Escape does elsewhere.
    input.EndTextEntry();
    EXPECT_FALSE(input.WentDown(Key::Escape));

    input.PressKey(Key::W);
    world.Frames();
    EXPECT_TRUE(input.WentDown(Key::W));
    EXPECT_THAT(input.Keystrokes(), IsEmpty());
}

TEST(Keys, GoByTheirNames) {
    EXPECT_EQ(EnumFromName<Key>("Digit1"), Key::Digit1);
    EXPECT_EQ(EnumName(Key::MouseMiddle), "MouseMiddle");
}

}  // namespace
}  // namespace vorn
