/*
 * Builds a list of conditions from the listed objects and hands it to the interactable in one
 * call.
 */
#include "game/story/puzzles/set_new_conditions_to_interactable.h"

#include "game/interaction/interactable.h"

namespace vorn {

void SetNewConditionsToInteractable::Describe(Schema<SetNewConditionsToInteractable>& schema) {
    schema.Field("newConditions", &SetNewConditionsToInteractable::newConditions)
        .Required("interactable", &SetNewConditionsToInteractable::interactable);
}

void SetNewConditionsToInteractable::SetNewConditions() {
    std::vector<Ref<IConditionToInteract>> conditions;
    for (const Ref<SceneObject>& holder : newConditions) {
        // Holders without a condition are passed over silently. If none has one, the interactable
        // is given an empty list.
        if (const auto condition = holder->Find<IConditionToInteract>()) conditions.push_back(condition);
    }
    interactable->SetNewConditions(std::move(conditions));
}

}  // namespace vorn
