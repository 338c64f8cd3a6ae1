/*
 * Plays out what takes input away from the game: a text field, the device keyboard and a rewarded
 * video. The tests end them by Enter, Escape, a tap, a lost focus, destruction or a countdown, and
 * check that input is given back and that reports come in the right order and number.
 */
#include "engine/platform/local_ad_network.h"
#include "engine/ui/device_keyboard.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_fixture.h"

namespace vorn {
namespace {

using testing::ElementsAre;
using enum RewardedVideoEvent;

using TextEntry = UiFixture;

TEST_F(TextEntry, AFieldEditsWholeCharactersAndReportsOnlyAtTheEnd) {
    Show("  - {name: Name, components: [InputField: {size: [300, 40], maxLength: 6}, Label]}");
    std::vector<std::string> reported;
    auto& field = world.On<InputField>("Name");
    field.OnEndEdit.Connect(nullptr, [&](const std::string& text) { reported.push_back(text); }).Keep();

    Tap("Name");
    // No frame runs before the arrow key, so the text must be taken ahead of a key from the same
    // frame. The newline is dropped.
    input.TypeText("añ\no");
    Hit(Key::Left);
    Hit(Key::Backspace);
    // With a and o left, 6 - 2 = 4 characters fit, counted as characters and not as bytes, so xyz
    // is cut off.
    input.TypeText("<b>éxyz");
    Hit(Key::Enter);
    EXPECT_EQ(Probe("Name").text, "a<b>éo");

    Tap("Name");
    Hit(Key::Backspace);
    // Escape restores the text but still ends the edit, so the old text is reported a second time.
    Hit(Key::Escape);
    Tap("Name");
    Hit(Key::Home);
    Hit(Key::Delete);
    Tap({5, 5});
    EXPECT_THAT(reported, ElementsAre("a<b>éo", "a<b>éo", "<b>éo"));

    Tap("Name");
    field.GetObject().Destroy();
    world.Frames();
    EXPECT_FALSE(input.Captured());
}

TEST_F(TextEntry, TheDeviceKeyboardSwallowsKeysUntilItCloses) {
    auto& keyboard = world.Get<DeviceKeyboard>();
    input.SetCursorLocked(true);
    keyboard.Open();
    input.TypeText("w");
    Hit(Key::W);
    EXPECT_FALSE(input.WentDown(Key::W));
    EXPECT_FALSE(input.CursorLocked());
    EXPECT_TRUE(Probe("DeviceKeyboard/Done").tappable);
    Tap("DeviceKeyboard/Done");
    EXPECT_FALSE(keyboard.IsVisible());
    EXPECT_FALSE(Probe("DeviceKeyboard").visible);
    EXPECT_EQ(keyboard.Text(), "w");
    EXPECT_TRUE(input.CursorLocked());

    keyboard.Open();
    // The text outlives closing, as read above, and is cleared only by the next opening.
    EXPECT_EQ(keyboard.Text(), "");
    input.LoseFocus();
    world.Frames();
    EXPECT_FALSE(keyboard.IsVisible());
}

class RewardedVideo : public UiFixture {
protected:
    RewardedVideo() {
        ads.OnRewardedVideo.Connect(nullptr, [this](RewardedVideoEvent event, auto) { events.push_back(event); })
            .Keep();
        // Game time stands still, so the countdown cannot depend on it.
        world.GetClock().SetTimeScale(0);
    }

    LocalAdNetwork& ads = world.Get<LocalAdNetwork>();
    std::vector<RewardedVideoEvent> events;
};

TEST_F(RewardedVideo, CoversTheGameAndRewardsAfterItsCountdown) {
    Show("  - {name: Play, components: [Button]}");
    ads.Initialize();
    ads.ShowRewardedVideo("Traps");
    world.Run(2.5);
    // A request during a video is ignored and adds no event.
    ads.ShowRewardedVideo("Traps");
    EXPECT_FALSE(ads.IsRewardedVideoReady());
    EXPECT_FALSE(Probe("Play").tappable);
    EXPECT_EQ(Probe("Countdown").text, "3");
    EXPECT_THAT(events, ElementsAre(Opened));

    world.Run(2.6);
    EXPECT_THAT(events, ElementsAre(Opened, Reward, Closed));
    EXPECT_TRUE(ads.IsRewardedVideoReady());
    EXPECT_TRUE(Probe("Play").tappable);
    EXPECT_FALSE(input.Captured());
}

TEST_F(RewardedVideo, GivesNothingWhenItFailsOrIsClosedEarly) {
    // Comes before Initialize and so gives Error.
    ads.ShowRewardedVideo("Traps");
    ads.Initialize();
    ads.ShowRewardedVideo("Traps");
    Tap("RewardedVideo/Close");
    ads.ShowRewardedVideo("Traps");
    Hit(Key::Escape);
    EXPECT_FALSE(input.WentDown(Key::Escape));
    // Runs past the full countdown to show that a closed video brings no late reward.
    world.Run(6);
    EXPECT_THAT(events, ElementsAre(Error, Opened, Closed, Opened, Closed));
}

}  // namespace
}  // namespace vorn
