/*
 * Makes level objects respond when a named cutscene begins or ends. A common base looks the
 * cutscene up through the manager, connects to one of its events and calls React, which the
 * concrete components override. Their constructors fix two choices: which event they follow, and
 * whether they connect on creation or on start. Intermediate bases hold the shared work for
 * switching objects, changing layers and moving doors, so their begin and end variants often
 * differ in those two choices alone. Schemas chain through Base, which is how cutsceneName and the
 * manager reach the derived types.
 */
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "game/core/interfaces/canvas_root.h"
#include "game/core/interfaces/settings.h"
#include "game/core/interfaces/time_adapter.h"
#include "game/enemies/ai/interfaces/death.h"
#include "game/enemies/ai/interfaces/enemy.h"
#include "game/interaction/interfaces/interactable.h"
#include "game/interaction/interfaces/named_events.h"
#include "game/player/interfaces/player.h"
#include "game/services/interfaces/analytics.h"
#include "game/services/interfaces/audio_zones.h"
#include "game/services/interfaces/localization.h"
#include "game/story/interfaces/cutscenes.h"
#include "game/story/story_families.h"

namespace vorn {
namespace {

enum class Moment { Begin, End };
// The callback in which a reaction connects. A begin or end raised before that point is missed, so
// changing a type's choice can lose events.
enum class ListensFrom { Creation, Start };

/// Does something whenever one cutscene begins or ends. Without a cutscene of that name it stays inert.
class CutsceneReaction : public Component {
public:
    static void Describe(Schema<CutsceneReaction>& schema) {
        schema.Required("cutsceneName", &CutsceneReaction::cutsceneName).Inject(&CutsceneReaction::cutsceneManager);
    }

protected:
    // Both choices belong to the type and are not read from content, so each leaf passes them here
    // as constants.
    CutsceneReaction(Moment moment, ListensFrom listensFrom) : moment(moment), listensFrom(listensFrom) {}

    // Runs at every raise of the event, so a replayed cutscene triggers it again unless
    // StopListening was called.
    virtual void React() = 0;
    void StopListening() { handler.Disconnect(); }

    std::string cutsceneName;

private:
    // Final here and in OnStart, so a derived type cannot override them and lose the connection by
    // accident. Further setup goes elsewhere, as DoorOnCutscene does with OnLoaded.
    void OnCreated() final {
        if (listensFrom == ListensFrom::Creation) Listen();
    }

    void OnStart() final {
        if (listensFrom == ListensFrom::Start) Listen();
    }

    // The name is looked up once. If nothing is found the handler stays unconnected, and a
    // cutscene that turns up later under that name is not picked up.
    void Listen() {
        const Ref<ICutscene> cutscene = cutsceneManager->FindCutscene(cutsceneName);
        if (!cutscene) return;
        // These are the cutscene's own events, not those the manager raises for whichever cutscene
        // plays, so React needs no check of the name.
        Event<>& event = moment == Moment::Begin ? cutscene->OnCutsceneBegin : cutscene->OnEndCutscene;
        handler = event.Connect(this, &CutsceneReaction::React);
    }

    Moment moment;
    ListensFrom listensFrom;
    Ref<ICutsceneManager> cutsceneManager;
    Connection handler;
};

class SendAnalyticEventOnEndCutscene final : public CutsceneReaction {
public:
    SendAnalyticEventOnEndCutscene() : CutsceneReaction(Moment::End, ListensFrom::Start) {}

    static void Describe(Schema<SendAnalyticEventOnEndCutscene>& schema) {
        using Self = SendAnalyticEventOnEndCutscene;
        schema.Base<CutsceneReaction>().Inject(&Self::settings, &Self::analytics);
    }

private:
    void React() override {
        // For a cutscene named Intro the event is EndCutscene_Intro. Mode and lives are read at
        // the end of the cutscene, so they show the state at that time.
        analytics->CustomEvent("EndCutscene_" + cutsceneName,
                               {{"GameMode", settings->DifficultyMode()}, {"Lifes", settings->CurrentGameLifes()}});
    }

    Ref<ISettings> settings;
    Ref<IAnalyticsService> analytics;
};

/// At the first end only.
class AchieveCheckableEventOnEndCutscene final : public CutsceneReaction {
public:
    AchieveCheckableEventOnEndCutscene() : CutsceneReaction(Moment::End, ListensFrom::Creation) {}

    static void Describe(Schema<AchieveCheckableEventOnEndCutscene>& schema) {
        using Self = AchieveCheckableEventOnEndCutscene;
        schema.Base<CutsceneReaction>()
            .Required("checkableEvent", &Self::checkableEvent)
            .Inject(&Self::checkableEventsProvider);
    }

private:
    void React() override {
        // Disconnects before achieving, so that even if the achievement leads to the same cutscene
        // ending again, this does not run twice.
        StopListening();
        checkableEventsProvider->Achieve(checkableEvent);
    }

    std::string checkableEvent;
    Ref<ICheckableEventsProvider> checkableEventsProvider;
};

class ShowTextOnEndCutscene final : public CutsceneReaction {
public:
    ShowTextOnEndCutscene() : CutsceneReaction(Moment::End, ListensFrom::Start) {}

    static void Describe(Schema<ShowTextOnEndCutscene>& schema) {
        using Self = ShowTextOnEndCutscene;
        schema.Base<CutsceneReaction>()
            .Required("textToShow", &Self::textToShow)
            .Inject(&Self::canvas, &Self::localizationService);
    }

private:
    void React() override {
        // The text is looked up when the cutscene ends, not when the level loads, so it comes from
        // the localisation service's state at that time. The empty token ties the message to no
        // cancellation.
        canvas->GameMessageView()->ShowMessage(localizationService->GetLocalizedText(textToShow), CancellationToken{});
    }

    // A localisation key, not the text itself.
    std::string textToShow;
    Ref<ICanvasRoot> canvas;
    Ref<ILocalizationService> localizationService;
};

class SetBooleanAnimatorParameterOnEndCutscene final : public CutsceneReaction {
public:
    SetBooleanAnimatorParameterOnEndCutscene() : CutsceneReaction(Moment::End, ListensFrom::Start) {}

    static void Describe(Schema<SetBooleanAnimatorParameterOnEndCutscene>& schema) {
        using Self = SetBooleanAnimatorParameterOnEndCutscene;
        schema.Base<CutsceneReaction>()
            .Required("animator", &Self::animator)
            .Required("parameterName", &Self::parameterName)
            .Field("valueToSet", &Self::valueToSet);
    }

private:
    void React() override { animator->SetBool(parameterName, valueToSet); }

    Ref<Animator> animator;
    std::string parameterName;
    // Content sets this to false to clear the parameter. The same value is written at every end;
    // it does not toggle.
    bool valueToSet = true;
};

/// Wakes an enemy that lies stunned, and starts it anew.
class ResetEnemyOnEndCutscene final : public CutsceneReaction {
public:
    ResetEnemyOnEndCutscene() : CutsceneReaction(Moment::End, ListensFrom::Start) {}

    static void Describe(Schema<ResetEnemyOnEndCutscene>& schema) {
        using Self = ResetEnemyOnEndCutscene;
        schema.Base<CutsceneReaction>()
            .Required("enemyAI", &Self::enemyAI)
            .Required("killableEnemy", &Self::killableEnemy)
            .Inject(&Self::timeAdapter);
    }

private:
    // The pause in milliseconds between calling off the death and restarting the AI.
    static constexpr int kRestartDelayMs = 200;

    // React cannot wait, so the task is started and let go: other listeners of the event go on
    // while the delay is still running.
    void React() override { ResetEnemy(); }

    Task<> ResetEnemy() {
        // The death has to be called off before the restart, with the delay between them; the AI
        // starts again only after that.
        killableEnemy->CancelDie();
        co_await timeAdapter->Delay(kRestartDelayMs);
        enemyAI->RestartAI();
    }

    Ref<IAI> enemyAI;
    Ref<IKillable> killableEnemy;
    Ref<ITimeAdapter> timeAdapter;
};

/// Switches its own object on, or off when it is active in the hierarchy already.
class ActiveObjectOnCutscene : public CutsceneReaction {
public:
    static void Describe(Schema<ActiveObjectOnCutscene>& schema) {
        schema.Base<CutsceneReaction>().Field("unactiveIfActived", &ActiveObjectOnCutscene::unactiveIfActived);
    }

protected:
    using CutsceneReaction::CutsceneReaction;

    // An inactive object is always switched on. An active one goes off when unactiveIfActived is
    // true and stays on when it is false, so with the default a replay flips the object back: on
    // at the first end, off at the second.
    void Switch(SceneObject& object) const { object.SetActive(!object.IsActive() || !unactiveIfActived); }

private:
    void React() override { Switch(GetObject()); }

    bool unactiveIfActived = true;
};

// Begin listens from creation and end from start; the ActiveOtherObjects pair below has it the
// other way round.
struct ActiveObjectOnBeginCutscene final : ActiveObjectOnCutscene {
    ActiveObjectOnBeginCutscene() : ActiveObjectOnCutscene(Moment::Begin, ListensFrom::Creation) {}
};

struct ActiveObjectOnEndCutscene final : ActiveObjectOnCutscene {
    ActiveObjectOnEndCutscene() : ActiveObjectOnCutscene(Moment::End, ListensFrom::Start) {}
};

class ActiveOtherObjectsOnCutscene : public ActiveObjectOnCutscene {
public:
    static void Describe(Schema<ActiveOtherObjectsOnCutscene>& schema) {
        // Basing this on ActiveObjectOnCutscene brings in unactiveIfActived as well as
        // cutsceneName; the one flag holds for the whole list.
        schema.Base<ActiveObjectOnCutscene>().Required("objectsToActive",
                                                       &ActiveOtherObjectsOnCutscene::objectsToActive);
    }

protected:
    using ActiveObjectOnCutscene::ActiveObjectOnCutscene;

private:
    // Replaces the switching of the component's own object, which now changes only if it is listed
    // too.
    void React() override {
        // Each object is judged by its own state when its turn comes, so a mixed list swaps: on
        // and off become off and on. Order matters for related objects: if an inactive parent
        // comes before its child, switching the parent on can make the child active, and the child
        // is then switched off.
        for (const Ref<SceneObject>& object : objectsToActive) Switch(*object);
    }

    std::vector<Ref<SceneObject>> objectsToActive;
};

struct ActiveOtherObjectsOnBeginCutscene final : ActiveOtherObjectsOnCutscene {
    ActiveOtherObjectsOnBeginCutscene() : ActiveOtherObjectsOnCutscene(Moment::Begin, ListensFrom::Start) {}
};

struct ActiveOtherObjectsOnEndCutscene final : ActiveOtherObjectsOnCutscene {
    ActiveOtherObjectsOnEndCutscene() : ActiveOtherObjectsOnCutscene(Moment::End, ListensFrom::Creation) {}
};

/// Changes the direct children only: the object itself and what lies deeper keep their layers.
class ChangeLayerOfObjectOnCutscene : public CutsceneReaction {
public:
    static void Describe(Schema<ChangeLayerOfObjectOnCutscene>& schema) {
        using Self = ChangeLayerOfObjectOnCutscene;
        schema.Base<CutsceneReaction>()
            .Required("objectToChangeLayer", &Self::objectToChangeLayer)
            .Required("changeLayerName", &Self::changeLayerName);
    }

protected:
    using CutsceneReaction::CutsceneReaction;

private:
    void React() override {
        // The earlier layers are not remembered. To put them back at the end, a second component
        // has to name the old layer.
        for (SceneObject* child : objectToChangeLayer->Children()) child->SetLayer(changeLayerName);
    }

    Ref<SceneObject> objectToChangeLayer;
    // Holds a Layer, not a string, in spite of its name.
    Layer changeLayerName;
};

struct ChangeLayerOfObjectOnBeginCutscene final : ChangeLayerOfObjectOnCutscene {
    ChangeLayerOfObjectOnBeginCutscene() : ChangeLayerOfObjectOnCutscene(Moment::Begin, ListensFrom::Start) {}
};

struct ChangeLayerOfObjectOnEndCutscene final : ChangeLayerOfObjectOnCutscene {
    ChangeLayerOfObjectOnEndCutscene() : ChangeLayerOfObjectOnCutscene(Moment::End, ListensFrom::Creation) {}
};

/// Snaps the door on its object into a pose.
class DoorOnCutscene : public CutsceneReaction {
protected:
    using CutsceneReaction::CutsceneReaction;

    // Not read from content but found on the same object in OnLoaded, so React can use it
    // directly.
    Ref<IOpenClose> openClose;

private:
    // A missing door is reported against the component's fields at loading, long before a cutscene
    // would need it.
    void OnLoaded(Reader& reader, const Node& fields) override {
        openClose = Find<IOpenClose>();
        if (!openClose) reader.Fault(fields, "expected something that opens and closes on the same object");
    }
};

class CloseOnBeginCutscene final : public DoorOnCutscene {
public:
    CloseOnBeginCutscene() : DoorOnCutscene(Moment::Begin, ListensFrom::Start) {}

private:
    // Closes without asking for the present state, unlike OpenOnEndCutscene, which checks first.
    void React() override { openClose->SetClosed(true, false); }
};

class CloseOnEndCutscene final : public DoorOnCutscene {
public:
    CloseOnEndCutscene() : DoorOnCutscene(Moment::End, ListensFrom::Creation) {}

private:
    void React() override { openClose->SetClosed(true, false); }
};

class OpenOnEndCutscene final : public DoorOnCutscene {
public:
    OpenOnEndCutscene() : DoorOnCutscene(Moment::End, ListensFrom::Creation) {}

private:
    void React() override {
        // A door that is already open gets no second call.
        if (!openClose->IsOpen()) openClose->SetOpen(true, false);
    }
};

class MovePlayerToTransformOnBeginCutscene final : public CutsceneReaction {
public:
    MovePlayerToTransformOnBeginCutscene() : CutsceneReaction(Moment::Begin, ListensFrom::Start) {}

    static void Describe(Schema<MovePlayerToTransformOnBeginCutscene>& schema) {
        using Self = MovePlayerToTransformOnBeginCutscene;
        schema.Base<CutsceneReaction>().Required("targetTransform", &Self::targetTransform).Inject(&Self::player);
    }

private:
    void React() override {
        const Ref<IPlayerCamera> camera = player->PlayerCamera();
        // Player and camera are both halted first, so that movement already under way does not
        // carry on into the new pose.
        player->PlayerMovement()->StopMovement();
        camera->StopCameraMovement();

        const Vec3 position = targetTransform->Position();
        const Vec3 angles = targetTransform->Euler();
        // The camera takes over x and z but keeps its own height: with the target at (4, 0, 7) and
        // the camera at height 1.6 it goes to (4, 1.6, 7). The character controller below gets the
        // full position.
        camera->Transform()->SetPosition({position.x, camera->Transform()->Position().y, position.z});
        player->PlayerMovement()->SetCharacterControllerPositionAndRotation(position, angles);
        camera->SetCameraRotation(angles);

        // The smoothing gets its goal from the rotation the camera now reports, with y before x: a
        // view of (10, 90, 0) becomes {90, 10}. It is set before the smoothing starts, which would
        // otherwise begin with the earlier goal.
        const Vec3 view = camera->GetCameraRotation();
        camera->CameraMovement()->SetDesiredRotation({view.y, view.x});
        camera->CameraMovement()->StartSmoothCamera();
        camera->SetCanLook(true);
    }

    Ref<Transform> targetTransform;
    Ref<IPlayer> player;
};

class PlayAmbienceSoundOnBeginCutscene final : public CutsceneReaction {
public:
    PlayAmbienceSoundOnBeginCutscene() : CutsceneReaction(Moment::Begin, ListensFrom::Start) {}

    static void Describe(Schema<PlayAmbienceSoundOnBeginCutscene>& schema) {
        schema.Base<CutsceneReaction>().Required("audioZone", &PlayAmbienceSoundOnBeginCutscene::audioZone);
    }

private:
    // The controller is looked up in the scene at each begin instead of being injected.
    void React() override { GetScene().Find<IAudioZonesController>()->ForceEnterZone(audioZone, {}); }

    Ref<IAudioZone> audioZone;
};

class EnableRigidbodyOnBeginCutscene final : public CutsceneReaction {
public:
    EnableRigidbodyOnBeginCutscene() : CutsceneReaction(Moment::Begin, ListensFrom::Start) {}

    static void Describe(Schema<EnableRigidbodyOnBeginCutscene>& schema) {
        schema.Base<CutsceneReaction>().Required("rb", &EnableRigidbodyOnBeginCutscene::rb);
    }

private:
    // A body that is no longer kinematic is moved by forces and gravity. Nothing here turns it
    // back when the cutscene ends.
    void React() override { rb->SetKinematic(false); }

    Ref<RigidBody> rb;
};

}  // namespace

// Only the concrete types are registered, not the shared bases; a new reaction has to be added to
// this list.
void RegisterCutsceneReactions(TypeRegistry& types) {
    types.Add<SendAnalyticEventOnEndCutscene, AchieveCheckableEventOnEndCutscene, ShowTextOnEndCutscene,
              SetBooleanAnimatorParameterOnEndCutscene, ResetEnemyOnEndCutscene, ActiveObjectOnBeginCutscene,
              ActiveObjectOnEndCutscene, ActiveOtherObjectsOnBeginCutscene, ActiveOtherObjectsOnEndCutscene,
              ChangeLayerOfObjectOnBeginCutscene, ChangeLayerOfObjectOnEndCutscene, CloseOnBeginCutscene,
              CloseOnEndCutscene, OpenOnEndCutscene, MovePlayerToTransformOnBeginCutscene,
              PlayAmbienceSoundOnBeginCutscene, EnableRigidbodyOnBeginCutscene>();
}

}  // namespace vorn
