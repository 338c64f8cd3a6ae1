/*
 * Runs an interaction from the checks to the end of its reactions. Interact asks the enabled flag
 * and the conditions first, while InteractWithoutCondition goes straight to the response. The
 * response switches off what the fields ask for, raises OnInteract and then waits for the
 * reactions on the same object. A flag held throughout keeps a second response from starting in
 * the meantime.
 */
#include "game/interaction/interactable.h"

#include "engine/physics/collider.h"
#include "game/interaction/interfaces/reactions.h"

namespace vorn {

void Interactable::Describe(Schema<Interactable>& schema) {
    schema.Field("enabledItem", &Interactable::enabledItem)
        .Field("disableOnInteract", &Interactable::disableOnInteract)
        .Field("disableColliderOnInteract", &Interactable::disableColliderOnInteract)
        .Field("conditionsToInteractObjects", &Interactable::conditionsToInteractObjects);
}

void Interactable::OnLoaded(Reader& reader, const Node& fields) {
    // TryDisable uses the collider without a null check, so a missing one is reported at load.
    if (disableColliderOnInteract && !Find<Collider>()) {
        reader.Fault(fields, "disableColliderOnInteract needs a collider on the same object");
    }
}

void Interactable::OnCreated() {
    // A variant that overrides the setter sees the first value too.
    SetEnabled(enabledItem);

    conditionsToInteract.clear();
    for (const Ref<SceneObject>& holder : conditionsToInteractObjects) {
        // A holder without a condition component is skipped and so never blocks the interaction.
        if (const auto condition = holder->Find<IConditionToInteract>()) conditionsToInteract.push_back(condition);
    }
}

Task<bool> Interactable::Interact(CancellationToken token) {
    // The flag is tested first, so a disabled object refuses without showing any condition
    // feedback.
    if (!Enabled() || !co_await CheckConditions(token)) co_return false;
    co_await ItemResponseToInteraction(token);
    co_return true;
}

Task<bool> Interactable::InteractWithoutCondition(CancellationToken token) {
    co_await ItemResponseToInteraction(token);
    co_return true;
}

Task<> Interactable::ItemResponseToInteraction(CancellationToken token) {
    // The caller still gets true from Interact in this case, although nothing new was started.
    if (respondingToInteraction) co_return;
    const ScopedFlag busy{respondingToInteraction};
    // Comes before the event and the reactions, so that they already find the object switched off.
    TryDisable();
    OnInteract.Raise();

    std::vector<Task<>> reactions;
    GetObject().ForEach<IOnInteract>([&](IOnInteract& reaction) { reactions.push_back(reaction.DoOnInteract(token)); });
    co_await AllOf(std::move(reactions));
}

Task<bool> Interactable::CheckConditions(CancellationToken token) {
    const Ref<IConditionToInteract> unmet = FirstUnmetCondition();
    if (!unmet) co_return true;
    co_await unmet->ShowConditionFeedback(token);
    co_return false;
}

void Interactable::TryDisable() {
    // With neither field set the object stays usable, and so it stays selected too.
    if (!disableOnInteract && !disableColliderOnInteract) return;
    if (disableOnInteract) SetEnabled(false);
    if (disableColliderOnInteract) Find<Collider>()->SetComponentEnabled(false);
    if (const auto selectable = Find<ISelectable>()) selectable->Unselect();
}

Ref<IConditionToInteract> Interactable::FirstUnmetCondition() const {
    for (const Ref<IConditionToInteract>& condition : conditionsToInteract) {
        if (!condition->IsMet()) return condition;
    }
    return nullptr;
}

}  // namespace vorn
