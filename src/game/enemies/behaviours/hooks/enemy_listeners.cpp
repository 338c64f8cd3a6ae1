/*
 * Connects events of enemies and of the game's progress to effects outside the behaviours:
 * messages, achieved events, calls to a place, unlocked interactions and small reactions to noise.
 * Each component subscribes in OnStart and then acts only when its event is raised. Two abstract
 * bases hold the subscription and the test, and leave the goal or the reaction to their derived
 * classes. Most subscriptions last as long as the component, but the one that guards an
 * interactable keeps its connections so that it can cut them.
 */
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "game/core/interfaces/canvas_root.h"
#include "game/core/interfaces/progress.h"
#include "game/core/utilities.h"
#include "game/enemies/ai/interfaces/death.h"
#include "game/enemies/ai/interfaces/enemy.h"
#include "game/enemies/ai/interfaces/enemy_animator.h"
#include "game/enemies/ai/interfaces/perception.h"
#include "game/enemies/behaviours/behaviour_families.h"
#include "game/enemies/behaviours/enemy_lookup.h"
#include "game/enemies/behaviours/interfaces/hits.h"
#include "game/interaction/interfaces/interactable.h"
#include "game/interaction/interfaces/items.h"
#include "game/interaction/interfaces/named_events.h"
#include "game/services/interfaces/localization.h"
#include "game/ui/interfaces/message_views.h"

namespace vorn {
namespace {

/// Tells the player how long a shock will last.
class ShowMessageOnTemporarilyElectrocute final : public Component {
public:
    static void Describe(Schema<ShowMessageOnTemporarilyElectrocute>& schema) {
        using Self = ShowMessageOnTemporarilyElectrocute;
        schema.Required("message", &Self::message).Inject(&Self::canvasRoot, &Self::localizationService);
    }

private:
    void OnStart() override {
        // Needs an IElectrocutable on the same object, and shows whatever time that one raises its
        // event with.
        GetObject().Require<IElectrocutable>().OnElectrocuted.Add(this, &ShowMessageOnTemporarilyElectrocute::Show);
    }

    void Show(float time) {
        // Rounds to the nearest whole number, with halves going away from zero: 7.4 is shown as 7
        // and 7.5 as 8.
        const std::string seconds = std::to_string(std::lround(time));
        const std::string text = FillPlaceholder(localizationService->GetLocalizedText(message), seconds);
        canvasRoot->GameMessageView()->ShowMessage(text, {});
    }

    std::string message;
    Ref<ICanvasRoot> canvasRoot;
    Ref<ILocalizationService> localizationService;
};

/// Counts deaths, not enemies: one that falls twice counts twice.
class AchieveCheckableEventOnEnemiesAreDead final : public Component {
public:
    static void Describe(Schema<AchieveCheckableEventOnEnemiesAreDead>& schema) {
        using Self = AchieveCheckableEventOnEnemiesAreDead;
        schema.Field("enemiensObjects", &Self::enemiensObjects)
            .Required("eventToAchieveOnCheatName", &Self::eventToAchieveOnCheatName)
            .Field("achieveEventJustOnce", &Self::achieveEventJustOnce)
            .Inject(&Self::checkableEventsProvider);
    }

private:
    void OnStart() override {
        for (const Ref<SceneObject>& enemy : enemiensObjects) {
            // Objects that cannot be killed are passed over without a subscription.
            if (const auto killable = enemy->Find<IKillable>()) {
                killable->OnBeKilled.Add(this, &AchieveCheckableEventOnEnemiesAreDead::CountDeath);
            }
        }
    }

    void CountDeath() {
        // With three objects listed, the first two deaths return here and the third achieves the
        // event. The count is not reset, so a fourth death achieves it again, and
        // achieveEventJustOnce is passed along to tell the provider how to take that.
        if (++enemiesKilled < enemiensObjects.size()) return;
        checkableEventsProvider->Achieve(eventToAchieveOnCheatName, achieveEventJustOnce);
    }

    std::vector<Ref<SceneObject>> enemiensObjects;
    std::string eventToAchieveOnCheatName;
    bool achieveEventJustOnce = true;
    Ref<ICheckableEventsProvider> checkableEventsProvider;
    std::size_t enemiesKilled = 0;
};

/// Calls its enclosable enemy somewhere whenever a named event is achieved.
class EnemyCaller : public Component {
public:
    static void Describe(Schema<EnemyCaller>& schema) {
        schema.Required("eventToCheckName", &EnemyCaller::eventToCheckName)
            .Inject(&EnemyCaller::checkableEventsProvider);
    }

private:
    // Asked for at each call and not at the start, so a goal that moves is followed.
    virtual Vec3 Goal() const = 0;

    void OnStart() override { checkableEventsProvider->OnAchieve(eventToCheckName).Add(this, &EnemyCaller::Call); }
    void Call() { GetObject().Require<IEnclosableEnemy>().CallToPosition(Goal()); }

    std::string eventToCheckName;
    Ref<ICheckableEventsProvider> checkableEventsProvider;
};

// The goal is a transform in the scene, read when the event comes, so the enemy is sent to where
// that transform is at that moment.
class CallEnemyToPositionOnAchieveCheckableEvent final : public EnemyCaller {
public:
    static void Describe(Schema<CallEnemyToPositionOnAchieveCheckableEvent>& schema) {
        schema.Base<EnemyCaller>().Required("OnCallGoToPosition",
                                            &CallEnemyToPositionOnAchieveCheckableEvent::onCallGoToPosition);
    }

private:
    Vec3 Goal() const override { return onCallGoToPosition->Position(); }

    Ref<Transform> onCallGoToPosition;
};

// Makes the same call as its sibling and differs only in the goal, which is a fixed point stored
// in content and not tied to any object.
class FreeEnemyOnAchieveCheckableEvent final : public EnemyCaller {
public:
    static void Describe(Schema<FreeEnemyOnAchieveCheckableEvent>& schema) {
        schema.Base<EnemyCaller>().Field("OnFreeGoToPosition", &FreeEnemyOnAchieveCheckableEvent::onFreeGoToPosition);
    }

private:
    Vec3 Goal() const override { return onFreeGoToPosition; }

    Vec3 onFreeGoToPosition;
};

/// Lets the player use or take something only while its enemy is out of action, until he has done so once.
class EnableInteractableOnDisableAI final : public Component {
public:
    static void Describe(Schema<EnableInteractableOnDisableAI>& schema) {
        schema.Required("interactable", &EnableInteractableOnDisableAI::interactable)
            .Inject(&EnableInteractableOnDisableAI::gameProgress);
    }

private:
    void OnStart() override {
        using Self = EnableInteractableOnDisableAI;
        auto& animator = GetObject().Require<IEnemyAnimator>();
        // Connect is used here and not Add, because the returned connections have to be kept for
        // Disarm to cut them later.
        armed.push_back(animator.OnDisableAI.Connect(this, &Self::EnableInteractable));
        armed.push_back(animator.OnEnableAI.Connect(this, &Self::DisableInteractable));
        // A new day puts the enemy on its feet without its ever coming to.
        armed.push_back(gameProgress->OnNewLifeStarts.Connect(this, &Self::DisableInteractable));
        // Using the thing and taking it both count as done. Something that cannot be grabbed
        // simply lacks the second connection.
        armed.push_back(interactable->OnInteract.Connect(this, &Self::Disarm));
        if (const auto grabbable = interactable.As<Component>()->Find<IGrabbable>()) {
            armed.push_back(grabbable->OnGrab.Connect(this, &Self::Disarm));
        }
        // The enemy is taken to start on its feet, so the interactable begins disabled whatever
        // content has set. It becomes usable at the first OnDisableAI.
        DisableInteractable();
    }

    void EnableInteractable() { interactable->SetEnabled(true); }
    void DisableInteractable() { interactable->SetEnabled(false); }
    // Dropping the connections ends the enemy's hold over the interactable, which then keeps the
    // state it has. Were they kept, the enemy's recovery would disable it again after the player
    // had used it.
    void Disarm() { armed.clear(); }

    Ref<IInteractable> interactable;
    Ref<IGameProgressService> gameProgress;
    // Holds the links to the enemy, to the progress and to the interactable itself; it is empty
    // once the player has used or taken the thing.
    std::vector<Connection> armed;
};

/// Reacts when its enemy hears a noise close to this object. Alarms do not count.
class NearNoiseListener : public Component {
public:
    static void Describe(Schema<NearNoiseListener>& schema) {
        schema.Field("distanceToDoAnimation", &NearNoiseListener::distanceToDoAnimation);
    }

private:
    virtual void React() = 0;

    void OnStart() override {
        // Throws at the start if no enemy that can hear is found on this object or above it.
        RequireEnemyPart<IEnemyListenNoiseAbility>(*this).OnHearNoise.Add(this, &NearNoiseListener::OnHearNoise);
    }

    void OnHearNoise(Vec3 position, Location) {
        // Measured from this object and not from the enemy, with the limit included. At the
        // default of 1, a noise 0.8 away causes a reaction and one 1.5 away does not, however near
        // the enemy stands.
        if (Distance(position, GetTransform().Position()) <= distanceToDoAnimation) React();
    }

    float distanceToDoAnimation = 1;
};

class EnemyDoAnimationOnHearNoise final : public NearNoiseListener {
public:
    static void Describe(Schema<EnemyDoAnimationOnHearNoise>& schema) {
        schema.Base<NearNoiseListener>().Field("clips", &EnemyDoAnimationOnHearNoise::clips);
    }

private:
    // Does not wait for the clips to end, so every noise that is near enough asks the animator
    // again.
    void React() override { RequireEnemyPart<IEnemyAnimator>(*this).PlayCustomAnimation(clips, true); }

    std::vector<ClipRef> clips;
};

class EnemyDropObjectOnHearNoise final : public NearNoiseListener {
public:
    static void Describe(Schema<EnemyDropObjectOnHearNoise>& schema) {
        schema.Base<NearNoiseListener>()
            .Required("objectToDrop", &EnemyDropObjectOnHearNoise::objectToDrop)
            .Required("objectToDropRigibody", &EnemyDropObjectOnHearNoise::objectToDropRigibody);
    }

private:
    // An inactive object is left alone. Otherwise physics takes it over first, and it then loses
    // its parent so that it no longer moves with the enemy. The zero force adds no push of its
    // own, so the object falls from where it was.
    void React() override {
        if (!objectToDrop->IsActive()) return;
        objectToDropRigibody->SetKinematic(false);
        objectToDrop->GetTransform().SetParent(nullptr);
        objectToDropRigibody->AddForce({});
    }

    Ref<SceneObject> objectToDrop;
    Ref<RigidBody> objectToDropRigibody;
};

}  // namespace

void RegisterEnemyListeners(TypeRegistry& types) {
    // The abstract bases are left out because they cannot be created; their fields reach content
    // through the Base call in each derived schema.
    types.Add<ShowMessageOnTemporarilyElectrocute, AchieveCheckableEventOnEnemiesAreDead,
              CallEnemyToPositionOnAchieveCheckableEvent, FreeEnemyOnAchieveCheckableEvent,
              EnableInteractableOnDisableAI, EnemyDoAnimationOnHearNoise, EnemyDropObjectOnHearNoise>();
}

}  // namespace vorn
