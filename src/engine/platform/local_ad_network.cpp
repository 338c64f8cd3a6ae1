/*
 * Plays a countdown screen as a rewarded video and reports the events that go with one.
 * ShowRewardedVideo sets up the screen, captures the input and connects Advance, which then counts
 * down and decides between a full and an early end. Finish undoes that setup and reports the
 * outcome. Initialize has to come first, or a request ends in an error.
 */
#include "engine/platform/local_ad_network.h"

#include "engine/input/input.h"
#include "engine/ui/builder.h"
#include "engine/ui/controls.h"

namespace vorn {
namespace {

constexpr Color kBackdrop{0.03f, 0.03f, 0.04f, 1};
constexpr Color kDim{0.17f, 0.17f, 0.19f, 1};
constexpr Color kGold{0.85f, 0.68f, 0.3f, 1};
constexpr Color kClear{0, 0, 0, 0};
constexpr float kRingRadius = 110;
constexpr float kRingThickness = 10;
constexpr float kCloseRadius = 32;
constexpr Placement kRing{.at = Vec2{0, 40}, .size = Vec2{2 * kRingRadius}};
constexpr Placement kCaption{.at = Vec2{0, -130}, .height = 60};
constexpr Placement kClose{.anchor = Anchor::At(1, 1), .at = Vec2{-24, -24}, .size = Vec2{2 * kCloseRadius}};

// The inside is clear and only the outline has colour. Track and countdown share one placement, so
// the gold ring lines up with the dim one.
Image& AddRing(SceneObject& parent, std::string name, Color color) {
    Image& ring = AddImage(parent, std::move(name), kRing, kClear, kRingRadius);
    ring.SetOutline(kRingThickness, color);
    ring.SetFillDirection(FillDirection::Clockwise);
    return ring;
}

}  // namespace

LocalAdNetwork::LocalAdNetwork(World& world) : world(world), input(world.Get<Input>()) {}

void LocalAdNetwork::Initialize() {
    initialized = true;
    OnInitialized.Raise(true, {});
}

// Runs for the first video only. Finish merely hides the screen, and later videos show it again
// with fresh values.
void LocalAdNetwork::Build() {
    screen = CreateModalScreen(world, "RewardedVideo", kBackdrop);
    AddRing(*screen, "Track", kDim);
    ring = AddRing(*screen, "Countdown", kGold);
    counter = AddLabel(ring->GetObject(), "", 96);
    AddLabel(AddElement(*screen, "Caption", kCaption), "Your reward is on its way", 30).SetTerm("rewarded_video_wait");

    SceneObject& close = AddImage(*screen, "Close", kClose, kDim, kCloseRadius).GetObject();
    AddLabel(close, "✕", 30);
    close.Add<Button>().OnClick.Add(this, &LocalAdNetwork::CloseEarly);
}

void LocalAdNetwork::ShowRewardedVideo(std::string_view placement) {
    // An error would tell the game to go on behind the video that is showing.
    if (IsShowing()) return;
    if (!initialized) {
        // Nothing has been shown or captured yet, so there is nothing to undo and no closing event
        // follows.
        Report(RewardedVideoEvent::Error, "advertising is not initialised");
        return;
    }
    world.Log().Info("Showing a rewarded video for {}", placement);
    if (!screen) Build();
    screen->SetActive(true);
    input.BeginCapture();
    secondsLeft = kVideoSeconds;
    opened = false;
    closeRequested = false;
    // Resets the ring and the number, which still hold the last values of an earlier video.
    ShowTimeLeft();
    playing = world.At(Phase::UiEvents).Connect(this, &LocalAdNetwork::Advance);
}

void LocalAdNetwork::Advance() {
    // True only on the first step after a start, so the opening is reported once, from the update
    // and not from within ShowRewardedVideo.
    if (!std::exchange(opened, true)) Report(RewardedVideoEvent::Opened);
    secondsLeft -= world.GetClock().Step(TimeBase::Unscaled);
    // Time is checked before a wish to close, so closing in the very step in which the countdown
    // runs out still earns the reward.
    if (secondsLeft <= 0) {
        Finish(true);
    } else if (closeRequested || std::ranges::count(input.Keystrokes(), Key::Escape, &Keystroke::key) > 0) {
        Finish(false);
    } else {
        ShowTimeLeft();
    }
}

void LocalAdNetwork::ShowTimeLeft() {
    // The ring goes from empty to full: with a quarter of the time left it is 1 - 0.25 = 0.75
    // filled.
    ring->SetFillAmount(1 - secondsLeft / kVideoSeconds);
    // Rounds up, so 4.2 seconds show as 5 and the last fraction of a second as 1; 0 does not
    // appear while the video runs.
    counter->SetText(std::to_string(static_cast<int>(std::ceil(secondsLeft))));
}

void LocalAdNetwork::Finish(bool rewarded) {
    // The update, the screen and the capture are all ended before the first report, so handlers
    // run with the input already given back.
    playing.Disconnect();
    screen->SetActive(false);
    input.EndCapture();
    if (rewarded) Report(RewardedVideoEvent::Reward);
    Report(RewardedVideoEvent::Closed);
}

void LocalAdNetwork::Report(RewardedVideoEvent event, std::string_view error) {
    world.Guard([&] { OnRewardedVideo.Raise(event, error); }, this);
}

}  // namespace vorn
