/*
 * Walks the player along a path into a spot and out again at the press of a button, and lets a
 * level begin with him inside one. A spot offers its button while the player is in its volume,
 * then takes his controls, moves him and swaps in the exit button; the way out reverses this. Both
 * walks share one cancellation source, so that a catch, a death or the end of the game can break
 * off either. The spots also share the player and the on-screen controls, so each must touch them
 * only when its own flags say so.
 */
#include "game/core/interfaces/run.h"
#include "game/core/recognition.h"
#include "game/interaction/hiding/hide_on_enter_place.h"
#include "game/interaction/interaction_families.h"
#include "game/interaction/player_control.h"

namespace vorn {

namespace {

/// A spot that the player enters and leaves by button. It only puts him out of sight: enemies who see him still can.
class HidingPlace final : public Component, public virtual ITriggerListener, public IHidingSpot {
public:
    static void Describe(Schema<HidingPlace>& schema) {
        schema.Field("pathToHide", &HidingPlace::pathToHide)
            .Field("pathToExit", &HidingPlace::pathToExit)
            .Inject(&HidingPlace::player, &HidingPlace::gameInputControllerManager, &HidingPlace::gameRestarter);
    }

    // Forget comes first, so that a walk still under way is cancelled before the controls come
    // back. A spot that does not hold the player leaves him alone.
    void EndHiding() override {
        if (!holdsPlayer) return;
        Forget();
        SetPlayerFree(true);
        FadeControls(true);
    }

private:
    void OnCreated() override {
        gameInputControllerManager->OnHidingPlaceActionBegin.Add(this, &HidingPlace::OnHideInputActionBegin);
        gameInputControllerManager->OnExitHidingPlaceActionBegin.Add(this, &HidingPlace::OnExitInputActionBegin);
        player->OnCatched.Add(this, &HidingPlace::Forget);
        player->OnKilledByEnemy.Add(this, &HidingPlace::Forget);
        player->OnDeadByAccident.Add(this, &HidingPlace::Forget);
        gameRestarter->OnEndGame.Add(this, &HidingPlace::OnEndGame);
    }

    void OnOverlapBegan(Collider& other) override {
        if (!IsPlayerBody(other)) return;
        playerNear = true;
        if (!hiding && !holdsPlayer) Scheme().HidingPlaceInputView()->Show(CancellationToken{});
    }

    void OnOverlapEnded(Collider& other) override {
        if (!IsPlayerBody(other)) return;
        playerNear = false;
        // During a walk the button is left to the walk itself, which fades it on the way in and
        // checks it at the end of the way out.
        if (!hiding) Scheme().HidingPlaceInputView()->Hide({});
    }

    Task<> OnHideInputActionBegin() {
        if (hiding || holdsPlayer || !playerNear) co_return;
        const ScopedFlag busy{hiding};
        // Replaces a token that an earlier Forget may have cancelled, which would otherwise stop
        // this walk at its first check.
        const CancellationToken token = stay.Restart();
        // Set before the first wait, because Forget does nothing without it: a player caught
        // during the fade must already count as held, or the walk would go on.
        holdsPlayer = true;
        co_await FadeControls(false);
        // A stay cancelled during the fade has to end before the next line, or the player would be
        // locked after Forget or EndHiding had already run.
        token.ThrowIfCancelled();
        SetPlayerFree(false);
        co_await player->MoveTo(pathToHide, token);
        token.ThrowIfCancelled();
        co_await Scheme().ExitHidingPlaceInputView()->Show(CancellationToken{});
    }

    Task<> OnExitInputActionBegin() {
        // Asks whether the spot holds the player and not whether he is near, since the path in may
        // have led him out of the volume.
        if (hiding || !holdsPlayer) co_return;
        const ScopedFlag busy{hiding};
        const CancellationToken token = stay.Token();
        co_await Scheme().ExitHidingPlaceInputView()->Hide({});
        token.ThrowIfCancelled();
        co_await player->MoveTo(pathToExit, token);
        token.ThrowIfCancelled();
        holdsPlayer = false;
        KeepLookDirection(*player);
        SetPlayerFree(true);
        co_await FadeControls(true);
        // He may have left the volume while the button was fading in, and OnOverlapEnded does not
        // hide it as long as `hiding` is set.
        if (!playerNear) Scheme().HidingPlaceInputView()->Hide({});
    }

    /// The player has been taken out of the spot by other means.
    void Forget() {
        // All spots hear the same player events, so one that holds nobody must not touch the
        // shared exit button or the look input.
        if (!std::exchange(holdsPlayer, false)) return;
        stay.Cancel();
        Scheme().ExitHidingPlaceInputView()->Hide({});
        Scheme().LookInput()->SetAvailable(true);
    }

    // Clears the nearness as well, so that a press of the hide button does nothing here until the
    // player enters the volume again.
    void OnEndGame() {
        Forget();
        if (std::exchange(playerNear, false)) Scheme().HidingPlaceInputView()->Hide({});
    }

    Task<> FadeControls(bool show) const {
        std::vector<Ref<IWindow>> views{Scheme().MovementInput(), PostureButton(Scheme(), *player)};
        // Hiding includes this button in any case; showing includes it only for a player who is
        // still in the volume.
        if (playerNear || !show) views.emplace_back(Scheme().HidingPlaceInputView());
        if (player->ItemsGrabber()->CarryingItem()) views.emplace_back(Scheme().DropItemInputView());
        std::vector<Task<>> fades;
        for (const Ref<IWindow>& view : views) fades.push_back(show ? view->Show(CancellationToken{}) : view->Hide({}));
        return AllOf(std::move(fades));
    }

    void SetPlayerFree(bool free) const {
        player->SetCanMove(free);
        player->SetCanLook(free);
        Scheme().LookInput()->SetAvailable(free);
    }

    IGameInputController& Scheme() const { return *gameInputControllerManager->GameInputController(); }

    std::vector<Ref<Transform>> pathToHide;
    std::vector<Ref<Transform>> pathToExit;
    Ref<IPlayer> player;
    Ref<IGameInputControllerManager> gameInputControllerManager;
    Ref<IGameRestarter> gameRestarter;

    /// Every spot hears the same two buttons; these two say which one is meant.
    bool playerNear = false;
    bool holdsPlayer = false;
    /// On the way in or out.
    bool hiding = false;
    CancellationSource stay;
};

/// Starts the level with the player inside a spot.
class HiddenStateSetterOnStart final : public Component {
public:
    static void Describe(Schema<HiddenStateSetterOnStart>& schema) {
        // Required, because OnStart uses the spot without a null check.
        schema.Required("hidePlace", &HiddenStateSetterOnStart::hidePlace)
            .Field("state", &HiddenStateSetterOnStart::state)
            .Inject(&HiddenStateSetterOnStart::player);
    }

private:
    void OnStart() override {
        hidePlace->SetHidden(state);
        if (state) hidePlace->PlayerStartInside(player);
    }

    Ref<HideOnEnterPlace> hidePlace;
    bool state = false;
    Ref<IPlayer> player;
};

}  // namespace

void RegisterHidingPlaces(TypeRegistry& types) { types.Add<HideOnEnterPlace, HidingPlace, HiddenStateSetterOnStart>(); }

}  // namespace vorn
