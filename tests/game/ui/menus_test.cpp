/*
 * Drives the menus, the pause panel and single widgets in a stepped world: a test taps elements by
 * name, lets the clock run, then reads what shows, what the settings answer and what the
 * preferences hold. The menu tests share a fixture that resolves the services from the world's
 * container, while the widget tests spawn small canvases of their own from YAML. Stored values are
 * written before the screen or widget under test appears. Showing and hiding are tasks, which a
 * test either finishes or gives time to before it checks their result.
 */
#include "game/ui/interfaces/menus.h"

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/localization/localization.h"
#include "engine/platform/display.h"
#include "engine/platform/preferences.h"
#include "engine/render/graphics.h"
#include "engine/ui/element_probe.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "game/core/interfaces/canvas_root.h"
#include "game/core/interfaces/run.h"
#include "game/core/interfaces/settings.h"
#include "game/hints/interfaces/hints_screen.h"
#include "game/services/interfaces/audio.h"
#include "game/support/game_world.h"
#include "game/support/screens.h"
#include "game/ui/interfaces/game_screens.h"
#include "game/ui/ui_extensions.h"
#include "game/ui/widgets/widgets.h"

namespace vorn {
namespace {

// The references below are bound to services of the base class's `world`, which is built before
// them and outlives them.
class Menus : public GameTest {
protected:
    float PadSize() { return world.On<RectTransform>("Joystick").Size().x; }
    // The search result is dereferenced unchecked, so the element has to exist.
    float XOf(std::string_view element) { return ElementProbe::Of(*FindElement(world, element)).rect.Center().x; }

    /// A line of a list that lies beyond what the list shows.
    static bool ScrolledAway(const Label& label, const Rect& rect) {
        // Starts at the parent and stops at the nearest scroll view above the label; scroll views
        // further out are not asked. A label with none above it is never skipped.
        for (const SceneObject* above = label.GetObject().Parent(); above; above = above->Parent()) {
            if (!above->Find<ScrollView>()) continue;
            // The cast is there because `RectTransform::Of` takes a mutable object; the rectangle
            // is only read.
            const Rect window = RectTransform::Of(const_cast<SceneObject&>(*above)).ScreenRect();
            // Both corners must lie inside, so a label that is cut by the edge counts as scrolled
            // away too: in a window from 0 to 200, one from 190 to 210 is left out.
            return !(window.Contains(rect.min) && window.Contains(rect.max));
        }
        return false;
    }

    /// Every text that shows has a translation, fits its rectangle and lies on the screen.
    void ExpectTextsToFit(std::string_view screen) {
        // Gives the screen 96 frames of a sixtieth of a second to settle, since rectangles
        // measured in the middle of a transition would mean nothing.
        world.Run(1.6);
        // Allows one unit of slack on each side for rounding: a screen of 1024 by 768 accepts
        // corners from -1 to 1025 and from -1 to 769.
        const Rect all{{-1, -1}, world.Get<Graphics>().ScreenSize() + 1.0f};
        const auto labels = world.Object(screen).FindAllInChildren<Label>();
        // Without this check a screen that is hidden or has no labels would pass, because the loop
        // would find nothing to complain about.
        EXPECT_TRUE(IsShown(world, screen) && !labels.empty()) << screen;
        for (const Ref<Label>& label : labels) {
            const Rect rect = label->GetRectTransform().ScreenRect();
            if (ScrolledAway(*label, rect)) continue;
            EXPECT_FALSE(label->Text().empty() || label->Overflows()) << label->DebugName();
            EXPECT_TRUE(all.Contains(rect.min) && all.Contains(rect.max)) << label->DebugName();
        }
    }

    IMainMenu& menu = world.Resolve<IMainMenu>();
    IPauseController& pause = world.Resolve<IPauseController>();
    ISettings& settings = world.Resolve<ISettings>();
    Preferences& store = world.Get<Preferences>();
};

TEST_F(Menus, OnlyTheFirstShowingWaitsForTheIntro) {
    const Task<> first = menu.Show(0.5f, {});
    // The task is left unfinished on purpose: after these two seconds the epigraph must still hold
    // back the play button.
    world.Run(2);
    EXPECT_TRUE(IsShown(world, "Epigraph") && !IsShown(world, "PlayButton"));
    world.Finish(first, 1.6);
    EXPECT_THAT(TextOf(world, "Version"), testing::MatchesRegex("v[0-9.]+"));
    world.Finish(menu.Hide({}));
    // The second showing has to end within 0.6 seconds, less than the two seconds for which the
    // first still showed its epigraph. `Finish` throws when the task takes longer.
    world.Finish(menu.Show(0.5f, {}), 0.6);
    EXPECT_FALSE(IsShown(world, "Epigraph"));
}

TEST_F(Menus, ThePlayMenuHandsItsChoicesToTheRun) {
    // Stored before the menu shows, so the difficulty checked below comes from the preferences and
    // not from a tap.
    store.SetInt("Difficulty", 3);
    world.Finish(menu.Show(0.5f, {}));
    const Task<> started = menu.StartGame({});
    Tap(world, "PlayButton");
    Tap(world, "PlayBackButton");
    EXPECT_EQ(settings.DifficultyMode(), DifficultyMode::Hard);
    EXPECT_EQ(TextOf(world, "Rule3"), "Be caught once, and it is over.");

    // The order matters: the play menu has to be open before its options can be tapped.
    for (const char* element : {"PlayButton", "DifficultyGhost", "DarkerOption", "PlayQualitySaver"})
        Tap(world, element);
    // Choosing options must not start the run; only the start button below completes the task. The
    // third rule, read under Hard above, is hidden once Ghost is chosen.
    EXPECT_FALSE(started.IsDone() || IsShown(world, "Rule3"));
    Tap(world, "StartWithTrapsButton");
    EXPECT_TRUE(started.Succeeded());
    EXPECT_EQ(settings.StartTraps(), 5);
    EXPECT_TRUE(settings.Darker() && store.GetInt("Darker") == 1);
    // Ghost is stored as 0, so the fallback of -1 tells a stored choice from a missing key.
    EXPECT_EQ(store.GetInt("Difficulty", -1), 0);
    // Follows from the tap on `PlayQualitySaver`, which has to reach the display and not just the
    // settings.
    EXPECT_EQ(world.Get<Display>().TargetFrameRate(), 30);
    world.Run(0.5);
    EXPECT_FALSE(IsShown(world, "MainMenu") || IsShown(world, "PlayMenu"));
}

TEST_F(Menus, SettingsTakeEffectAndAreStored) {
    // Taken before any setting changes, as the measure for the check after the music slider moves.
    const float padSize = PadSize();
    menu.Show(0.5f, {});
    Tap(world, "SettingsButton");
    Tap(world, "SettingsMusic", 0.25f);
    // Nothing has stored a joystick size yet, so applying another setting must leave the pad as it
    // was.
    EXPECT_EQ(PadSize(), padSize) << "a missing key resized the pad";
    // The tap lands at a quarter of the slider's width; the tolerance allows for the handle and
    // for whole pixels. The stored value below must equal the setting exactly.
    EXPECT_NEAR(settings.Music(), 0.25f, 0.03f);
    EXPECT_EQ(store.GetFloat("Music"), settings.Music());
    Tap(world, "SettingsJoystick", 0.25f);
    // The width follows the stored factor, whatever the slider made of the tap: a stored 0.25
    // would give a pad 100 wide.
    EXPECT_FLOAT_EQ(PadSize(), 400 * store.GetFloat("JoystickSize"));

    // A path through nested screens: each button is on the screen that the tap before it left
    // open, so the entries cannot be reordered freely.
    for (const char* element : {"LanguagesButton", "LanguageSpanish", "LanguagesBackButton", "CreditsButton",
                                "CreditsBackButton", "SettingsBackButton"}) {
        Tap(world, element);
    }
    world.Run(1);
    EXPECT_EQ(store.GetInt("Language"), 1);
    EXPECT_TRUE(IsTappable(world, "PlayButton"));
    // The main menu was built before the language changed, so its text has to be replaced while it
    // exists.
    EXPECT_EQ(TextOf(world, "PlayButton"), "Jugar");
}

TEST_F(Menus, StoredValuesThatNoOptionHasAreLeftOut) {
    // No option has the value 7 for any of the three keys, and the taps below open the screens
    // that offer them.
    for (const char* key : {"Quality", "Language", "Difficulty"}) store.SetInt(key, 7);
    menu.Show(0.5f, {});
    for (const char* element : {"SettingsButton", "LanguagesButton", "LanguagesBackButton", "QualityHigh",
                                "SettingsBackButton", "PlayButton", "StartButton"}) {
        Tap(world, element);
    }
    // One line for each key; a value that is reported twice fails the test as well as one that is
    // passed over.
    EXPECT_EQ(world.Logged("has the value 7"), 3);
    EXPECT_EQ(settings.GraphicsQuality(), 1);
    // No difficulty was tapped, so this is what remains when the stored 7 is not taken.
    EXPECT_EQ(settings.DifficultyMode(), DifficultyMode::Ghost);
}

TEST_F(Menus, ThePausePanelWorksWhileTimeStandsStill) {
    // Matches `QualityHigh`, where the marker is expected when the panel opens.
    store.SetInt("Quality", 1);
    settings.SetIsPlaying(true);
    settings.SetCurrentGameLifes(2);
    // Started before the pause, so that the test can see the sound held and later let go.
    world.Resolve<IAudioProvider>().PlaySound("Switch");
    int continued = 0;
    const Connection listening = pause.OnContinueGame.Connect(nullptr, [&] { ++continued; });

    const Task<bool> first = pause.PauseGame(true, {});
    Tap(world, "PauseJoystick", 0.75f);
    // The pad's base width is 320 here, against 400 in the settings test: a stored 0.75 would give
    // 240.
    EXPECT_FLOAT_EQ(PadSize(), 320 * store.GetFloat("JoystickSize"));
    // Two lives light the second alarm but not the third; the second pause below, with no lives
    // left, lights the third.
    EXPECT_TRUE(IsShown(world, "Alarm2/Bell") && !IsShown(world, "Alarm3/Bell"));
    EXPECT_NEAR(XOf("PauseQuality/Marker"), XOf("PauseQuality/QualityHigh"), 1);
    Tap(world, "QualitySaver");
    Tap(world, "PauseTransparency", 0.9f);
    // `Run` counts wall time, which goes on during the pause. The marker has to arrive within it
    // although the game's time stands still.
    world.Run(3);
    EXPECT_NEAR(XOf("PauseQuality/Marker"), XOf("PauseQuality/QualitySaver"), 1);
    EXPECT_GT(settings.Transparency(), 0.7f);
    // Still playing after three seconds of pause, yet over three seconds after the game continues:
    // the sound was held, not stopped or left to run out.
    EXPECT_TRUE(world.Get<Audio>().IsPlaying("Switch"));
    Tap(world, "ContinueButton");
    // The task answers true for continuing and false for leaving, as the second pause shows.
    EXPECT_TRUE(world.Finish(first));
    world.Run(3);
    EXPECT_FALSE(world.Get<Audio>().IsPlaying("Switch"));

    settings.SetCurrentGameLifes(0);
    const Task<bool> second = pause.PauseGame(true, {});
    EXPECT_TRUE(world.Object("Alarm3/Bell").IsActive());
    Tap(world, "ExitButton");
    EXPECT_FALSE(world.Finish(second));
    // Leaving through the exit button must not raise the event, so the count stays at the one from
    // the first pause.
    EXPECT_EQ(continued, 1);
    // Leaving also has to give the clock its normal speed back, or whatever comes next would stand
    // still.
    EXPECT_EQ(world.GetClock().TimeScale(), 1);
}

TEST_F(Menus, EveryScreenFitsEveryShapeInBothLanguages) {
    // A narrow and a wide shape, with sides of about 1.33 and 2.33 to 1, since a layout that fits
    // one may overflow in the other.
    for (const Vec2& size : {Vec2{1024, 768}, Vec2{2520, 1080}}) {
        for (const int language : {0, 1}) {
            world.Get<Graphics>().SetScreenSize(size);
            // The stored language and the active one are set together, so that a menu that reads
            // the preferences does not switch back.
            store.SetInt("Language", language);
            world.Get<Localization>().SetLanguage(Localization::kLanguages[language]);
            world.Finish(menu.Show(0.5f, {}));
            // Pairs of a button to tap and the screen that must fit afterwards. The path ends at
            // the main menu, from where the next pass can start again.
            for (const auto& [button, screen] : {std::pair{"SettingsButton", "SettingsScreen"},
                                                 {"LanguagesButton", "LanguagesScreen"},
                                                 {"LanguagesBackButton", "SettingsScreen"},
                                                 {"CreditsButton", "CreditsScreen"},
                                                 {"CreditsBackButton", "SettingsScreen"},
                                                 {"SettingsBackButton", "TitleHeader"},
                                                 {"PlayButton", "PlayMenu"},
                                                 {"DifficultyHard", "PlayMenu"},
                                                 {"PlayBackButton", "MainMenu"}}) {
                Tap(world, button);
                ExpectTextsToFit(screen);
            }
            pause.PauseGame(true, {});
            ExpectTextsToFit("PauseScreen");
            Tap(world, "ContinueButton");
            const auto gameOver = world.Resolve<ICanvasRoot>().GameOverView();
            gameOver->ShowGameOver("gameover_ui_text_subtitle2", {});
            ExpectTextsToFit("GameOverScreen");
            world.Finish(gameOver->Hide({}));

            world.Resolve<IHintsService>().OpenHintsView({});
            ExpectTextsToFit("HintsScreen");
            // The popup opens while the hints are still open, so it is closed first.
            world.Resolve<ICanvasRoot>().PopupView()->ShowAcceptCancelPopUp(
                {"hints_cheat_blocked", "hints_radar_blocked"}, "popup_ui_button_accept", "popup_ui_button_cancel", {});
            ExpectTextsToFit("Popup");
            Tap(world, "PopupCancel");
            Tap(world, "CloseHintsButton");

            auto& diary = world.First<IDiaryUIView>();
            world.Finish(diary.Show({}));
            diary.UpdateContent({"The tide keeps its own hours."}, {"diary_recipe", "2 of oil"});
            ExpectTextsToFit("Diary");
            Tap(world, "CloseDiaryButton");
        }
    }
}

using Widgets = GameTest;

TEST_F(Widgets, ToggleOptionsExcludeEachOtherAndRunTheirResponses) {
    world.Get<Preferences>().SetInt("Side", 1);
    // Only Port has responses, and both act on Flag, so Flag's state and position tell whether
    // they ran.
    world.Spawn(R"(
- components: [Canvas, OptionSelectionWidget: {propertyName: Side, options: [Port, Starboard]}, WidgetSaveIntProperty]
  children:
    - name: Port
      components:
        - Toggle: {anchor: Left, size: 80}
        - SelectOptionsToggleSource: {optionValue: 0, checkbox: ., responses: .}
        - ActivateFeedbackWidgetInteractResponse: {changeActiveStateObject: Flag}
        - MovementFeedbackWidgetInteractResponse: {moveTransform: Flag, selectedPosition: [0, 30]}
    - {name: Starboard, components: [Toggle: {anchor: Right, size: 80}, SelectOptionsToggleSource: {optionValue: 1, checkbox: .}]}
    - {name: Flag, components: [RectTransform: {anchor: Center, size: 10}]}
)");
    // `OnStart` comes with the first frame; before it the stored 1 has not yet selected Starboard.
    world.Frames();
    EXPECT_TRUE(world.On<Toggle>("Starboard").IsOn() && !world.Object("Flag").IsActive());
    Tap(world, "Port");
    // Leaves time for the movement of Flag to end before its position is compared exactly.
    world.Run(0.2);
    EXPECT_TRUE(!world.On<Toggle>("Starboard").IsOn() && world.Object("Flag").IsActive());
    EXPECT_EQ(world.On<RectTransform>("Flag").AnchoredPosition(), (Vec2{0, 30}));
    // Port's value is 0, so the fallback of -1 shows that it was really stored.
    EXPECT_EQ(world.Get<Preferences>().GetInt("Side", -1), 0);
}

TEST_F(Widgets, ACustomBoxLeavesItsStateToItsOwnerAndATextIsSavedWhenEditingEnds) {
    world.Spawn(R"(
- components: [Canvas]
  children:
    - name: Custom
      components:
        - Button: {anchor: Left, size: 80}
        - CustomCheckboxWidget: {button: ., enabledImage: Lit}
        - MoveToOnPressButton: {rectTransform: Cap, toLocalPosition: [0, -4]}
        - MoveToOnReleaseButton: {rectTransform: Cap, toLocalPosition: [0, 2]}
      children: [{name: Lit, components: [Image]}, {name: Cap, components: [RectTransform]}]
    - {name: Name, components: [Label: {anchor: Right, size: 200}, InputField, InputWidget: {propertyName: Name}, WidgetSaveStringProperty]}
)");
    auto& box = world.On<CustomCheckboxWidget>("Custom");
    int clicks = 0;
    const Connection listening = box.OnClickCheckboxEvent.Connect(nullptr, [&] { ++clicks; });
    world.Frames();
    Tap(world, "Custom");
    EXPECT_EQ(clicks, 1);
    // The press sends the cap to -4 and the release to 2, so a complete tap must end at the
    // release position.
    EXPECT_EQ(world.On<RectTransform>("Custom/Cap").AnchoredPosition(), (Vec2{0, 2}));
    // The click only raises the event. The box stays off until its owner calls `SetEnable`.
    EXPECT_FALSE(box.GetBool() || IsShown(world, "Lit"));
    box.SetEnable();
    EXPECT_TRUE(box.GetBool() && IsShown(world, "Lit"));

    Tap(world, "Name");
    world.Get<Input>().TypeText("Ada");
    world.Frames();
    // Typing alone stores nothing; the value is written when `EndEditing` is called.
    EXPECT_FALSE(world.Get<Preferences>().HasKey("Name"));
    world.On<InputField>("Name").EndEditing();
    EXPECT_EQ(world.Get<Preferences>().GetString("Name"), "Ada");
}

TEST_F(Widgets, AnEntryIsScrolledToTheMiddleAsFarAsTheListGoes) {
    world.Spawn(R"(
- components: [Canvas]
  children:
    - name: List
      components: [ScrollView: {anchor: Center, size: [300, 200]}]
      children:
        - components: [ListLayout]
          children:
            - {name: A, components: [Image: {height: 100}]}
            - {name: B, components: [Image: {height: 100}]}
            - {name: C, components: [Image: {height: 100}]}
            - {name: D, components: [Image: {height: 100}]}
)");
    // The layout needs a frame before the rows have the positions that the scrolling is computed
    // from.
    world.Frames();
    auto& list = world.On<ScrollView>("List");
    const auto centre = [&](std::string_view row) {
        UIExtensions::ScrollToCenter(list, world.On<RectTransform>(row));
        return list.NormalizedPosition();
    };
    // Four rows of 100 in a view of 200 leave 200 to scroll. C's centre is 250 from the top and
    // the view's is 100, so the list moves by 150: 1 - 150 / 200 = 0.25.
    EXPECT_FLOAT_EQ(centre("C"), 0.25f);
    // D would need a move of 250, which is limited to 200, the bottom. A would need -50, which is
    // limited to 0, the top, where the position is 1.
    EXPECT_FLOAT_EQ(centre("D"), 0);
    EXPECT_FLOAT_EQ(centre("A"), 1);

    // Two rows fill the view exactly, and leave nothing to scroll.
    world.Object("C").SetActive(false);
    world.Object("D").SetActive(false);
    EXPECT_FLOAT_EQ(centre("B"), 1);
    // The count covers the whole test, so the three calls that could scroll must not have logged
    // it.
    EXPECT_EQ(world.Logged("cannot scroll"), 1);
}

}  // namespace

}  // namespace vorn
