/*
 * Turns visits to trigger volumes into game events, cutscenes, sounds and changes to
 * interactables. The base class decides who counts as a visitor (the player's body, an enemy or a
 * collider with a given tag) and calls OnEntered, in which each component does its one action.
 * CheckableEventEnabledOnTriggerStay listens to the volume directly, because it also needs to know
 * when someone leaves. Nothing here waits for what it starts, and limits on repetition are kept by
 * the component or by the base it shares with others. RegisterTriggerVolumes adds them all to the
 * type registry.
 */
#include <utility>

#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "game/core/recognition.h"
#include "game/interaction/doors/interactable_open_close.h"
#include "game/interaction/interfaces/interactable.h"
#include "game/interaction/interfaces/named_events.h"
#include "game/reactions/effects/play_limit.h"
#include "game/reactions/events/event_raiser.h"
#include "game/reactions/reaction_families.h"
#include "game/reactions/scene/scene_switch_parts.h"
#include "game/reactions/triggers/grabbable_fail_checkable_event_on_interact_with.h"
#include "game/reactions/triggers/trigger_reaction.h"
#include "game/services/audio/noisy_sound.h"
#include "game/story/interfaces/cutscenes.h"
#include "game/story/puzzles/item_position_restorer.h"
#include "game/story/puzzles/set_new_conditions_to_interactable.h"

namespace vorn {

namespace {

class AchieveCheckableEventOnPlayerTriggerEnter final : public PlayerTriggerReaction, public EventRaiser {
public:
    static void Describe(Schema<AchieveCheckableEventOnPlayerTriggerEnter>& schema) {
        // These strings are the keys that content uses, and they differ between the classes: the
        // once flag is "achieveEventJustOnce" here but "achieveOnce" for enemies and tags. Making
        // them uniform would break content that uses the present ones.
        DescribeEvent(schema, "eventToAchieveOnCheatName", "achieveEventJustOnce");
    }

private:
    void OnEntered() override { AchieveIfDue(); }
};

// Handles a list of events, so it talks to the provider itself and does not build on EventRaiser,
// whose description takes a single event name.
class AchieveCheckableEventsOnPlayerTriggerEnter final : public PlayerTriggerReaction {
public:
    static void Describe(Schema<AchieveCheckableEventsOnPlayerTriggerEnter>& schema) {
        schema.Required("eventsToAchieveNames", &AchieveCheckableEventsOnPlayerTriggerEnter::eventsToAchieveNames)
            .Inject(&AchieveCheckableEventsOnPlayerTriggerEnter::checkableEventsProvider);
    }

private:
    void OnEntered() override {
        // Once-only is fixed here and not offered as a field. The names are achieved in the order
        // of the list, and an empty list does nothing.
        for (const std::string& name : eventsToAchieveNames) checkableEventsProvider->Achieve(name, /*justOnce=*/true);
    }

    std::vector<std::string> eventsToAchieveNames;
    Ref<ICheckableEventsProvider> checkableEventsProvider;
};

class AchieveCheckableEventOnEnemyTriggerEnter final : public EnemyTriggerReaction, public EventRaiser {
public:
    static void Describe(Schema<AchieveCheckableEventOnEnemyTriggerEnter>& schema) {
        DescribeEvent(schema, "eventToAchieveName", "achieveOnce");
    }

private:
    void OnEntered() override { AchieveIfDue(); }
};

class AchieveCheckableEventOnTagTriggerEnter final : public TagTriggerReaction, public EventRaiser {
public:
    static void Describe(Schema<AchieveCheckableEventOnTagTriggerEnter>& schema) {
        // The tag is a member of the base class, which checks it at load and compares it at each
        // entry; only its key is chosen here.
        DescribeEvent(schema, "eventToAchieveName", "achieveOnce")
            .Required("tagToCheck", &AchieveCheckableEventOnTagTriggerEnter::tag);
    }

private:
    void OnEntered() override { AchieveIfDue(); }
};

/// Fails its event only while that is achieved.
class FailCheckableEventOnEnemyTriggerEnter final : public EnemyTriggerReaction, public EventRaiser {
public:
    static void Describe(Schema<FailCheckableEventOnEnemyTriggerEnter>& schema) {
        DescribeEvent(schema, "eventToFailName");
    }

private:
    void OnEntered() override { FailIfDue(); }
};

/// Achieves its event as any part of the player enters, and fails it as one leaves.
class CheckableEventEnabledOnTriggerStay final : public Component, public virtual ITriggerListener, public EventRaiser {
public:
    static void Describe(Schema<CheckableEventEnabledOnTriggerStay>& schema) {
        DescribeEvent(schema, "eventToAchieveOnTriggerStay");
    }

private:
    // PlayerOf accepts more colliders than the body test in PlayerTriggerReaction, so this hook
    // must use the same test as the one for leaving, or the two would not match.
    void OnOverlapBegan(Collider& other) override {
        if (PlayerOf(other)) Achieve();
    }

    void OnOverlapEnded(Collider& other) override {
        if (PlayerOf(other)) Fail();
    }
};

class ActiveObjectOnPlayerTriggerEnter final : public PlayerTriggerReaction {
public:
    static void Describe(Schema<ActiveObjectOnPlayerTriggerEnter>& schema) {
        schema.Required("objectToActive", &ActiveObjectOnPlayerTriggerEnter::objectToActive)
            .Field("unactiveIfActive", &ActiveObjectOnPlayerTriggerEnter::unactiveIfActive);
    }

private:
    // With unactiveIfActive off, each entry just shows the object. With it on, a shown object is
    // hidden by one entry and shown by the next, while one below an inactive parent counts as
    // hidden and is only set active itself.
    void OnEntered() override { Reveal(*objectToActive, unactiveIfActive); }

    Ref<SceneObject> objectToActive;
    bool unactiveIfActive = false;
};

class EnableInteractableOnPlayerTriggerEnter final : public PlayerTriggerReaction {
public:
    static void Describe(Schema<EnableInteractableOnPlayerTriggerEnter>& schema) {
        schema.Required("interactable", &EnableInteractableOnPlayerTriggerEnter::interactable);
    }

private:
    // Works in one direction: leaving the volume does not disable the interactable again.
    void OnEntered() override { interactable->SetEnabled(true); }

    Ref<IInteractable> interactable;
};

class InteractOnPlayerTriggerEnter final : public PlayerTriggerReaction {
public:
    static void Describe(Schema<InteractOnPlayerTriggerEnter>& schema) {
        schema.Required("interactable", &InteractOnPlayerTriggerEnter::interactable);
    }

private:
    // Starts the interaction as though the object had been used, at each entry. The argument is a
    // default one, since a trigger entry brings nothing to pass on.
    void OnEntered() override { interactable->Interact({}); }

    Ref<IInteractable> interactable;
};

/// Acts once with `meetOnce`, and never without it.
class ChangeInteractableConditionsOnPlayerTriggerEnter final : public PlayerTriggerReaction {
public:
    static void Describe(Schema<ChangeInteractableConditionsOnPlayerTriggerEnter>& schema) {
        schema.Required("interactable", &ChangeInteractableConditionsOnPlayerTriggerEnter::interactable)
            .Field("meetOnce", &ChangeInteractableConditionsOnPlayerTriggerEnter::meetOnce)
            .Field("changed", &ChangeInteractableConditionsOnPlayerTriggerEnter::changed);
    }

private:
    void OnEntered() override {
        // The order of the two tests matters: with meetOnce off, the exchange is never reached and
        // `changed` keeps its value. With it on, the first entry gets the old value false, sets
        // true and acts; the second gets true and does nothing.
        if (meetOnce && !std::exchange(changed, true)) interactable->SetNewConditions();
    }

    Ref<SetNewConditionsToInteractable> interactable;
    bool meetOnce = false;
    // Also a content field: an object that starts with it set to true never changes its
    // conditions.
    bool changed = false;
};

class CloseOnEnemyTriggerEnter final : public EnemyTriggerReaction {
public:
    static void Describe(Schema<CloseOnEnemyTriggerEnter>& schema) {
        schema.Required("closable", &CloseOnEnemyTriggerEnter::closable);
    }

private:
    void OnEntered() override {
        // The test keeps an enemy from interacting with something that is already closed, so a
        // second enemy who follows the first into the volume has no effect.
        if (closable->IsOpen()) closable->Interact({});
    }

    Ref<InteractableOpenClose> closable;
};

/// Plays at every entry. That the cutscene switches the player off and on inside the volume is no entry.
class PlayCutsceneOnPlayerTriggerEnter final : public PlayerTriggerReaction {
public:
    static void Describe(Schema<PlayCutsceneOnPlayerTriggerEnter>& schema) {
        schema.Required("cutsceneName", &PlayCutsceneOnPlayerTriggerEnter::cutsceneName)
            .Field("keepCutsceneActive", &PlayCutsceneOnPlayerTriggerEnter::keepCutsceneActive)
            .Field("showPlayerAndEnemies", &PlayCutsceneOnPlayerTriggerEnter::showPlayerAndEnemies)
            .Inject(&PlayCutsceneOnPlayerTriggerEnter::cutsceneManager);
    }

private:
    void OnEntered() override {
        // An entry has no cancellation token of its own, so a default one is passed, and the
        // cutscene is not waited for.
        cutsceneManager->PlayCutscene(cutsceneName, 0, keepCutsceneActive, showPlayerAndEnemies, {});
    }

    std::string cutsceneName;
    // Passed on as it is, whereas the tag variant below asks the opposite question and negates its
    // field.
    bool keepCutsceneActive = false;
    bool showPlayerAndEnemies = true;
    Ref<ICutsceneManager> cutsceneManager;
};

/// Plays once in a run.
class PlayCutsceneOnTriggerEnterByTag final : public TagTriggerReaction {
public:
    static void Describe(Schema<PlayCutsceneOnTriggerEnterByTag>& schema) {
        schema.Required("tagName", &PlayCutsceneOnTriggerEnterByTag::tag)
            .Required("cutsceneName", &PlayCutsceneOnTriggerEnterByTag::cutsceneName)
            .Field("disableCutSceneOnFinish", &PlayCutsceneOnTriggerEnterByTag::disableCutSceneOnFinish)
            .Field("showGameOnFinish", &PlayCutsceneOnTriggerEnterByTag::showGameOnFinish)
            .Inject(&PlayCutsceneOnTriggerEnterByTag::cutsceneManager);
    }

private:
    void OnEntered() override {
        // The flag is set before the cutscene starts, so a further entry while it plays is turned
        // away as well.
        if (std::exchange(played, true)) return;
        // The manager expects whether to keep the cutscene active, the reverse of what the field
        // says: the default disableCutSceneOnFinish = true is passed as false. showGameOnFinish
        // takes the place that showPlayerAndEnemies has in the player variant.
        cutsceneManager->PlayCutscene(cutsceneName, 0, !disableCutSceneOnFinish, showGameOnFinish, {});
    }

    std::string cutsceneName;
    bool disableCutSceneOnFinish = true;
    bool showGameOnFinish = true;
    Ref<ICutsceneManager> cutsceneManager;
    // Left out of Describe, so content cannot preset it, unlike `changed` in
    // ChangeInteractableConditionsOnPlayerTriggerEnter.
    bool played = false;
};

class PlaySoundByTagOnTriggerEnter final : public TagTriggerReaction, public NoisySound, public PlayLimit {
public:
    // Gathers the sound fields and the limit from the two bases and adds only the key for the tag.
    static void Describe(Schema<PlaySoundByTagOnTriggerEnter>& schema) {
        schema.Base<NoisySound>().Base<PlayLimit>().Required("tagToDetect", &PlaySoundByTagOnTriggerEnter::tag);
    }

private:
    void OnEntered() override {
        // The limit is asked first, and an entry that gets no turn makes no sound. Both positions
        // are those of this object, not of the visitor.
        if (TakeTurn()) PlayAt(GetTransform().Position(), GetTransform().Position());
    }
};

/// An enemy that walks in puts the restorer's items back.
class CallToRestorerOnEnemyTriggerEnter final : public EnemyTriggerReaction {
public:
    static void Describe(Schema<CallToRestorerOnEnemyTriggerEnter>& schema) {
        schema.Required("restorer", &CallToRestorerOnEnemyTriggerEnter::restorer);
    }

private:
    // Not limited to one time: each enemy that enters makes the restorer act again.
    void OnEntered() override { restorer->RestoreItems(); }

    Ref<ItemPositionRestorer> restorer;
};

}  // namespace

// Components in the unnamed namespace can be reached from outside only through this list, so a new
// one must be added to it. GrabbableFailCheckableEventOnInteractWith is defined in its own header
// and is registered here along with them, although it is no trigger reaction.
void RegisterTriggerVolumes(TypeRegistry& types) {
    types.Add<AchieveCheckableEventOnPlayerTriggerEnter, AchieveCheckableEventsOnPlayerTriggerEnter,
              AchieveCheckableEventOnEnemyTriggerEnter, AchieveCheckableEventOnTagTriggerEnter,
              FailCheckableEventOnEnemyTriggerEnter, CheckableEventEnabledOnTriggerStay,
              ActiveObjectOnPlayerTriggerEnter, EnableInteractableOnPlayerTriggerEnter, InteractOnPlayerTriggerEnter,
              ChangeInteractableConditionsOnPlayerTriggerEnter, CloseOnEnemyTriggerEnter,
              PlayCutsceneOnPlayerTriggerEnter, PlayCutsceneOnTriggerEnterByTag, PlaySoundByTagOnTriggerEnter,
              CallToRestorerOnEnemyTriggerEnter, GrabbableFailCheckableEventOnInteractWith>();
}

}  // namespace vorn
