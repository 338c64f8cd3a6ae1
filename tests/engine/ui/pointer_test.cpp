/*
 * Sends touches, clicks and wheel turns at elements and checks which of them react. A press goes
 * to the topmost element that catches pointers and stays with it until release, ending as a click
 * or, after enough movement, as a drag. Pad records its events in order, and the other controls
 * are watched through their signals and state. Several input calls may precede one frame, and none
 * of them may be lost.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_fixture.h"

namespace vorn {
namespace {

using testing::ElementsAre;

/// Notes the pointer events that it gets.
class Pad final : public Component, public IPressHandler, public IDragHandler {
public:
    void OnPointerDown(const PointerEvent&) override { seen += "down "; }
    void OnPointerUp(const PointerEvent&) override { seen += "up "; }
    void OnPointerClick(const PointerEvent&) override { seen += "click "; }
    void OnDragBegin(const PointerEvent&) override { seen += "begin "; }
    // Leaves seen alone, so the recorded sequence does not depend on how many moves a drag takes.
    void OnDrag(const PointerEvent& event) override { moved += event.delta; }
    void OnDragEnd(const PointerEvent&) override { seen += "end "; }

    std::string seen;
    Vec2 moved;
};

class Pointers : public UiFixture {
protected:
    Pointers() { world.Types().Add<Pad>(); }

    void CountClicksOf(std::string_view name) {
        world.On<Button>(name).OnClick.Connect(nullptr, [this] { ++clicks; }).Keep();
    }

    int clicks = 0;
};

TEST_F(Pointers, AButtonClicksWhenReleasedOnItAndTheProbeForetellsIt) {
    Show(R"(
  - {name: Play, components: [Button: {size: 100}], children: [{name: Face, components: [Image]}]}
  - {name: Caption, components: [Label: {text: Play}]}
  - {name: Cover, active: false, components: [Image, CanvasGroup: {opacity: 0}]})");
    CountClicksOf("Play");
    // Ties the probe to the truth: its forecast must match what the tap then does, click or no
    // click.
    const auto tapWorks = [this] {
        const bool foretold = Probe("Play").tappable;
        clicks = 0;
        Tap("Play");
        EXPECT_EQ(foretold, clicks == 1);
        return clicks == 1;
    };
    // Pressed on the button, which spans 590 to 690, and released beside it.
    Swipe({640, 360}, {900, 360});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(tapWorks());

    world.Object("Cover").SetActive(true);
    // Invisible at opacity 0, the cover still catches the tap until its group is told not to.
    EXPECT_FALSE(tapWorks());
    EXPECT_FALSE(Probe("Cover").visible);
    world.On<CanvasGroup>("Cover").SetCatchesPointers(false);
    EXPECT_TRUE(tapWorks());

    world.On<CanvasGroup>("Screen").SetInteractable(false);
    EXPECT_FALSE(tapWorks());
    world.On<CanvasGroup>("Screen").SetInteractable(true);
    world.On<Button>("Play").SetInteractable(false);
    EXPECT_FALSE(tapWorks());
}

TEST_F(Pointers, TheHigherCanvasWinsAndASharedNameFindsWhatCanBeTapped) {
    world.Spawn(R"(
- {name: Under, components: [Canvas: {order: 1}], children: [{name: Ok, components: [Button]}]}
- name: Popup
  components: [Canvas: {order: 5}, CanvasGroup]
  children: [{name: Ok, components: [Button: {onClick: {target: Popup, method: SetOpacity, argument: 0.5}}]}]
- {name: Later, components: [Canvas: {order: 2}, Image]})");
    // Both canvases hold an Ok. Order decides and not spawning, so 5 beats the 2 of Later, and the
    // bare name resolves to the one that can be tapped.
    EXPECT_EQ(FindElement(world, "Ok")->Path(), "Popup/Ok");
    EXPECT_FALSE(Probe("Under/Ok").tappable);
    // A button without a size fills its canvas, so even the corner hits it.
    input.MoveCursorTo({5, 5});
    Hit(Key::MouseLeft);
    EXPECT_EQ(world.On<CanvasGroup>("Popup").Opacity(), 0.5f);
}

TEST_F(Pointers, TwoFingersDragAtOnceAndEachStaysWithItsElement) {
    Show(R"(
  - {name: Stick, components: [RectTransform: {anchor: [0, 0, 0.5, 1]}, Pad]}
  - {name: Look, components: [RectTransform: {anchor: [0.5, 0, 1, 1]}, Pad, CanvasGroup]})");
    const Pad& stick = world.On<Pad>("Stick");
    const Pad& look = world.On<Pad>("Look");
    input.BeginTouch(0, {100, 100});
    input.BeginTouch(1, {1000, 100});
    // Crosses into Look's half, which begins at 640, and must still belong to Stick.
    input.MoveTouch(0, {900, 100});
    input.MoveTouch(1, {1000, 130});
    input.EndTouch(0, {900, 110});
    world.Frames();
    // The 10 comes from the position of the release, which counts as movement too.
    EXPECT_EQ(stick.moved, Vec2(800, 10));
    EXPECT_EQ(stick.seen, "down begin up end ");

    // Look stops catching in mid-drag, so its drag is ended and the later move to 300 is not
    // added.
    world.On<CanvasGroup>("Look").SetCatchesPointers(false);
    input.MoveTouch(1, {1000, 300});
    world.Frames();
    EXPECT_EQ(look.moved, Vec2(0, 30));
    EXPECT_EQ(look.seen, "down begin up end ");
}

TEST_F(Pointers, APressSurvivesItsElementAndALostFocusClicksNothing) {
    Show("  - {name: Pad, components: [Pad]}");
    input.BeginTouch(0, {100, 100});
    // The press is still delivered, but the release forced by a lost focus must not click.
    input.LoseFocus();
    world.Frames();
    EXPECT_EQ(world.On<Pad>("Pad").seen, "down up ");

    input.BeginTouch(0, {100, 100});
    // The pressed element is gone before the release; getting through the frames is the whole
    // check.
    world.Object("Pad").Destroy();
    world.Frames();
    input.EndTouch(0, {200, 200});
    world.Frames();
}

TEST_F(Pointers, DraggingAListScrollsItInPlaceOfClickingAndGlidesOnInAPause) {
    Show(R"(
  - name: View
    components: [ScrollView: {size: [300, 200]}]
    children: [{name: Entry, components: [Button: {height: 5000}]}])");
    CountClicksOf("Entry");
    auto& view = world.On<ScrollView>("View");
    world.GetClock().SetTimeScale(0);
    // 4 pixels are too few for a drag, so this is the one click. The tap below hits the part of
    // the entry that is clipped away under the view, which starts at 260.
    Swipe({640, 360}, {640, 364});
    Tap({640, 100});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(view.Offset(), 0);

    // 30 pixels make a drag, which takes the click from the button. The glide then goes far beyond
    // them although game time stands still.
    Swipe({640, 360}, {640, 390});
    world.Run(3);
    EXPECT_EQ(clicks, 1);
    const float rest = view.Offset();
    EXPECT_GT(rest, 200);

    input.MoveCursorTo({640, 360});
    input.TurnWheel(1);
    world.Run(1);
    EXPECT_NEAR(view.Offset(), rest - 70, 0.01f);
}

TEST_F(Pointers, SlidersAndTogglesNotifyOnlyOfChanges) {
    Show(R"(
  - name: Volume
    components: [Slider: {anchor: BottomLeft, size: [200, 40], min: 1, max: 5, fill: Bar, handle: Knob}]
    children: [{name: Bar, components: [Image]}, {name: Knob, components: [Image: {size: 20}]}]
  - {name: Box, components: [Toggle: {size: 40, mark: Tick}], children: [{name: Tick}]})");
    std::vector<float> values;
    auto& slider = world.On<Slider>("Volume");
    slider.OnValueChanged.Connect(nullptr, [&](float value) { values.push_back(value); }).Keep();
    slider.SetValue(-3);
    Swipe({100, 20}, {900, 500});
    slider.SetValue(7);
    slider.SetValue(2);
    // -3 is held to 1, the value it already has, and 7 to 5, so neither notifies. The press at 100
    // of 200 gives 1 + 0.5 * 4 = 3, and the drag past the end 5.
    EXPECT_THAT(values, ElementsAre(3, 5, 2));
    EXPECT_EQ(world.On<Image>("Bar").FillAmount(), 0.25f);
    // (2 - 1) / (5 - 1) = 0.25 of 200 puts the knob's centre at 50.
    EXPECT_THAT(Box("Knob"), ElementsAre(40, 10, 60, 30));

    std::vector<bool> states;
    auto& toggle = world.On<Toggle>("Box");
    toggle.OnValueChanged.Connect(nullptr, [&](bool on) { states.push_back(on); }).Keep();
    EXPECT_FALSE(Probe("Tick").visible);
    Tap("Box");
    // Already on after the tap, so this adds no notification.
    toggle.SetOn(true);
    EXPECT_TRUE(Probe("Tick").visible);
    Tap("Box");
    EXPECT_THAT(states, ElementsAre(true, false));
}

}  // namespace
}  // namespace vorn
