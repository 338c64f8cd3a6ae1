/*
 * Checks the shipped HUD screens through their interfaces and through what can be seen on them.
 * Each test starts from a fresh world with the services installed, gets a view from the canvas
 * root or the container, gives it content and lets time run. Many checks lie just before or just
 * after the moment a view should change, so the run lengths belong to the test. Several tests also
 * end the run, because what was shown must not carry over into the next one.
 */
#include "engine/audio/audio.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/interfaces/canvas_root.h"
#include "game/core/interfaces/progress.h"
#include "game/core/interfaces/run.h"
#include "game/enemies/ai/interfaces/zones.h"
#include "game/hints/interfaces/hints_screen.h"
#include "game/interaction/interfaces/interactable.h"
#include "game/interaction/interfaces/passwords.h"
#include "game/player/interfaces/player.h"
#include "game/story/interfaces/cutscenes.h"
#include "game/support/game_world.h"
#include "game/support/screens.h"
#include "game/ui/hud/show_recipe_message.h"
#include "game/ui/interfaces/menus.h"

namespace vorn {
namespace {

using testing::ElementsAre;

class Hud : public testing::Test {
protected:
    Hud() { world.InstallServices(); }

    ICanvasRoot& Root() { return world.Resolve<ICanvasRoot>(); }
    void EndRun() { world.Resolve<IGameRestarter>().EndGame(); }

    // The text repeats {0} and holds an {x} that matches no argument: each {0} must be filled and
    // {x} left alone.
    GameWorld world{"Text: {test_pour: 'Pour {0} of {0} {x}'}"};
};

TEST_F(Hud, AMessageCountsRealTimeAndOnlyAnotherTextRenewsIt) {
    const auto view = Root().GameMessageView();
    // The game stays paused for the whole test, so the messages can only run out if they count
    // real time.
    world.Resolve<IPauseController>().PauseGame(false, {});
    view->ShowMessage("Locked", 1, {});
    world.Run(1);
    // The same text again must not restart the clock. At 1.6 seconds the message is gone, though a
    // renewed one would have lasted until 2.
    view->ShowMessage("Locked", 1, {});
    world.Run(0.6);
    EXPECT_FALSE(IsShown(world, "Message"));

    view->ShowMessage("Locked", 1, {});
    world.Run(1);
    // Another text does restart it: 0.9 seconds later, 1.9 after the first call, the new message
    // is still up.
    view->ShowMessage("Open", 1, {}, Color{0, 0, 0, 1});
    world.Run(0.9);
    EXPECT_TRUE(view->Visible());
    EXPECT_EQ(TextOf(world, "Message"), "Open");
    EXPECT_EQ(world.On<Label>("Message").GetColor(), (Color{0, 0, 0, 1}));
}

TEST_F(Hud, HoweverAMessageIsCutShortTheNextOneShows) {
    const auto view = Root().GameMessageView();
    CancellationSource source;
    // Four ways to cut a message short: hiding without a fade, hiding with the default one,
    // cancelling its token and ending the run.
    const std::vector<std::function<void()>> cuts{[&] { view->Hide(0, {}); }, [&] { view->Hide({}); },
                                                  [&] { source.Cancel(); }, [&] { EndRun(); }};
    // Each cut is tried early and later in the message's life, which makes eight rounds on one
    // view.
    for (const double after : {0.1, 0.5}) {
        for (const auto& cut : cuts) {
            // Nine seconds outlast the round, so only the cut can end the message. Restart
            // supplies the token anew, as one cut cancels the source.
            view->ShowMessage("First", 9, source.Restart());
            world.Run(after);
            cut();
            EXPECT_FALSE(view->Visible());
            // The text is the same on purpose: a repeat does not renew a message that is showing,
            // but after a cut it has to count as new.
            view->ShowMessage("First", 1, {});
            world.Run(1);
            EXPECT_TRUE(view->Visible() && IsShown(world, "Message"));
            world.Run(0.6);
            EXPECT_FALSE(IsShown(world, "Message"));
        }
    }
}

TEST_F(Hud, ANewerMultiLineMessageTakesOverWithoutFreezingTheFade) {
    const auto view = Root().MultipleLinesMessageView();
    const Task<> first = view->ShowMessageWaiting("Old", {"a", "b"}, 1, {});
    world.Run(0.1);
    // Arrives 0.1 seconds into the first message, so it takes over a view that has only just begun
    // to show.
    view->ShowMessage("", {"c"}, kUntilHidden, {});
    world.Run(8);
    // Whoever waited for the old message is released by a cancellation.
    EXPECT_TRUE(first.WasCancelled());
    // The opacity must reach exactly 1 and not stay where the takeover met it.
    EXPECT_EQ(world.On<CanvasGroup>("Recipe").Opacity(), 1);
    EXPECT_EQ(TextOf(world, "Recipe"), "c");
    // The old message had two lines and the new one has one, so the second line must go.
    EXPECT_FALSE(IsShown(world, "RecipeLine2"));

    // Nine lines are more than the view holds. The call ends within 6 seconds although it asks for
    // 99, leaves the view hidden and logs the fault once.
    world.Finish(view->ShowMessageWaiting("Long", std::vector<std::string>(9, "x"), 99, {}), 6);
    EXPECT_FALSE(IsShown(world, "Recipe"));
    EXPECT_EQ(world.Logged("9 lines do not fit"), 1);
}

TEST_F(Hud, ARecipeSpreadsTheCodeOverItsLinesAndDoesNotOutliveTheRun) {
    world.Resolve<IPasswordsProvider>().RegisterPassword("Oil", "42");
    world.Spawn(R"(
- name: Note
  components:
    - Selectable
    - ShowRecipeMessage: {title: diary_recipe, texts: [test_pour, test_pour, test_pour], passwordID: Oil}
    - ShowRecipeOnSelect: {recipeMessage: .}
- {name: Code, components: [ShowRecipeMessage: {texts: [test_pour], passwordID: Oil, isPassword: true}]}
)");
    // The code 42 is dealt out one digit per line: the first gets 4, the second 2. The third text
    // has no digit left and is dropped.
    EXPECT_THAT(world.On<ShowRecipeMessage>("Note").GetFinalTexts(), ElementsAre("Pour 4 of 4 {x}", "Pour 2 of 2 {x}"));
    // With `isPassword` the whole code goes into the one line.
    EXPECT_THAT(world.On<ShowRecipeMessage>("Code").GetFinalTexts(), ElementsAre("Pour 42 of 42 {x}"));

    // Selecting the note is enough to show its recipe, as `recipeMessage: .` points to the same
    // object.
    world.On<ISelectable>("Note").Select();
    // The recipe is still up after 8 seconds, so it is the end of the run that takes it down.
    world.Run(8);
    EXPECT_TRUE(IsShown(world, "RecipeLine2"));
    EndRun();
    world.Run(0.3);
    EXPECT_FALSE(IsShown(world, "Hud/Recipe"));
}

TEST_F(Hud, ANotificationSlidesInAndOutAndACountStaysUntilHidden) {
    const Task<> shown = Root().GameNotificationView()->ShowNotification("Saved", 1, {});
    const auto counter = Root().CounterTextView();
    counter->UpdateText("3 / 4");
    counter->Show({});
    world.Run(1);
    EXPECT_TRUE(IsShown(world, "Notice"));
    EXPECT_EQ(TextOf(world, "Notice"), "Saved");
    // One second has already passed; the rest of the notification, its way out included, has to
    // fit into 1.4 more.
    world.Finish(shown, 1.4);
    EXPECT_FALSE(IsShown(world, "Notice"));

    EXPECT_TRUE(IsShown(world, "Counter"));
    counter->SetText("4 / 4");
    // Read without running a frame, so the new text must be in place as soon as SetText returns.
    EXPECT_EQ(TextOf(world, "Counter"), "4 / 4");
    world.Finish(counter->Hide({}));
    EXPECT_FALSE(IsShown(world, "Counter"));
}

TEST_F(Hud, TheRadarShowsOneDecimalAndAnArrow) {
    const auto radar = Root().RadarView();
    radar->Show({});
    // Cut to one decimal, 12.345 reads "12.3m".
    radar->SetDistance(12.345f);
    radar->SetDownIcon();
    world.Run(0.3);
    EXPECT_EQ(TextOf(world, "RadarDistance"), "12.3m");
    EXPECT_EQ(world.On<Image>("RadarArrow").Sprite().Name(), "menu/down");
    // This call also takes away the arrow that SetDownIcon put up.
    radar->HideHighIcon();
    EXPECT_FALSE(world.On<Image>("RadarArrow").IsLive());
}

TEST_F(Hud, TheDiaryMarksTheFirstRecipeOfEachRun) {
    auto& diary = world.First<IDiaryUIView>();
    diary.UpdateContent({"Try the well"}, {});
    world.Finish(diary.Show({}));
    EXPECT_EQ(TextOf(world, "DiaryPages"), "Try the well");
    // Without a recipe there is nothing to open, so the tab cannot be tapped yet.
    EXPECT_FALSE(IsTappable(world, "DiaryRecipeTab"));

    // The second round shows that ending a run resets the mark, so the first recipe is announced
    // again.
    for (int run = 0; run < 2; ++run) {
        diary.UpdateContent({}, {"diary_recipe", "2 of oil"});
        EXPECT_TRUE(IsShown(world, "NewRecipe"));
        Tap(world, "DiaryRecipeTab");
        EXPECT_EQ(TextOf(world, "DiaryPages"), "Recipe");
        // The tab has been opened in this run, so further recipe content brings no new mark.
        diary.UpdateContent({}, {"diary_recipe"});
        EXPECT_FALSE(IsShown(world, "NewRecipe"));
        EndRun();
        // Ending the run also turns the diary back to the hints and closes the recipe tab.
        EXPECT_TRUE(IsShown(world, "DiaryHints") && !IsTappable(world, "DiaryRecipeTab"));
    }
    Tap(world, "CloseDiaryButton");
    EXPECT_FALSE(diary.Visible());
}

TEST_F(Hud, TheDiaryWritesOnlyTheLinesThatWereSwitchedOn) {
    world.Spawn(R"(
- name: Notebook
  components:
    - CanvasGroup
    - DiaryUIView:
        closeButton: Close
        optionsWidget: Tabs
        diaryOptions: [{optionID: 0, content: Hints, textsParent: Hints}, {optionID: 1, content: Recipe, textsParent: Recipe}]
  children:
    - {name: Close, template: ui/menu_button}
    - name: Tabs
      components: [OptionSelectionWidget: {options: [HintsTab, RecipeTab]}]
      children: [{name: HintsTab, template: ui/option}, {name: RecipeTab, template: ui/option, with: {value: 1}}]
    - name: Hints
      children:
        - {name: First, children: [{name: Words, components: [Label]}]}
        - {name: Spare, active: false, children: [{name: Words, components: [Label]}]}
        - {name: Second, children: [{name: Words, components: [Label]}]}
    - {name: Recipe, active: false, children: [{name: Only, children: [{name: Words, components: [Label]}]}]}
)");
    world.Frames();
    auto& diary = world.On<IDiaryUIView>("Notebook");
    diary.UpdateContent({"Try the well", "Mind the dog"}, {"diary_recipe", "2 of oil"});
    // Spare lies between First and Second but is inactive, so the second hint skips it and lands
    // in Second.
    EXPECT_EQ(world.On<Label>("Notebook/Hints/Second/Words").Text(), "Mind the dog");
    EXPECT_FALSE(world.Object("Notebook/Hints/Spare").IsSelfActive());
    // The recipe page is inactive and has a single line, so the first of the two texts goes there.
    EXPECT_EQ(world.On<Label>("Notebook/Recipe/Only/Words").Text(), "Recipe") << "a hidden page has its lines too";
}

TEST_F(Hud, TheBannerNamesEachNewPlaceAndMakesWayForCutscenes) {
    world.Spawn("- {name: Zone, position: [40, 0.87, 0], components: [ZoneTrigger: {locationName: menu_credits}]}");
    auto& player = world.Resolve<IPlayer>();
    auto& cutscenes = world.Resolve<ICutsceneManager>();
    // Raises the detector's event directly, so the banner is tested without walking the player
    // into the zone.
    const auto enter = [&] { player.ZoneDetector()->OnEnterZone.Raise(world.On<ILocationTrigger>("Zone"), {}); };
    // The name opens and closes by its horizontal scale: 1 is fully open, 0 closed.
    const auto width = [&] { return world.Object("LocationName").GetTransform().LocalScale().x; };
    world.Resolve<IGameRestarter>().StartGame();
    world.Finish(player.Spawn(world.Object("Zone").GetTransform(), {}));

    enter();
    world.Run(3);
    EXPECT_EQ(TextOf(world, "LocationBanner"), "Credits");
    EXPECT_EQ(width(), 1);
    // The same place again must not reopen the banner: 1.5 seconds later it has closed in its own
    // time.
    enter();
    world.Run(1.5);
    EXPECT_EQ(width(), 0);

    cutscenes.OnCutsceneBegin.Raise();
    world.Run(0.3);
    EXPECT_FALSE(IsShown(world, "LocationBanner"));
    // After the cutscene the banner comes back fully open, even though it had closed before.
    cutscenes.OnCutsceneEnd.Raise();
    world.Run(0.5);
    EXPECT_TRUE(IsShown(world, "LocationBanner") && width() == 1);

    EndRun();
    // With the run over there is no place left to name, so the end of a cutscene must not bring
    // the banner back.
    cutscenes.OnCutsceneEnd.Raise();
    world.Run(0.5);
    EXPECT_FALSE(IsShown(world, "LocationBanner"));
}

TEST_F(Hud, ThePopupAnswersTheButtonThatWasPressed) {
    const auto popup = Root().PopupView();
    // Asking everything twice shows that an answered popup can be used again and keeps no earlier
    // answer.
    for (int popups = 0; popups < 2; ++popups) {
        for (const auto& [button, answer] : {std::pair{"PopupCancel", false}, {"PopupAccept", true}}) {
            const Task<bool> asked = popup->ShowAcceptCancelPopUp({"menu_play"}, "menu_play", "menu_back", {});
            Tap(world, button);
            // The result is read right after the tap, so the popup must answer within the frames
            // that Tap itself runs.
            EXPECT_EQ(asked.Result(), answer);
        }
    }
    // The buttons' own sounds answer the same clicks, and stay for the next popup.
    EXPECT_EQ(world.Get<Audio>().PlayCount("MenuBack"), 2);
    // Two rounds with one cancel and one accept each give two of either sound. The counts are
    // taken before the last tap below, which is another accept.
    EXPECT_EQ(world.Get<Audio>().PlayCount("MenuClick"), 2);
    const Task<bool> told = popup->ShowAcceptPopUp({"menu_play", "menu_back"}, "popup_ui_button_accept", {});
    world.Run(0.3);
    // Several text keys are translated one by one and joined by line breaks.
    EXPECT_EQ(TextOf(world, "PopupText"), "Play\nBack");
    // The earlier popups used the cancel button, so this form has to hide it.
    EXPECT_FALSE(IsShown(world, "PopupCancel"));
    Tap(world, "PopupAccept");
    EXPECT_TRUE(told.Result());
}

TEST_F(Hud, ATitleDoesNotSurviveIntoTheNextTransition) {
    auto& transition = world.Resolve<ISceneTransitionView>();
    transition.Show({});
    transition.ShowTitle("Day 2", "", {});
    world.Run(1);
    EXPECT_TRUE(IsShown(world, "TransitionTitle"));
    // An empty subtitle keeps its element hidden.
    EXPECT_FALSE(IsShown(world, "TransitionSubtitle"));
    world.Finish(transition.Hide(0.5f, {}));
    // Shown again without a title, so "Day 2" would appear here if hiding had not cleared it.
    world.Finish(transition.Show({}));
    EXPECT_FALSE(IsShown(world, "TransitionTitle"));
}

}  // namespace

}  // namespace vorn
