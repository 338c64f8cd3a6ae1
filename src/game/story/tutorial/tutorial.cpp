/*
 * Runs the tutorial as one sequence: message, posture, locked room, steps, and then a wait for the
 * closing event. `Guide` does this work around a single promise, which the end events complete
 * with true and a death or a quit with false. The steps' own answers are not used; a flag set by
 * the cancelling handler stops the loop. `PlayGameSequence` waits for `Guide`, adds the closing
 * message and sound on success, and unlocks the room in either case.
 */
#include "engine/physics/collider.h"
#include "game/core/interfaces/canvas_root.h"
#include "game/interaction/interfaces/interactable.h"
#include "game/interaction/interfaces/named_events.h"
#include "game/player/input/interfaces/input_manager.h"
#include "game/player/interfaces/player.h"
#include "game/services/interfaces/audio.h"
#include "game/services/interfaces/localization.h"
#include "game/story/interfaces/puzzles.h"
#include "game/story/story_families.h"
#include "game/story/tutorial/controls_tutorial.h"

namespace vorn {
namespace {

/// Runs its steps in order, with the rest of the room locked, and then waits for the event that ends it.
class Tutorial final : public Component, public ITutorial {
public:
    static void Describe(Schema<Tutorial>& schema) {
        schema.Field("playerBeginStandUp", &Tutorial::playerBeginStandUp)
            .Required("miniTutorials", &Tutorial::miniTutorials)
            .Field("interactablesToDisable", &Tutorial::interactablesToDisable)
            .Field("selectablesToDisable", &Tutorial::selectablesToDisable)
            .Field("objectsToActive", &Tutorial::objectsToActive)
            .Field("startTutorialMessage", &Tutorial::startTutorialMessage)
            .Field("endTutorialMessage", &Tutorial::endTutorialMessage)
            .Required("eventToEndTutorial", &Tutorial::eventToEndTutorial)
            .Field("endTutorialSound", &Tutorial::endTutorialSound)
            .Inject(&Tutorial::checkableEvents, &Tutorial::canvas, &Tutorial::locService, &Tutorial::audio,
                    &Tutorial::gameRestarter, &Tutorial::player, &Tutorial::gameInputControllerManager);
    }

    Task<bool> PlayGameSequence(CancellationToken token) override {
        const bool completed = co_await Guide(token);
        if (completed) {
            // The message is not awaited, so the sound and the unlocking do not wait for it to go
            // away.
            Say(endTutorialMessage, token);
            audio->PlaySound(endTutorialSound);
        }
        SetRoomLocked(false);
        co_return completed;
    }

    // Only `Guide` listens to this event, so a quit has no effect while no tutorial is running.
    void QuitTutorial() override { cancelTutorialEvent.Raise(); }

private:
    Task<bool> Guide(CancellationToken token) {
        const Promise<bool> tcs;
        bool canContinue = true;
        Ref<ControlsTutorial> currentStep;
        // Only records the outcome. A step that is under way is not quit, and the loop still plays
        // those that remain before the promise is read.
        const auto end = [tcs] { tcs.Complete(true); };
        const auto cancel = [&] {
            // Either call may run the sequence to its end, and this frame with it.
            const Ref<ControlsTutorial> step = currentStep;
            // Set before the two calls below, since afterwards this variable may no longer exist.
            // The promise is copied for the same reason: the copy stays valid while `Complete`
            // runs.
            canContinue = false;
            Promise<bool>{tcs}.Complete(false);
            if (step) step->QuitTutorial();
        };
        // Before the first wait: a death or a quit that went unseen would leave the day waiting for ever.
        const std::array handlers{
            gameRestarter->OnEndGame.Connect(this, end),
            checkableEvents->OnAchieve(eventToEndTutorial).Connect(this, end),
            player->OnKilledByEnemy.Connect(this, cancel),
            player->OnDeadByAccident.Connect(this, cancel),
            cancelTutorialEvent.Connect(this, cancel),
        };

        Say(startTutorialMessage, token);
        // Acts only when the posture differs: a standing player with `playerBeginStandUp` false is
        // made to bend down, while one who is already down goes straight on.
        if (player->IsStanding() != playerBeginStandUp) {
            co_await (playerBeginStandUp ? player->StandUp(token) : player->BendDown(token));
        }
        co_await gameInputControllerManager->HideMovementControlsView(token);
        SetRoomLocked(true);

        for (const Ref<ControlsTutorial>& step : miniTutorials) {
            // Catches a cancel that came before the first step as well as one during a step. If
            // the player dies while the movement controls are being hidden, the room is still
            // locked, no step starts, and the promise already holds false.
            if (!canContinue) break;
            if (!player->Alive()) continue;
            // Set before the step starts, so that a cancel during its first wait can reach it.
            currentStep = step;
            co_await step->PlayGameSequence(token);
        }
        // Finishing the steps is not the end: without an end event or a cancel the sequence stays
        // here. If the promise was completed earlier, it goes on at once.
        co_return co_await tcs;
    }

    // Works in both directions: `objectsToActive` are on exactly while the listed interactables
    // and colliders are off, so unlocking also switches those objects off.
    void SetRoomLocked(bool locked) {
        for (const Ref<IInteractable>& interactable : interactablesToDisable) interactable->SetEnabled(!locked);
        for (const Ref<ISelectable>& selectable : selectablesToDisable) {
            for (const Ref<Collider>& collider : selectable->Collider()) collider->SetComponentEnabled(!locked);
        }
        for (const Ref<SceneObject>& object : objectsToActive) object->SetActive(locked);
    }

    void Say(const std::string& key, const CancellationToken& token) {
        canvas->GameMessageView()->ShowMessage(locService->GetLocalizedText(key), token);
    }

    bool playerBeginStandUp = false;
    std::vector<Ref<ControlsTutorial>> miniTutorials;
    std::vector<Ref<IInteractable>> interactablesToDisable;
    std::vector<Ref<ISelectable>> selectablesToDisable;
    std::vector<Ref<SceneObject>> objectsToActive;
    std::string startTutorialMessage;
    std::string endTutorialMessage;
    std::string eventToEndTutorial;
    std::string endTutorialSound;
    Ref<ICheckableEventsProvider> checkableEvents;
    Ref<ICanvasRoot> canvas;
    Ref<ILocalizationService> locService;
    Ref<IAudioProvider> audio;
    Ref<IGameRestarter> gameRestarter;
    Ref<IPlayer> player;
    Ref<IGameInputControllerManager> gameInputControllerManager;

    Event<> cancelTutorialEvent;
};

}  // namespace

void RegisterTutorial(TypeRegistry& types) { types.Add<Tutorial>(); }

}  // namespace vorn
