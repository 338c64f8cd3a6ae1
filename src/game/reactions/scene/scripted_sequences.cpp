/*
 * Runs the longer sequences that an interaction can start: a guided walk, a first-person
 * animation, a timeline, a cutscene or a teleport. Apart from the teleport, each is a coroutine
 * that prepares the scene, awaits the sequence and then finishes up, so the statements after a
 * co_await are the ones that run at its end. Preparations such as disabled colliders or locked
 * controls are undone there, in roughly the reverse order. RegisterScriptedSequences adds the
 * components to the type registry.
 */
#include "engine/physics/collider.h"
#include "engine/timeline/timeline_player.h"
#include "game/core/interfaces/time_adapter.h"
#include "game/enemies/ai/interfaces/zones.h"
#include "game/interaction/interfaces/interactable.h"
#include "game/interaction/interfaces/named_events.h"
#include "game/interaction/interfaces/teleport.h"
#include "game/player/input/interfaces/input_manager.h"
#include "game/player/interfaces/camera.h"
#include "game/player/interfaces/player.h"
#include "game/reactions/reaction_bases.h"
#include "game/reactions/reaction_families.h"
#include "game/story/interfaces/cutscenes.h"

namespace vorn {

namespace {

// Sets one state for all and remembers no earlier one. Callers switch the list off before a
// sequence and on after it, so a collider that was already off beforehand ends up on.
void SwitchColliders(const std::vector<Ref<Collider>>& colliders, bool enabled) {
    for (const Ref<Collider>& collider : colliders) collider->SetComponentEnabled(enabled);
}

/// Takes the controls and walks the player along a path, such as through a crawl hole.
class MovePlayerToPositionOnInteract final : public OnInteract {
public:
    static void Describe(Schema<MovePlayerToPositionOnInteract>& schema) {
        schema.Required("path", &MovePlayerToPositionOnInteract::path)
            .Field("collidersToAvoid", &MovePlayerToPositionOnInteract::collidersToAvoid)
            .Field("canPassStandingUp", &MovePlayerToPositionOnInteract::canPassStandingUp)
            .Inject(&MovePlayerToPositionOnInteract::player,
                    &MovePlayerToPositionOnInteract::gameInputControllerManager,
                    &MovePlayerToPositionOnInteract::timeAdapter);
    }

    // The order matters: pausing is hidden, the colliders are off and the controls are locked
    // before the player starts to move, and they come back only once he has arrived.
    Task<> DoOnInteract(CancellationToken token) override {
        Controls().PauseGameInputView()->Hide(token);
        SwitchColliders(collidersToAvoid, false);
        SetPlayerFree(false);
        // The crouch is forced only on a player who stands in front of a passage too low for that.
        // One who is already crouching skips both the action and the wait.
        if (!canPassStandingUp && player->IsStanding()) {
            Controls().BendDownInputView()->ForceAction();
            // Gives the crouch a moment to take hold before the walk begins.
            co_await timeAdapter->Delay(kCrouchMilliseconds, token);
        }
        co_await player->MoveTo(path, token);
        // Has to come before the player may look around again, because from then on the camera
        // follows its desired rotation.
        KeepViewDirection();
        // The player can die on the way. His controls then stay locked, while the colliders and
        // the pause input are restored in either case.
        if (player->Alive()) SetPlayerFree(true);
        SwitchColliders(collidersToAvoid, true);
        Controls().PauseGameInputView()->Show(token);
    }

private:
    // In milliseconds and passed as a plain number, unlike the delays elsewhere that are wrapped
    // in Seconds.
    static constexpr int kCrouchMilliseconds = 100;

    IGameInputController& Controls() const { return *gameInputControllerManager->GameInputController(); }

    void SetPlayerFree(bool free) const {
        player->SetCanMove(free);
        player->SetCanLook(free);
    }

    /// Otherwise the view would swing back to where the player last turned it.
    void KeepViewDirection() const {
        const Ref<IPlayerCamera> camera = player->PlayerCamera();
        const Vec3 rotation = camera->GetCameraRotation();
        // The desired rotation takes the turn about y first and the one about x second. A camera
        // rotation of x = 10 and y = 90 is therefore passed as {90, 10}.
        camera->CameraMovement()->SetDesiredRotation({rotation.y, rotation.x});
    }

    std::vector<Ref<Transform>> path;
    std::vector<Ref<Collider>> collidersToAvoid;
    // By default a standing player is made to crouch first; content sets this for passages that
    // are high enough.
    bool canPassStandingUp = false;
    Ref<IPlayer> player;
    Ref<IGameInputControllerManager> gameInputControllerManager;
    Ref<ITimeAdapter> timeAdapter;
};

/// Plays a scripted first-person animation.
class AnimateCameraOnInteract final : public OnInteract {
public:
    static void Describe(Schema<AnimateCameraOnInteract>& schema) {
        schema.Required("animationDummy", &AnimateCameraOnInteract::animationDummy)
            .Field("collidersToAvoid", &AnimateCameraOnInteract::collidersToAvoid);
    }

    Task<> DoOnInteract(CancellationToken token) override {
        SwitchColliders(collidersToAvoid, false);
        // Keeps the object from being used again while its animation still plays. It is enabled
        // once more after the animation, whatever its state was before.
        Find<IInteractable>()->SetEnabled(false);
        co_await animationDummy->Play(token);
        Find<IInteractable>()->SetEnabled(true);
        SwitchColliders(collidersToAvoid, true);
    }

private:
    Ref<IPlayAnimation> animationDummy;
    std::vector<Ref<Collider>> collidersToAvoid;
};

/// Plays a timeline while the game goes on, and achieves an event at its end.
class PlayPlayableOnInteract final : public OnInteract {
public:
    static void Describe(Schema<PlayPlayableOnInteract>& schema) {
        schema.Required("cutsceneAnimation", &PlayPlayableOnInteract::cutsceneAnimation)
            .Field("eventToAchieveOnFinishPlayable", &PlayPlayableOnInteract::eventToAchieveOnFinishPlayable)
            .Field("disableCutSceneOnFinish", &PlayPlayableOnInteract::disableCutSceneOnFinish)
            .Inject(&PlayPlayableOnInteract::timeAdapter, &PlayPlayableOnInteract::checkableEventsProvider);
    }

    Task<> DoOnInteract(CancellationToken) override {
        // The object may be hidden, for instance by an earlier run with disableCutSceneOnFinish,
        // so it is switched on before it plays.
        cutsceneAnimation->GetObject().SetActive(true);
        cutsceneAnimation->Play();
        // The end is timed, not signalled: a timeline with a duration of 4 seconds achieves its
        // event 4 seconds after the start.
        co_await timeAdapter->Delay(Seconds{cutsceneAnimation->Duration()});
        checkableEventsProvider->Achieve(eventToAchieveOnFinishPlayable);
        // Comes last, so the timeline stays visible until its event has been achieved.
        if (disableCutSceneOnFinish) cutsceneAnimation->GetObject().SetActive(false);
    }

private:
    Ref<TimelinePlayer> cutsceneAnimation;
    std::string eventToAchieveOnFinishPlayable;
    bool disableCutSceneOnFinish = false;
    Ref<ITimeAdapter> timeAdapter;
    Ref<ICheckableEventsProvider> checkableEventsProvider;
};

class PlayCutsceneOnInteract final : public OnInteract {
public:
    static void Describe(Schema<PlayCutsceneOnInteract>& schema) {
        schema.Required("cutsceneName", &PlayCutsceneOnInteract::cutsceneName)
            .Field("objectsToActiveOnEndCutscene", &PlayCutsceneOnInteract::objectsToActiveOnEndCutscene)
            .Field("keepCutsceneActive", &PlayCutsceneOnInteract::keepCutsceneActive)
            .Field("showPlayerAndEnemies", &PlayCutsceneOnInteract::showPlayerAndEnemies)
            .Inject(&PlayCutsceneOnInteract::cutsceneManager);
    }

    Task<> DoOnInteract(CancellationToken token) override {
        co_await cutsceneManager->PlayCutscene(cutsceneName, 0, keepCutsceneActive, showPlayerAndEnemies, token);
        // Runs when the awaited cutscene is over, so the objects do not appear while it plays.
        for (const Ref<SceneObject>& object : objectsToActiveOnEndCutscene) object->SetActive(true);
    }

private:
    std::string cutsceneName;
    std::vector<Ref<SceneObject>> objectsToActiveOnEndCutscene;
    bool keepCutsceneActive = false;
    bool showPlayerAndEnemies = true;
    Ref<ICutsceneManager> cutsceneManager;
};

/// Acts as if the player had walked into a teleport zone, and does not wait for his arrival.
class UseTeleportOnInteract final : public OnInteract {
public:
    static void Describe(Schema<UseTeleportOnInteract>& schema) {
        schema.Required("teleportZone", &UseTeleportOnInteract::teleportZone)
            .Inject(&UseTeleportOnInteract::teleportZonesController);
    }

    Task<> DoOnInteract(CancellationToken token) override {
        teleportZonesController->OnEnterZone(teleportZone, token);
        return {};
    }

private:
    Ref<ILocationTrigger> teleportZone;
    Ref<ITeleportZonesController> teleportZonesController;
};

}  // namespace

// The one way to these classes from outside, as they sit in an unnamed namespace. A new sequence
// must be added here.
void RegisterScriptedSequences(TypeRegistry& types) {
    types.Add<MovePlayerToPositionOnInteract, AnimateCameraOnInteract, PlayPlayableOnInteract, PlayCutsceneOnInteract,
              UseTeleportOnInteract>();
}

}  // namespace vorn
