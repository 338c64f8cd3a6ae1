#include <utility>

#include "game/interaction/doors/interactable_open_close.h"
#include "game/interaction/interfaces/interactable.h"
#include "game/reactions/reaction_families.h"
#include "game/reactions/scene/scene_switch_parts.h"
#include "game/reactions/triggers/trigger_reaction.h"
#include "game/story/interfaces/cutscenes.h"
#include "game/story/puzzles/set_new_conditions_to_interactable.h"

namespace vorn {

namespace {

class ActiveObjectOnPlayerTriggerEnter final : public PlayerTriggerReaction {
public:
    static void Describe(Schema<ActiveObjectOnPlayerTriggerEnter>& schema) {
        schema.Required("objectToActive", &ActiveObjectOnPlayerTriggerEnter::objectToActive)
            .Field("unactiveIfActive", &ActiveObjectOnPlayerTriggerEnter::unactiveIfActive);
    }

private:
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
    void OnEntered() override { interactable->SetEnabled(true); }

    Ref<IInteractable> interactable;
};

class InteractOnPlayerTriggerEnter final : public PlayerTriggerReaction {
public:
    static void Describe(Schema<InteractOnPlayerTriggerEnter>& schema) {
        schema.Required("interactable", &InteractOnPlayerTriggerEnter::interactable);
    }

private:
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
        if (meetOnce && !std::exchange(changed, true)) interactable->SetNewConditions();
    }

    Ref<SetNewConditionsToInteractable> interactable;
    bool meetOnce = false;
    bool changed = false;
};

class CloseOnEnemyTriggerEnter final : public EnemyTriggerReaction {
public:
    static void Describe(Schema<CloseOnEnemyTriggerEnter>& schema) {
        schema.Required("closable", &CloseOnEnemyTriggerEnter::closable);
    }

private:
    void OnEntered() override {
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
        cutsceneManager->PlayCutscene(cutsceneName, 0, keepCutsceneActive, showPlayerAndEnemies, {});
    }

    std::string cutsceneName;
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
        if (std::exchange(played, true)) return;
        cutsceneManager->PlayCutscene(cutsceneName, 0, !disableCutSceneOnFinish, showGameOnFinish, {});
    }

    std::string cutsceneName;
    bool disableCutSceneOnFinish = true;
    bool showGameOnFinish = true;
    Ref<ICutsceneManager> cutsceneManager;
    bool played = false;
};

}  // namespace

void RegisterTriggerVolumes(TypeRegistry& types) {
    types.Add<ActiveObjectOnPlayerTriggerEnter, EnableInteractableOnPlayerTriggerEnter, InteractOnPlayerTriggerEnter,
              ChangeInteractableConditionsOnPlayerTriggerEnter, CloseOnEnemyTriggerEnter,
              PlayCutsceneOnPlayerTriggerEnter, PlayCutsceneOnTriggerEnterByTag>();
}

}  // namespace vorn
