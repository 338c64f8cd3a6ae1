/*
 * Lets one object in the level stand for a list of other interactables, each tied to a named
 * event. Interact starts the entries that are ready without waiting for them, then awaits one last
 * interactable: the follow-up when something started, the fallback when nothing did. Its answer is
 * that interactable's answer, or a fixed value when none was ready. InteractWithoutCondition takes
 * the same way to the follow-up, but skips the checks on the entries and never reaches the
 * fallback.
 */
#include "engine/physics/collider.h"
#include "game/interaction/interactable.h"
#include "game/interaction/interaction_families.h"
#include "game/interaction/interfaces/named_events.h"

namespace vorn {

namespace {

struct InteractableByCheckableEvent {
    static void Describe(Schema<InteractableByCheckableEvent>& schema) {
        schema.Required("interactable", &InteractableByCheckableEvent::interactable)
            .Field("needAchieved", &InteractableByCheckableEvent::needAchieved)
            .Field("mandatoryEventToInteract", &InteractableByCheckableEvent::mandatoryEventToInteract);
    }

    Ref<Interactable> interactable;
    /// Counts for the follow-up and the fallback only.
    bool needAchieved = true;
    std::string mandatoryEventToInteract;
};

/// Acts through other interactables: it starts every entry whose event is achieved, and then hands over to a follow-up
/// if there was one, or else to a fallback. `Enabled` is only for the crosshair; a call works regardless.
class InteractableMultiple final : public Component, public virtual IInteractable {
public:
    static void Describe(Schema<InteractableMultiple>& schema) {
        schema.Field("disableOnInteract", &InteractableMultiple::disableOnInteract)
            .Field("disableColliderOnInteract", &InteractableMultiple::disableColliderOnInteract)
            .Field("enabledItem", &InteractableMultiple::enabledItem)
            .Field("interactableConditions", &InteractableMultiple::interactableConditions)
            .Field("interactableEventAfterInteraction", &InteractableMultiple::interactableEventAfterInteraction)
            .Field("interactableEventIfNotInteraction", &InteractableMultiple::interactableEventIfNotInteraction)
            .Inject(&InteractableMultiple::checkableEventsProvider);
    }

    bool Enabled() const override { return enabledItem; }
    void SetEnabled(bool value) override { enabledItem = value; }
    void StopInteraction() override {}

    // Stricter than Interact: one entry with unmet conditions makes this false, while Interact
    // merely passes over that entry. An empty list gives true.
    bool MetConditions() const override {
        return std::ranges::all_of(interactableConditions,
                                   [](const auto& entry) { return entry.interactable->MetConditions(); });
    }

    Task<bool> Interact(CancellationToken) override {
        bool interacted = false;
        for (const InteractableByCheckableEvent& entry : interactableConditions) {
            // Checked right before each start, so what an earlier entry changes at once already
            // counts for the later ones.
            if (!TakesPart(entry)) continue;
            // The task is not awaited and gets a fresh token, so entries may overlap, and
            // cancelling this call does not reach them.
            entry.interactable->Interact({});
            interacted = true;
        }
        if (interacted) co_return co_await FollowUp(false);
        if (!IsReady(interactableEventIfNotInteraction)) co_return false;
        co_return co_await interactableEventIfNotInteraction.interactable->Interact({});
    }

    Task<bool> InteractWithoutCondition(CancellationToken) override {
        for (const InteractableByCheckableEvent& entry : interactableConditions) entry.interactable->Interact({});
        co_return co_await FollowUp(true);
    }

private:
    bool TakesPart(const InteractableByCheckableEvent& entry) const {
        const Interactable& part = *entry.interactable;
        return part.GetObject().IsSelfActive() && part.Enabled() && part.MetConditions() &&
               checkableEventsProvider->IsAchieved(entry.mandatoryEventToInteract);
    }

    /// A record that content leaves out is never ready.
    bool IsReady(const InteractableByCheckableEvent& record) const {
        if (!record.interactable) return false;
        const std::string& eventName = record.mandatoryEventToInteract;
        // Ready means that the event's state equals needAchieved: an unachieved event with
        // needAchieved false is ready, an achieved one is not. A record without an event name
        // counts as achieved, so it is ready just when needAchieved is true.
        return (eventName.empty() || checkableEventsProvider->IsAchieved(eventName)) == record.needAchieved;
    }

    // Both ways of interacting end here. A ready follow-up gives the answer and returns before the
    // two switches below, so they take effect when no follow-up is ready. The answer is then the
    // caller's: false after Interact, true after InteractWithoutCondition.
    Task<bool> FollowUp(bool answerWithoutOne) {
        if (IsReady(interactableEventAfterInteraction)) {
            co_return co_await interactableEventAfterInteraction.interactable->Interact({});
        }
        if (disableOnInteract) SetEnabled(false);
        if (disableColliderOnInteract) GetObject().Require<Collider>().SetComponentEnabled(false);
        co_return answerWithoutOne;
    }

    bool disableOnInteract = false;
    bool disableColliderOnInteract = false;
    bool enabledItem = true;
    std::vector<InteractableByCheckableEvent> interactableConditions;
    InteractableByCheckableEvent interactableEventAfterInteraction;
    InteractableByCheckableEvent interactableEventIfNotInteraction;
    Ref<ICheckableEventsProvider> checkableEventsProvider;
};

}  // namespace

void RegisterInteractableMultiple(TypeRegistry& types) { types.Add<InteractableMultiple>(); }

}  // namespace vorn
