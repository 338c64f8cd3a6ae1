/*
 * Holds the player in a view, either digit wheels or a changed camera, until a promise is
 * completed. Each interaction marks itself busy, sets up a scope guard that undoes the view,
 * connects the events that can complete the promise, and then waits on it. The connections are
 * made before the first wait, so an event during a fade or a camera move is not missed. Locals are
 * destroyed in reverse order, so the connections go before the guard hides the view, and the busy
 * flag is cleared last.
 */
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "game/core/interfaces/run.h"
#include "game/core/interfaces/settings.h"
#include "game/interaction/interactable.h"
#include "game/interaction/interaction_families.h"
#include "game/interaction/interfaces/passwords.h"
#include "game/player/camera/camera_followers.h"
#include "game/player/input/interfaces/input_manager.h"
#include "game/player/interfaces/player.h"
#include "game/story/interfaces/puzzles.h"

namespace vorn {

namespace {

/// The base of interactables that hold the player in an overlay until he is done with it.
class OverlayInteractable : public Interactable {
public:
    static void Describe(Schema<OverlayInteractable>& schema) {
        schema.Base<Interactable>().Inject(&OverlayInteractable::gameInputControllerManager,
                                           &OverlayInteractable::player, &OverlayInteractable::gameRestarter);
    }

protected:
    /// While these are held, the outcome turns false when the player dies or the run ends.
    std::array<Connection, 3> GiveUpWithThePlayer(const Promise<bool>& outcome) {
        const auto giveUp = [outcome] { outcome.Complete(false); };
        return {player->OnKilledByEnemy.Connect(this, giveUp), player->OnDeadByAccident.Connect(this, giveUp),
                gameRestarter->OnEndGame.Connect(this, giveUp)};
    }

    Ref<IGameInputControllerManager> gameInputControllerManager;
    Ref<IPlayer> player;
    // Set for the length of one interaction by a ScopedFlag; a second interaction in that time
    // returns at once.
    bool inUse = false;

private:
    Ref<IGameRestarter> gameRestarter;
};

/// Opens the digit wheels, and responds once they show the run's code. Giving up still counts as an interaction.
class InteractableEnterCode final : public OverlayInteractable {
public:
    static void Describe(Schema<InteractableEnterCode>& schema) {
        schema.Base<OverlayInteractable>()
            .Required("passwordID", &InteractableEnterCode::passwordID)
            .Inject(&InteractableEnterCode::passwordsProvider);
    }

private:
    Task<> ItemResponseToInteraction(CancellationToken token) override {
        if (inUse) co_return;
        const ScopedFlag busy{inUse};
        const Ref<IEnterCodeView> enterCodeView = gameInputControllerManager->EnterCodeView();
        // Hides the wheels on the way out unless dismissed. When the world is ending, the view is
        // left alone.
        ScopeExit hide{[&] {
            if (!GetWorld().IsEnding()) enterCodeView->Hide(token);
        }};

        const Promise<bool> solved;
        const auto giveUp = GiveUpWithThePlayer(solved);
        // The wheels turn while the window fades in, and a code set then must count as well.
        const Connection cancel = enterCodeView->CancelEnterCode.Connect(this, [&] { solved.Complete(false); });
        const Connection check = enterCodeView->CodeEntered.Connect(this, [&](const std::string& code) {
            // A wrong code completes nothing, so the wheels stay open for another try.
            if (passwordsProvider->CheckPassword(passwordID, code)) solved.Complete(true);
        });
        co_await enterCodeView->Show(token);
        if (!co_await solved) co_return;

        // The success path hides the wheels itself, because it needs the task of that hiding to
        // wait on. Left armed, the guard would hide them a second time.
        hide.Dismiss();
        TryDisable();
        // Not awaited, so this interaction ends without waiting for the fade and the reactions.
        RespondAfter(enterCodeView->Hide(token), token);
    }

    Task<> RespondAfter(Task<> hiding, CancellationToken token) {
        co_await hiding;
        // The qualified call runs the base class's response; an unqualified one would dispatch to
        // the override above and enter the code sequence again.
        co_await Interactable::ItemResponseToInteraction(token);
    }

    std::string passwordID;
    Ref<IPasswordsProvider> passwordsProvider;
};

/// Something to look through. It takes over the camera until the player leaves, and runs no reactions.
class InteractableChangeCamera final : public OverlayInteractable {
public:
    static void Describe(Schema<InteractableChangeCamera>& schema) {
        schema.Base<OverlayInteractable>()
            .Field("camLimits", &InteractableChangeCamera::camLimits)
            .Field("changeCameraPosition", &InteractableChangeCamera::changeCameraPosition)
            .Field("cameraPosition", &InteractableChangeCamera::cameraPosition)
            .Field("dropItem", &InteractableChangeCamera::dropItem)
            .Field("desiredFov", &InteractableChangeCamera::desiredFov)
            .Field("removeFog", &InteractableChangeCamera::removeFog)
            .Inject(&InteractableChangeCamera::settings);
    }

private:
    static constexpr float kWalkingFov = 60;
    static constexpr float kCameraMoveSeconds = 0.15f;

    Task<> ItemResponseToInteraction(CancellationToken token) override {
        if (inUse) co_return;
        const ScopedFlag busy{inUse};
        const Ref<ITelescopeInputView> telescopeView = gameInputControllerManager->TelescopeView();
        TakeCamera();
        const ScopeExit leave{[&] {
            if (GetWorld().IsEnding()) return;
            GiveCameraBack();
            telescopeView->Hide(token);
        }};

        // Both outcomes end the same way: the value is ignored, and the guard gives the camera
        // back.
        const Promise<bool> left;
        const auto giveUp = GiveUpWithThePlayer(left);
        const Connection onLeave = telescopeView->OnLeave.Connect(this, [&] { left.Complete(true); });

        if (dropItem && player->ItemsGrabber()->CarryingItem()) co_await player->ItemsGrabber()->DropItem();
        if (changeCameraPosition) {
            const auto movement = player->PlayerCamera()->CameraMovement();
            co_await movement->SetTransformToFollow(cameraPosition, {}, kCameraMoveSeconds, token);
        }
        // Death or the end of the run may have completed the promise during the drop or the camera
        // move. The telescope view then stays closed, and the wait below ends at once.
        if (left.IsPending()) co_await telescopeView->Show(token);
        co_await left;
    }

    void TakeCamera() {
        IPlayerCamera& camera = *player->PlayerCamera();
        camera.CameraMovement()->SetCameraLimits(camLimits);
        camera.Camera()->SetFieldOfView(desiredFov);
        camera.SetCameraFarClipPlane(camera.DefaultFarClipPlane());
        SetFog(false);
    }

    // Restores fixed walking values, as TakeCamera does not remember the earlier ones. The camera
    // is detached even if it was never moved to cameraPosition.
    void GiveCameraBack() {
        IPlayerCamera& camera = *player->PlayerCamera();
        camera.CameraMovement()->SetCameraLimits(nullptr);
        camera.CameraMovement()->FollowSmooth()->Disattach();
        camera.Camera()->SetFieldOfView(kWalkingFov);
        camera.RestoreFarClipPlane();
        SetFog(true);
    }

    void SetFog(bool on) {
        // The same test guards both directions, so the fog is left untouched unless removeFog is
        // set and the darker setting is on.
        if (removeFog && settings->Darker()) GetWorld().Get<Environment>().SetFogOn(on);
    }

    Ref<ICameraParameters> camLimits;
    bool changeCameraPosition = false;
    Ref<Transform> cameraPosition;
    bool dropItem = true;
    // Against the walking view of 60 degrees, 20 degrees enlarges things by tan 30 / tan 10, about
    // 3.3 times.
    float desiredFov = 20;
    bool removeFog = false;
    Ref<ISettings> settings;
};

}  // namespace

void RegisterOverlayInteractables(TypeRegistry& types) { types.Add<InteractableEnterCode, InteractableChangeCamera>(); }

}  // namespace vorn
