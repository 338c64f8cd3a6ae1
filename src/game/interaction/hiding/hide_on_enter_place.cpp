/*
 * Hides the player when he enters a trigger volume and gives him back his controls when he leaves
 * or opens the door. Entering starts HidePlayer, which walks him in, closes the leaves and finally
 * arms the door so that using it calls OpenHidingPlace. `hidden` and the `stay` token mark the
 * current stay, and Vacate ends both, which also stops a walk still under way. Controls taken away
 * in HidePlayer and HideUIButtons are returned in OpenHidingPlace and Reveal, so the two sides
 * must be changed together.
 */
#include "game/interaction/hiding/hide_on_enter_place.h"

#include "engine/physics/character_controller.h"
#include "engine/tween/tween_async.h"
#include "engine/tween/tweens.h"
#include "game/core/interfaces/run.h"
#include "game/core/interfaces/settings.h"
#include "game/core/recognition.h"
#include "game/enemies/ai/interfaces/perception.h"
#include "game/interaction/interfaces/items.h"
#include "game/interaction/interfaces/named_events.h"
#include "game/interaction/player_control.h"
#include "game/services/interfaces/audio.h"

namespace vorn {

namespace {

constexpr float kSwingSeconds = 0.3f;

}  // namespace

void DoorAndHiddenTransform::Describe(Schema<DoorAndHiddenTransform>& schema) {
    schema.Required("doorTransform", &DoorAndHiddenTransform::doorTransform)
        .Field("hiddenPosition", &DoorAndHiddenTransform::hiddenPosition)
        .Field("hiddenRotation", &DoorAndHiddenTransform::hiddenRotation);
}

void HideOnEnterPlace::Describe(Schema<HideOnEnterPlace>& schema) {
    using Spot = HideOnEnterPlace;
    schema.Field("hiddenTransforms", &Spot::hiddenTransforms)
        .Field("interactableDoor", &Spot::interactableDoor)
        .Field("doors", &Spot::doors)
        .Field("eventToAchieveOnEnter", &Spot::eventToAchieveOnEnter)
        .Field("eventToAchieveOnExit", &Spot::eventToAchieveOnExit)
        .Field("hideAudioName", &Spot::hideAudioName)
        .Field("canEnterStandingUp", &Spot::canEnterStandingUp)
        .Field("playerCanMoveHidden", &Spot::playerCanMoveHidden)
        .Field("automaticYPosition", &Spot::automaticYPosition)
        .Field("reverbEffect", &Spot::reverbEffect)
        .Inject(&Spot::gameInputControllerManager, &Spot::audioProvider, &Spot::checkableEventsProvider,
                &Spot::settings, &Spot::gameRestarter);
}

void HideOnEnterPlace::PlayerStartInside(const Ref<IPlayer>& insider) {
    // `hidden` is not set and no walk is run; the first use of the door simply lets him out.
    player = insider;
    ArmLid();
}

void HideOnEnterPlace::EndHiding() {
    if (hidden && player) OpenHidingPlace();
}

void HideOnEnterPlace::OnEnabled() {
    if (interactableDoor) interactableDoor->SetEnabled(true);
}

// A volume that is switched off never hears of the player's leaving.
void HideOnEnterPlace::OnDisabled() {
    if (hidden && !GetWorld().IsEnding()) Vacate();
}

void HideOnEnterPlace::OnOverlapBegan(Collider& other) {
    // Further overlaps during a stay are ignored, so the walk is not restarted.
    if (hidden || !IsPlayerBody(other)) return;
    gameRestarter->OnEndGame.AddOnce(this, &HideOnEnterPlace::InteractDoor);
    player = PlayerOf(other);
    // Not awaited: it runs up to its first wait, so a living player already counts as hidden when
    // OnHide is raised.
    HidePlayer();
    OnHide.Raise();
    if (eventToAchieveOnEnter) checkableEventsProvider->Achieve(*eventToAchieveOnEnter);
}

void HideOnEnterPlace::OnOverlapEnded(Collider& other) {
    if (!IsPlayerBody(other)) return;
    player = PlayerOf(other);
    if (hidden) OpenHidingPlace();
    // Has to follow OpenHidingPlace, which switches the door off. If he left through the door,
    // `hidden` is already false and the door has been off until now.
    if (interactableDoor) interactableDoor->SetEnabled(true);
    OnExit.Raise();
    if (eventToAchieveOnExit) checkableEventsProvider->Achieve(*eventToAchieveOnExit);
    Reveal();
}

Task<> HideOnEnterPlace::HidePlayer() {
    if (!player->Alive()) co_return;
    const CancellationToken token = stay.Restart();
    hidden = true;
    player->TargetBehaviour()->SetIsVisible(false);
    if (interactableDoor) interactableDoor->SetEnabled(false);
    if (!canEnterStandingUp && player->IsStanding()) Scheme().BendDownInputView()->ForceAction();
    player->SetCanMove(false);
    {
        // Tells OpenHidingPlace that the player is being let out before the steps below have given
        // look and movement back.
        const ScopedFlag walking{walkingIn};
        const Task<> walk = WalkIn(token);
        HideUIButtons();
        const Task<> swing = SwingLeaves();
        if (reverbEffect) audioProvider->SetHiddenPostEffects();
        co_await AllOf({walk, swing});
    }
    // The stay was ended during the walk and the controls have been dealt with there. Going on
    // would lock movement again and arm the door for a stay that is over.
    if (token.IsCancelled()) co_return;

    KeepLookDirection(*player);
    Shut();
    player->SetCanLook(true);
    if (playerCanMoveHidden) {
        player->SetCanMove(true);
    } else {
        Scheme().MovementInput()->Hide({});
        // The forced crouch has meanwhile brought up the other posture button.
        Scheme().StandUpInputView()->Hide({});
    }
    // Armed before the door is switched back on, so its first use already finds the listener.
    ArmLid();
    if (interactableDoor) interactableDoor->SetEnabled(true);
}

Task<> HideOnEnterPlace::WalkIn(const CancellationToken& token) {
    if (automaticYPosition) {
        // Puts the points at the player's own height and keeps x and z. With the controller at y =
        // 1.1, a point at (2, 0.3, 5) becomes (2, 1.1, 5). The points keep that height afterwards.
        const float height = player->PlayerMovement()->CharacterController()->GetTransform().Position().y;
        for (const Ref<Transform>& point : hiddenTransforms) {
            point->SetPosition(Flattened(point->Position()) + kUp * height);
        }
    }
    return player->MoveTo(hiddenTransforms, token);
}

Task<> HideOnEnterPlace::SwingLeaves() {
    // With no leaves there is no sound either; Shut then closes the interactable door with its own
    // motion.
    if (doors.empty()) return {};
    auto& tweens = GetWorld().Get<Tweens>();
    const TweenSequence swing = tweens.Sequence();
    for (const DoorAndHiddenTransform& leaf : doors) {
        // It may still be swinging open.
        tweens.KillAll(*leaf.doorTransform);
        // All leaves are joined, so the swing takes 0.3 seconds however many there are.
        swing.Join(tweens.MoveTo(*leaf.doorTransform, leaf.hiddenPosition, kSwingSeconds, Space::Local))
            .Join(tweens.RotateTo(*leaf.doorTransform, leaf.hiddenRotation, kSwingSeconds, Space::Local));
    }
    audioProvider->Play3DSoundAtTransform(hideAudioName, GetTransform());
    return DOAsync(swing);
}

void HideOnEnterPlace::Shut() {
    for (const DoorAndHiddenTransform& leaf : doors) {
        // SwingLeaves has already moved the leaf, so just its state and obstacle are brought into
        // line. Each leaf needs an IOpenClose on its object.
        leaf.doorTransform->GetObject().Require<IOpenClose>().SetClosed(false, false);
    }
    if (doors.empty() && interactableDoor) interactableDoor->SetClosed(true, true);
}

void HideOnEnterPlace::ArmLid() {
    if (interactableDoor) lidOpened = interactableDoor->OnInteract.Connect(this, &HideOnEnterPlace::OpenHidingPlace);
}

void HideOnEnterPlace::HideUIButtons() {
    // Picks the button for the posture at this moment, which is why the other one may need hiding
    // after the walk.
    PostureButton(Scheme(), *player)->Hide({});
    if (player->ItemsGrabber()->CarryingItem()) {
        Scheme().DropItemInputView()->Hide({});
        player->ItemsGrabber()->CurrentItem()->Hide();
    }
    Scheme().TrapInputView()->Hide({});
}

void HideOnEnterPlace::OpenHidingPlace() {
    Log().Info("OpenHidingPlace");
    // Read before Vacate, because cancelling the stay can wake HidePlayer, which then clears the
    // flag.
    const bool cutShort = walkingIn;
    Vacate();
    if (interactableDoor) interactableDoor->SetEnabled(false);

    if (cutShort) player->SetCanLook(true);
    // A spot that allows movement has already returned it once the walk is over, so this is for
    // the locked spots and for a walk cut short.
    if (cutShort || !playerCanMoveHidden) {
        player->SetCanMove(true);
        Scheme().MovementInput()->Show(CancellationToken{});
    }
    if (player->ItemsGrabber()->CarryingItem()) {
        Scheme().DropItemInputView()->Show(CancellationToken{});
        player->ItemsGrabber()->CurrentItem()->Show();
    }
    Reveal();
}

void HideOnEnterPlace::Vacate() {
    hidden = false;
    stay.Cancel();
    // Without this, using the door after the stay would run OpenHidingPlace again.
    lidOpened.Disconnect();
    if (reverbEffect) audioProvider->SetNormalPostEffects();
}

void HideOnEnterPlace::Reveal() {
    // In Ghost mode the player remains invisible after leaving.
    if (settings->DifficultyMode() != DifficultyMode::Ghost) player->TargetBehaviour()->SetIsVisible(true);
    PostureButton(Scheme(), *player)->Show(CancellationToken{});
    Scheme().TrapInputView()->Show(CancellationToken{});
}

void HideOnEnterPlace::InteractDoor() {
    if (interactableDoor) interactableDoor->Interact({});
    // Using the door may already have ended the stay through the armed listener; this covers the
    // case where it has not, such as during the walk in.
    if (hidden) Vacate();
}

IGameInputController& HideOnEnterPlace::Scheme() const { return *gameInputControllerManager->GameInputController(); }

}  // namespace vorn
