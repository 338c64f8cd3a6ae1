#pragma once

#include "engine/scene/component.h"
#include "game/interaction/interfaces/interactable.h"

namespace vorn {

/// Checks the conditions of an interaction and runs the `IOnInteract` reactions of its object. A variant overrides
/// `ItemResponseToInteraction` and calls the base at the moment when the interaction counts.
class Interactable : public Component, public virtual IInteractable {
public:
    static void Describe(Schema<Interactable>& schema);

    bool Enabled() const override { return enabledItem; }
    void SetEnabled(bool value) override { enabledItem = value; }
    bool MetConditions() const override { return !FirstUnmetCondition(); }
    void SetNewConditions(std::vector<Ref<IConditionToInteract>> conditions) {
        conditionsToInteract = std::move(conditions);
    }

    Task<bool> Interact(CancellationToken token) override;
    Task<bool> InteractWithoutCondition(CancellationToken token) override;
    void StopInteraction() override {}

protected:
    void OnLoaded(Reader& reader, const Node& fields) override;
    void OnCreated() override;

    /// Starts the reactions in component order and waits for all of them. A call that comes meanwhile does nothing.
    virtual Task<> ItemResponseToInteraction(CancellationToken token);
    /// Answers whether all are met, after the feedback of the first one that is not.
    Task<bool> CheckConditions(CancellationToken token);
    /// Switches off what the two `disable...` fields ask for, and then lets go of the selection.
    void TryDisable();

    bool disableOnInteract = false;
    bool disableColliderOnInteract = false;
    bool respondingToInteraction = false;

private:
    Ref<IConditionToInteract> FirstUnmetCondition() const;

    bool enabledItem = true;
    std::vector<Ref<SceneObject>> conditionsToInteractObjects;
    std::vector<Ref<IConditionToInteract>> conditionsToInteract;
};

}  // namespace vorn
