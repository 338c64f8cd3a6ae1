/*
 * Supplies the tutorial steps that teach the controls and show texts. The control steps share a
 * pattern: begin the wait, show the control, wait for its action and tidy up whatever the outcome.
 * They listen both to the view on screen and to the input manager's event. The text steps wait for
 * no action and so never begin a wait; one of them also highlights the diary button for longer
 * than its own task needs to last.
 */
#include "game/core/interfaces/canvas_root.h"
#include "game/player/input/interfaces/input_manager.h"
#include "game/services/interfaces/localization.h"
#include "game/story/story_families.h"
#include "game/story/tutorial/controls_tutorial.h"

namespace vorn {
namespace {

/// A step that works with the HUD and the controls.
class HudTutorial : public ControlsTutorial {
public:
    static void Describe(Schema<HudTutorial>& schema) {
        schema.Base<ControlsTutorial>().Inject(&HudTutorial::canvasRoot);
    }

protected:
    Ref<IGameInputControllerManager> Controls() const { return canvasRoot->GameInputControllerManager(); }
    // Looked up anew on each call, so code that runs after a wait gets the scheme in use by then.
    Ref<IGameInputController> Scheme() const { return Controls()->GameInputController(); }

    /// The pressed button's highlight ends when it is hidden, as the opposite one takes its place.
    Task<bool> TeachPosture(bool standing, CancellationToken token) {
        // Comes before the button is shown, because showing it takes time: a kill during `Show` is
        // then kept, and `WaitFor` returns false at once.
        BeginWait();
        const Ref<IGameInputView> button = PostureButton(standing);
        co_await button->Show(token);
        button->SetHighLight(true);
        Event<>& relayed = standing ? Controls()->OnStandUpActionBegin : Controls()->OnBendDownActionBegin;
        const bool pressed = co_await WaitFor(button->OnActionBegin, relayed);
        PostureButton(!standing)->SetHighLight(false);
        co_return pressed;
    }

    Ref<IGameInputView> PostureButton(bool standing) const {
        return standing ? Scheme()->StandUpInputView() : Scheme()->BendDownInputView();
    }

    Ref<ICanvasRoot> canvasRoot;
};

class BendDownControlTutorial final : public HudTutorial {
public:
    Task<bool> PlayGameSequence(CancellationToken token) override { return TeachPosture(false, token); }
};

class StandUpControlTutorial final : public HudTutorial {
public:
    Task<bool> PlayGameSequence(CancellationToken token) override { return TeachPosture(true, token); }
};

class PlayerMovementControlTutorial final : public HudTutorial {
public:
    Task<bool> PlayGameSequence(CancellationToken token) override {
        BeginWait();
        co_await Controls()->ShowMovePlayerInput(token);
        const Ref<IGameMovementInputView> movement = Scheme()->MovementInput();
        movement->SetHighLight(true);
        // After the wait the highlight is taken from the same view that received it, even if
        // another scheme has been chosen meanwhile.
        const bool moved = co_await WaitFor(movement->OnActionBegin, Controls()->OnMovementActionBegin);
        movement->SetHighLight(false);
        co_return moved;
    }
};

class CameraControlTutorial final : public HudTutorial {
public:
    Task<bool> PlayGameSequence(CancellationToken token) override {
        BeginWait();
        const Ref<IWindow> overlay = canvasRoot->TouchScreenView();
        // The overlay outlives the level, which may be unloaded during the wait.
        ScopeExit hideOverlay{[overlay] {
            if (overlay) overlay->Hide(CancellationToken{});
        }};
        co_await overlay->Show(token);
        co_await Controls()->ShowMoveCameraInput(token);
        const bool looked = co_await WaitFor(Scheme()->LookInput()->OnActionBegin, Controls()->OnLookActionBegin);
        // From here the normal path hides the overlay itself and waits for that; without the
        // dismissal it would be hidden a second time on return.
        hideOverlay.Dismiss();
        co_await overlay->Hide(token);
        co_return looked;
    }
};

/// Puts up a text and ends at once, so that the next step begins while it shows.
class ShowTextTutorial : public HudTutorial {
public:
    static void Describe(Schema<ShowTextTutorial>& schema) {
        schema.Base<HudTutorial>()
            .Required("text", &ShowTextTutorial::text)
            .Field("duration", &ShowTextTutorial::duration)
            .Inject(&ShowTextTutorial::localizationService);
    }

    // Without `BeginWait` there is no promise to settle and no kill handler, so quitting this step
    // does nothing by itself, and its answer is true.
    Task<bool> PlayGameSequence(CancellationToken token) override {
        co_await canvasRoot->GameMessageView()->ShowMessage(localizationService->GetLocalizedText(text), duration,
                                                            token);
        co_return true;
    }

protected:
    float duration = 2;

private:
    std::string text;
    Ref<ILocalizationService> localizationService;
};

/// The diary's button pulses until the message view next hides.
class HintsButtonTutorial final : public ShowTextTutorial {
public:
    // Replaces the base's default of 2 seconds with 4. Content is read after construction, so a
    // duration given there still wins.
    HintsButtonTutorial() { duration = kDefaultSeconds; }

    Task<bool> PlayGameSequence(CancellationToken token) override {
        // Ends what an earlier run left behind; otherwise its button would be forgotten while
        // still highlighted.
        StopHighlight();
        highlighted = Scheme()->OpenDiaryInputView();
        highlighted->SetHighLight(true);
        // Connected before the message is requested, so that its hiding cannot be missed.
        messageHidden = canvasRoot->GameMessageView()->OnHide.Connect(this, &HintsButtonTutorial::StopHighlight);
        return ShowTextTutorial::PlayGameSequence(token);
    }

    void StopHighlight() {
        messageHidden.Disconnect();
        // The field is emptied before the button is touched, which makes repeated calls harmless:
        // the second finds null. Message hiding, a new run and destruction can thus all call this.
        if (const auto button = std::exchange(highlighted, nullptr)) button->SetHighLight(false);
    }

private:
    static constexpr float kDefaultSeconds = 4;

    void OnDestroyed() override { StopHighlight(); }

    Ref<IGameInputView> highlighted;
    Connection messageHidden;
};

}  // namespace

void RegisterTutorialSteps(TypeRegistry& types) {
    types.Add<BendDownControlTutorial, StandUpControlTutorial, PlayerMovementControlTutorial, CameraControlTutorial,
              ShowTextTutorial, HintsButtonTutorial>();
}

}  // namespace vorn
