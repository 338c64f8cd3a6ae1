/*
 * Three overlays take the input over for a while. Each fades in first and only then connects its
 * own buttons, so a click during the fade-in does nothing, and its Hide disconnects them before
 * fading out. The stun overlay keeps its Show waiting on a promise that taps, a catch or the end
 * of the run complete. The cutscene and telescope overlays answer their exit button with an event
 * and leave the hiding to its listeners. The telescope also hides the walking controls of the
 * current scheme and brings them back in Hide.
 */
#include "game/player/input/overlays.h"

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "game/core/interfaces/run.h"
#include "game/core/views/view.h"
#include "game/interaction/interfaces/named_events.h"
#include "game/player/input/interfaces/input_manager.h"
#include "game/player/interfaces/player.h"

namespace vorn {

namespace {

/// A button that the stunned player has to tap until the bar is empty.
class GameInputCatchedView final : public View, public virtual ICatchedInputView {
public:
    static void Describe(Schema<GameInputCatchedView>& schema) {
        schema.Base<View>()
            .Required("buttonFreePlayer", &GameInputCatchedView::buttonFreePlayer)
            .Required("slider", &GameInputCatchedView::slider)
            .Field("maxCount", &GameInputCatchedView::maxCount)
            .Inject(&GameInputCatchedView::gameRestarter, &GameInputCatchedView::player);
    }

    using View::Hide;
    using View::Show;

    /// Ends when the player is free, not with the fade; a catch or the run's end frees him only once it has faded in.
    /// An earlier showing that still waits is cancelled.
    Task<> Show(CancellationToken token) override {
        // The task is taken from the new promise before the fade, so a Hide or ForceAction during
        // the fade-in is still noticed afterwards.
        escape = Promise<>{};
        const Task<> freed = escape.GetTask();
        Reset();
        co_await View::Show(token);
        // If he was freed during the fade, Hide may already have done its Disconnect, and
        // connecting now would leave a hidden button counting taps.
        if (!freed.IsDone()) taps = buttonFreePlayer->OnClick.Connect(this, &GameInputCatchedView::Tap);
        const Connection runEnd = gameRestarter->OnEndGame.Connect(this, &GameInputCatchedView::ForceAction);
        const Connection catched = player->OnCatched.Connect(this, &GameInputCatchedView::ForceAction);
        co_await freed;
    }

    // Stops the taps, then completes the promise so that a Show still waiting can return.
    Task<> Hide(CancellationToken token) override {
        taps.Disconnect();
        ForceAction();
        return View::Hide(token);
    }

    // May run twice for one showing, by the last tap and again by Hide, so completing a finished
    // promise has to be harmless.
    void ForceAction() override { escape.Complete(); }

    // Called before the fade-in, so the bar appears full and not as the last showing left it.
    void Reset() {
        count = 0;
        slider->SetFillAmount(1);
    }

private:
    void Tap() {
        ++count;
        // With maxCount at 10, the third tap leaves 0.7 and the tenth 0. Without the casts,
        // integer division would keep the bar full until the last tap.
        slider->SetFillAmount(1 - static_cast<float>(count) / static_cast<float>(maxCount));
        if (count >= maxCount) ForceAction();
    }

    Ref<Button> buttonFreePlayer;
    Ref<Image> slider;
    // Taps needed to get free. It divides the count, so it must be above zero.
    int maxCount = 10;
    Ref<IGameRestarter> gameRestarter;
    Ref<IPlayer> player;

    Promise<> escape;
    Connection taps;
    int count = 0;
};

class GameInputCutsceneView final : public View, public virtual ICutsceneInputView {
public:
    static void Describe(Schema<GameInputCutsceneView>& schema) {
        schema.Base<View>().Required("buttonSkip", &GameInputCutsceneView::buttonSkip);
    }

    using View::Hide;
    using View::Show;

    Task<> Show(CancellationToken token) override {
        Log().Info("Show SKIP View");
        co_await View::Show(token);
        // A Hide during the fade-in has already disconnected, so connecting here without the check
        // would leave a hidden overlay listening.
        if (Visible()) click = buttonSkip->OnClick.Connect(this, &GameInputCutsceneView::Skip);
    }

    Task<> Hide(CancellationToken token) override {
        Log().Info("Hide SKIP View");
        // Done before the fade-out, so a late click on the fading button raises nothing.
        click.Disconnect();
        return View::Hide(token);
    }

    // Only reports the wish to skip; the overlay neither stops the cutscene nor hides itself.
    void Skip() override { OnSkip.Raise(); }

private:
    Ref<Button> buttonSkip;
    Connection click;
};

/// The dark around the eyepiece.
class TelescopeBackgroundView final : public View {};

/// Stands in for the walking controls during a close view. Whoever listens to `OnLeave` hides it.
class GameInputTelescopeView final : public View, public virtual ITelescopeInputView {
public:
    static void Describe(Schema<GameInputTelescopeView>& schema) {
        schema.Base<View>()
            .Required("buttonLeave", &GameInputTelescopeView::buttonLeave)
            .Required("buttonUseLever", &GameInputTelescopeView::buttonUseLever)
            .Required("eventToAchieveWhenUseLever", &GameInputTelescopeView::eventToAchieveWhenUseLever)
            .Required("checkableEventRunOutOfLightBulbs", &GameInputTelescopeView::checkableEventRunOutOfLightBulbs)
            .Required("backgroundView", &GameInputTelescopeView::backgroundView)
            .Inject(&GameInputTelescopeView::checkableEventsProvider,
                    &GameInputTelescopeView::gameInputControllerManager, &GameInputTelescopeView::player,
                    &GameInputTelescopeView::gameRestarter);
    }

    using View::Hide;
    using View::Show;

    Task<> Show(CancellationToken token) override {
        const Ref<IGameInputController> scheme = gameInputControllerManager->GameInputController();
        // The background and the side buttons fade alongside; Show does not wait for them.
        backgroundView->Show(token);
        for (const Ref<IGameInputView>& button : SideButtons(*scheme)) button->Hide(token);
        // Settles whether the lever button is there before the overlay starts to fade in.
        FollowLever();

        // Read before the fades below, because once the button is hidden, visibility no longer
        // tells which one Hide has to bring back.
        lastButtonStandBendVisible = scheme->PostureInputView(!scheme->StandUpInputView()->Visible());
        co_await AllOf(
            {scheme->MovementInput()->Hide(token), lastButtonStandBendVisible->Hide(token), View::Show(token)});
        // Hidden again during the fade: Close has already dropped the hooks, and new ones would
        // outlast it.
        if (!Visible()) co_return;

        leaveClick = buttonLeave->OnClick.Connect(this, &GameInputTelescopeView::Leave);
        leverClick = buttonUseLever->OnClick.Connect(this, &GameInputTelescopeView::UseLever);
        // While the player looks through the telescope, the pause button leaves it.
        pausePress = scheme->PauseGameInputView()->OnActionBegin.Connect(this, &GameInputTelescopeView::Leave);
        catched = player->OnCatched.Connect(this, &GameInputTelescopeView::Leave);
    }

    // Close drops the hooks at once, before any fade is waited for. The posture button is empty if
    // Show never ran, and a blank task then takes its place.
    Task<> Hide(CancellationToken token) override {
        const Ref<IGameInputController> scheme = gameInputControllerManager->GameInputController();
        for (const Ref<IGameInputView>& button : SideButtons(*scheme)) button->Show(token);
        return AllOf({Close(token), scheme->MovementInput()->Show(token),
                      lastButtonStandBendVisible ? lastButtonStandBendVisible->Show(token) : Task<>{}});
    }

    // Both hooks go before the event, so a pause press or a catch that follows before Hide does
    // not raise it again.
    void Leave() override {
        pausePress.Disconnect();
        catched.Disconnect();
        OnLeave.Raise();
    }

private:
    // Shared by Show and Hide, so that what one hides the other shows again.
    static std::array<Ref<IGameInputView>, 3> SideButtons(const IGameInputController& scheme) {
        return {scheme.TrapInputView(), scheme.CheaterInputView(), scheme.OpenDiaryInputView()};
    }

    /// The overlay outlives the level, and with it whoever would have hidden it.
    void OnInjected() override {
        // Uses Close and not Hide, so the end of a run does not bring the walking controls back.
        gameRestarter->OnEndGame.Connect(this, [this] { Close({}); }).Keep();
    }

    // The part of hiding that touches only the overlay itself. Every hook made by Show or
    // FollowLever has to be in this list, or it keeps firing after the overlay is gone.
    Task<> Close(const CancellationToken& token) {
        for (Connection* hook : {&leaveClick, &leverClick, &pausePress, &catched, &leverSpent, &leverRestored})
            hook->Disconnect();
        backgroundView->Hide(token);
        return View::Hide(token);
    }

    // Keeps the lever button in step with the event while the overlay is open. The last line
    // covers an event achieved before the overlay opened, for which no signal would come.
    void FollowLever() {
        const auto spent = checkableEventsProvider->GetCheckableEvent(checkableEventRunOutOfLightBulbs);
        leverSpent = spent->OnAchieve.Connect(this, [this] { buttonUseLever->GetObject().SetActive(false); });
        leverRestored = spent->OnFail.Connect(this, [this] { buttonUseLever->GetObject().SetActive(true); });
        buttonUseLever->GetObject().SetActive(!spent->Achieved());
    }

    // Leaves the button alone; that follows the other event, in FollowLever.
    void UseLever() { checkableEventsProvider->Achieve(eventToAchieveWhenUseLever); }

    Ref<Button> buttonLeave;
    Ref<Button> buttonUseLever;
    std::string eventToAchieveWhenUseLever;
    /// While this event is achieved, there is no lever.
    std::string checkableEventRunOutOfLightBulbs;
    Ref<TelescopeBackgroundView> backgroundView;
    Ref<ICheckableEventsProvider> checkableEventsProvider;
    Ref<IGameInputControllerManager> gameInputControllerManager;
    Ref<IPlayer> player;
    Ref<IGameRestarter> gameRestarter;

    // The posture button hidden by the latest Show; empty until then.
    Ref<IGameInputView> lastButtonStandBendVisible;
    Connection leaveClick;
    Connection leverClick;
    Connection pausePress;
    Connection catched;
    Connection leverSpent;
    Connection leverRestored;
};

}  // namespace

// The classes are local to this file, so this is the way for the registry to learn of them. The
// background is included because the telescope requires one.
void RegisterInputOverlays(TypeRegistry& types) {
    types.Add<GameInputCatchedView, GameInputCutsceneView, GameInputTelescopeView, TelescopeBackgroundView>();
}

}  // namespace vorn
