/*
 * Decides whether an interaction may go ahead and supplies the answer to a refusal. The base class
 * keeps IsMet final and routes it through the virtual ConditionIsMet, which asks the events
 * provider about one named event; a subclass changes either that test or the feedback. The default
 * feedback runs the effect components found on the same object, while three subclasses replace it
 * with a message or another interaction and leave those effects unplayed. The classes have
 * internal linkage, so RegisterConditions is what makes them known elsewhere.
 */
#include "game/core/items/item_data_asset.h"
#include "game/enemies/ai/interfaces/death.h"
#include "game/enemies/behaviours/interfaces/behaviour.h"
#include "game/interaction/interactable.h"
#include "game/interaction/interaction_families.h"
#include "game/interaction/interfaces/items.h"
#include "game/interaction/interfaces/named_events.h"
#include "game/interaction/message_line.h"
#include "game/player/interfaces/player.h"

namespace vorn {

namespace {

/// Met while a named event is achieved, or with `checkIfNotMet` while it is not. Its feedback is the effects beside it.
class ConditionToInteract : public Component, public IConditionToInteract {
public:
    static void Describe(Schema<ConditionToInteract>& schema) {
        schema.Field("mandatoryPreviousEventName", &ConditionToInteract::mandatoryPreviousEventName)
            .Field("checkIfNotMet", &ConditionToInteract::checkIfNotMet)
            .Field("meetOnce", &ConditionToInteract::meetOnce)
            .Inject(&ConditionToInteract::checkableEventsProvider);
    }

    bool IsMet() final { return ConditionIsMet(); }
    const std::vector<Ref<IConditionToInteractEffect>>& Effects() const final { return effects; }

    Task<> ShowConditionFeedback(CancellationToken token) override {
        std::vector<Task<>> playing;
        // Every effect is started before the wait below, so they play side by side and the
        // feedback lasts as long as the longest of them.
        for (const auto& effect : effects) playing.push_back(effect->ShowConditionFeedback(token));
        co_await AllOf(std::move(playing));
    }

protected:
    virtual bool ConditionIsMet() {
        // Once `met` is set and `meetOnce` is on, the provider is no longer asked. With
        // `checkIfNotMet` on as well, the condition holds until a check finds the event achieved
        // and then refuses for good, even if the event later fails. With `meetOnce` off, `met` has
        // no influence and a failed event turns the answer back.
        if (met && meetOnce) return !checkIfNotMet;
        if (!checkableEventsProvider->IsAchieved(mandatoryPreviousEventName)) return checkIfNotMet;
        met = true;
        return !checkIfNotMet;
    }

private:
    // An effect added to the object after this point is not picked up.
    void OnInjected() override { effects = GetObject().FindAll<IConditionToInteractEffect>(); }

    std::string mandatoryPreviousEventName;
    bool checkIfNotMet = false;
    /// The first check that finds the event achieved fixes the answer for the rest of the run.
    bool meetOnce = false;
    Ref<ICheckableEventsProvider> checkableEventsProvider;
    std::vector<Ref<IConditionToInteractEffect>> effects;
    /// Set by every check that finds the event achieved, and never cleared.
    bool met = false;
};

/// Met unless that enemy is alive and chasing the player.
class ConditionToInteractEnemyIsNotFollowing final : public ConditionToInteract {
public:
    static void Describe(Schema<ConditionToInteractEnemyIsNotFollowing>& schema) {
        schema.Base<ConditionToInteract>().Required("enemy", &ConditionToInteractEnemyIsNotFollowing::enemy);
    }

private:
    // Replaces the event test altogether, so the inherited event name and both flags have no say
    // here, though the effects still serve as feedback. A dead enemy counts as met even if it
    // still reports following.
    bool ConditionIsMet() override {
        const auto following = enemy->Find<IEnemyFollowPlayerBehaviour>();
        const auto killable = enemy->Find<IKillable>();
        if (following && killable) return !following->FollowingPlayer() || !killable->IsAlive();
        // An enemy lacking either interface cannot be judged, so the interaction is let through
        // rather than blocked.
        Log().Error("Enemy without following or killable in condition");
        return true;
    }

    Ref<SceneObject> enemy;
};

/// Answers a refusal with a message in place of the effects.
class ConditionToInteractTextFeedback final : public ConditionToInteract {
public:
    static void Describe(Schema<ConditionToInteractTextFeedback>& schema) {
        schema.Base<ConditionToInteract>().Required("responseText", &ConditionToInteractTextFeedback::responseText);
    }

    Task<> ShowConditionFeedback(CancellationToken token) override {
        return ShowOnMessageLine(GetWorld(), responseText, token);
    }

private:
    std::string responseText;
};

/// Answers a refusal with one message for empty hands and another for the wrong item.
class ItemConditionToInteractTextFeedback final : public ConditionToInteract {
    using Self = ItemConditionToInteractTextFeedback;

public:
    static void Describe(Schema<Self>& schema) {
        schema.Base<ConditionToInteract>()
            .Required("conditionItem", &Self::conditionItem)
            .Field("responseTextWithoutItem", &Self::responseTextWithoutItem)
            .Field("responseTextWithWrongItem", &Self::responseTextWithWrongItem)
            .Inject(&Self::player);
    }

    Task<> ShowConditionFeedback(CancellationToken token) override {
        const Ref<IGrabbable> held = player->ItemsGrabber()->CurrentItem();
        // The held item picks the text and has no part in whether the condition is met; that stays
        // with the named event. If the condition item is named "key", holding "lamp" gives the
        // wrong-item text, while empty hands, or "key" itself, give the other one.
        const bool wrongItem = held && held->ItemIdentifier() != conditionItem->Name();
        return ShowOnMessageLine(GetWorld(), wrongItem ? responseTextWithWrongItem : responseTextWithoutItem, token);
    }

private:
    AssetRef<ItemDataAsset> conditionItem;
    std::string responseTextWithoutItem;
    std::string responseTextWithWrongItem;
    Ref<IPlayer> player;
};

/// Answers a refusal by using something else.
class ConditionToInteractInteractionFeedback final : public ConditionToInteract {
public:
    static void Describe(Schema<ConditionToInteractInteractionFeedback>& schema) {
        schema.Base<ConditionToInteract>().Required("interactable",
                                                    &ConditionToInteractInteractionFeedback::interactable);
    }

    Task<> ShowConditionFeedback(CancellationToken token) override { return interactable->Interact(token); }

private:
    Ref<Interactable> interactable;
};

}  // namespace

void RegisterConditions(TypeRegistry& types) {
    types.Add<ConditionToInteract, ConditionToInteractEnemyIsNotFollowing, ConditionToInteractTextFeedback,
              ItemConditionToInteractTextFeedback, ConditionToInteractInteractionFeedback>();
}

}  // namespace vorn
