/*
 * Shows the two screens that end a game. The game over screen sets its subtitle and is then simply
 * shown. The completion screen is a longer sequence: it appears, waits, starts the credits and
 * finishes only when the player presses the button that leads back to the menu.
 */
#include "engine/tween/tween_player.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "game/core/interfaces/time_adapter.h"
#include "game/core/views/view.h"
#include "game/services/interfaces/localization.h"
#include "game/ui/interfaces/game_screens.h"
#include "game/ui/screen_families.h"

namespace vorn {
namespace {

constexpr int kCreditsDelayMilliseconds = 2000;

class GameOverUIView final : public View, public IGameOverUIView {
public:
    static void Describe(Schema<GameOverUIView>& schema) {
        schema.Base<View>()
            .Required("subtitle", &GameOverUIView::subtitle)
            .Inject(&GameOverUIView::localizationService);
    }

    Task<> ShowGameOver(std::string subtitleKey, CancellationToken token) override {
        // The text is set before the view is shown, so an old subtitle is never seen. The caller
        // gets the task of `Show` itself, which ends when showing does.
        subtitle->SetText(localizationService->GetLocalizedText(subtitleKey));
        return Show(token);
    }

private:
    Ref<Label> subtitle;
    Ref<ILocalizationService> localizationService;
};

class CompleteGameUIView final : public View, public ICompleteGameUIView {
public:
    static void Describe(Schema<CompleteGameUIView>& schema) {
        schema.Base<View>()
            .Required("gameModeText", &CompleteGameUIView::gameModeText)
            .Required("backToMenuButton", &CompleteGameUIView::backToMenuButton)
            .Required("creditsAnimation", &CompleteGameUIView::creditsAnimation)
            .Inject(&CompleteGameUIView::localizationService, &CompleteGameUIView::timeAdapter);
    }

    Task<> ShowGameComplete(std::string textKey, CancellationToken token) override {
        gameModeText->SetText(localizationService->GetLocalizedText(textKey));
        // The button stays off while the screen appears and during the 2 seconds before the
        // credits, so an early press cannot skip them.
        backToMenuButton->SetInteractable(false);
        co_await Show(token);
        co_await timeAdapter->Delay(kCreditsDelayMilliseconds);
        creditsAnimation->Restart();

        const Promise<> pressed;
        // Listening starts before the button is enabled, so the first possible press counts. The
        // handler holds its own copy of the promise.
        const Connection listening = backToMenuButton->OnClick.Connect(this, [pressed] { pressed.Complete(); });
        backToMenuButton->SetInteractable(true);
        co_await pressed;
        // Hiding is started but not awaited, so the caller goes on right after the press.
        Hide(token);
    }

private:
    Ref<Label> gameModeText;
    Ref<Button> backToMenuButton;
    Ref<TweenPlayer> creditsAnimation;
    Ref<ILocalizationService> localizationService;
    Ref<ITimeAdapter> timeAdapter;
};

}  // namespace

void RegisterGameEndViews(TypeRegistry& types) { types.Add<GameOverUIView, CompleteGameUIView>(); }

}  // namespace vorn
