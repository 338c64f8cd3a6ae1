/*
 * Runs the title screen: a main menu that leads to the settings, the hints and a play menu where a
 * game is set up and started. Clicks on the main menu start coroutines that hide its header, open
 * the other view and, after the hints or a closed play menu, show the header again. The play menu
 * passes its widgets' values to the settings and raises a start or close event, which the main
 * menu turns into a promise. Show has to run before StartGame is awaited, because it replaces the
 * promise that StartGame waits on.
 */
#include "engine/timeline/timeline_player.h"
#include "engine/ui/label.h"
#include "game/core/interfaces/settings.h"
#include "game/core/interfaces/time_adapter.h"
#include "game/hints/interfaces/hints_screen.h"
#include "game/ui/interfaces/menus.h"
#include "game/ui/menus/menu_view.h"
#include "game/ui/screen_families.h"

namespace vorn {
namespace {

constexpr int kIntroMilliseconds = 3000;
constexpr int kExtraStartTraps = 5;

class MainMenu final : public MenuView, public IMainMenu {
public:
    using View::Show;

    static void Describe(Schema<MainMenu>& schema) {
        schema.Base<View>()
            .Required("header", &MainMenu::header)
            .Required("settingsUI", &MainMenu::settingsUI)
            .Required("playGameButton", &MainMenu::playGameButton)
            .Required("settingsButton", &MainMenu::settingsButton)
            .Required("hintsButton", &MainMenu::hintsButton)
            .Required("versionText", &MainMenu::versionText)
            .Required("menuAnimation", &MainMenu::menuAnimation)
            .Inject(&MainMenu::playMenu, &MainMenu::hintsService, &MainMenu::timeAdapter);
    }

    Ref<ISettingsView> SettingsView() const override { return settingsUI; }

    /// Ends when the header is up, which the first time is after the intro.
    Task<> Show(float showSeconds, CancellationToken token) override {
        // A fresh promise for each showing. The old one stays completed after a game, so StartGame
        // would return at once if it were kept.
        gameStarted = {};
        MenuView::Show(showSeconds, token);
        // The exchange returns the old flag and sets it. The first call gets false and plays the
        // intro; later calls get true, so the animation is switched off and the header comes
        // without the 3000 ms wait.
        const bool playsIntro = !std::exchange(animated, true);
        menuAnimation->SetComponentEnabled(playsIntro);
        if (playsIntro) co_await timeAdapter->Delay(kIntroMilliseconds);
        co_await ShowHeader(ct);
    }

    Task<> ShowHeader(CancellationToken token) override { return header->Show(token); }

    // Waits until OpenPlayMenu reports a start, then begins to hide the menu without awaiting the
    // end of it.
    Task<> StartGame(CancellationToken token) override {
        co_await gameStarted;
        Hide(token);
    }

private:
    void OnStart() override {
        View::OnStart();
        versionText->SetText("v" VORN_VERSION);
        playGameButton->OnClick.Add(this, &MainMenu::OpenPlayMenu);
        settingsButton->OnClick.Add(this, &MainMenu::OpenSettings);
        hintsButton->OnClick.Add(this, &MainMenu::OpenHints);
    }

    Task<> OpenPlayMenu() {
        const bool start = co_await AskForGame();
        // Completed before the play menu is hidden, so whoever awaits StartGame goes on while that
        // menu is still closing.
        if (start) gameStarted.Complete();
        co_await playMenu->Hide(ct);
        // After a start the header stays hidden until the next Show.
        if (!start) co_await header->Show(ct);
    }

    /// False when the player closes the play menu.
    Task<bool> AskForGame() {
        const Promise<bool> choice;
        // Both handlers are connected before the play menu appears, so a click while it opens
        // already completes the promise and the await below returns at once. They hold copies of
        // the promise that share its result.
        const Connection onStart = playMenu->OnClickStartGame.Connect(this, [choice] { choice.Complete(true); });
        const Connection onClose = playMenu->OnClickCloseMenu.Connect(this, [choice] { choice.Complete(false); });
        co_await header->Hide(ct);
        co_await playMenu->Show(ct);
        Log().Info("Wait for click!");
        const bool start = co_await choice;
        Log().Info("End Wait for click!");
        co_return start;
    }

    Task<> OpenSettings() {
        co_await header->Hide(ct);
        // The header goes along to the settings view and is not shown again here, whereas
        // OpenHints brings it back itself.
        co_await settingsUI->Show(header, ct);
    }

    Task<> OpenHints() {
        co_await header->Hide(ct);
        co_await hintsService->OpenHintsView(ct);
        co_await header->Show(ct);
    }

    Ref<IWindow> header;
    Ref<ISettingsView> settingsUI;
    Ref<Button> playGameButton;
    Ref<Button> settingsButton;
    Ref<Button> hintsButton;
    Ref<Label> versionText;
    Ref<TimelinePlayer> menuAnimation;
    Ref<IPlayMenu> playMenu;
    Ref<IHintsService> hintsService;
    Ref<ITimeAdapter> timeAdapter;
    Promise<> gameStarted;
    bool animated = false;
};

class PlayMenu final : public MenuView, public IPlayMenu {
public:
    using MenuView::Show;

    static void Describe(Schema<PlayMenu>& schema) {
        schema.Base<View>()
            .Required("header", &PlayMenu::header)
            .Required("playGameButton", &PlayMenu::playGameButton)
            .Required("playWithTrapsGameButton", &PlayMenu::playWithTrapsGameButton)
            .Required("closeButton", &PlayMenu::closeButton)
            .Required("selectionDifficultyWidget", &PlayMenu::selectionDifficultyWidget)
            .Required("tutorialWidget", &PlayMenu::tutorialWidget)
            .Required("interactionPreviewWidget", &PlayMenu::interactionPreviewWidget)
            .Required("skipIntro", &PlayMenu::skipIntro)
            .Required("darkerWidget", &PlayMenu::darkerWidget)
            .Required("subtitlesWidget", &PlayMenu::subtitlesWidget)
            .Required("graphicsQualityWidget", &PlayMenu::graphicsQualityWidget);
    }

    Task<> Show(CancellationToken token) override {
        playWithTrapsGameButton->SetInteractable(true);
        // The header's task is not awaited, so the returned task covers only the view.
        ShowHeader(token);
        return View::Show(token);
    }

    Task<> ShowHeader(CancellationToken token) override { return header->Show(token); }

private:
    void OnStart() override {
        View::OnStart();
        playGameButton->OnClick.Add(this, &PlayMenu::Play);
        playWithTrapsGameButton->OnClick.Add(this, &PlayMenu::PlayWithTraps);
        closeButton->OnClick.Add(this, &PlayMenu::Close);

        // The widget gives a plain int, so its option values must be the numbers of the
        // DifficultyMode enumerators.
        Follow(selectionDifficultyWidget, &IIntWidget::GetInt,
               [this](int mode) { settings->SetDifficultyMode(static_cast<DifficultyMode>(mode)); });
        FollowSwitch(tutorialWidget, &ISettings::SetTutorial);
        FollowSwitch(skipIntro, &ISettings::SetSkipIntro);
        FollowSwitch(interactionPreviewWidget, &ISettings::SetInteractionPreview);
        FollowSwitch(darkerWidget, &ISettings::SetDarker);
        FollowSwitch(subtitlesWidget, &ISettings::SetSubtitles);
        FollowQuality(graphicsQualityWidget);
    }

    // Ties a boolean widget to one setter of the settings. The member pointer is captured by value
    // because the parameter is gone by the time the widget changes.
    void FollowSwitch(const Ref<IBoolWidget>& widget, void (ISettings::*set)(bool)) {
        Follow(widget, &IBoolWidget::GetBool, [this, set](bool on) { (*settings.*set)(on); });
    }

    void Play() const {
        Log().Info("PlayGameButtonOnClick");
        OnClickStartGame.Raise();
    }

    void PlayWithTraps() const {
        // Set before the event is raised, so that its listeners already find the 5 traps in the
        // settings.
        settings->SetStartTraps(kExtraStartTraps);
        OnClickStartGame.Raise();
    }

    void Close() const { OnClickCloseMenu.Raise(); }

    Ref<IWindow> header;
    Ref<Button> playGameButton;
    Ref<Button> playWithTrapsGameButton;
    Ref<Button> closeButton;
    Ref<IIntWidget> selectionDifficultyWidget;
    Ref<IBoolWidget> tutorialWidget;
    Ref<IBoolWidget> interactionPreviewWidget;
    Ref<IBoolWidget> skipIntro;
    Ref<IBoolWidget> darkerWidget;
    Ref<IBoolWidget> subtitlesWidget;
    Ref<IIntWidget> graphicsQualityWidget;
};

}  // namespace

void RegisterTitleMenus(TypeRegistry& types) { types.Add<MainMenu, PlayMenu>(); }

}  // namespace vorn
