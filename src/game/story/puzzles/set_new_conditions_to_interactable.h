#pragma once

#include "engine/scene/component.h"

namespace vorn {

class Interactable;

/// Holds a second set of conditions for an interactable.
class SetNewConditionsToInteractable final : public Component {
public:
    static void Describe(Schema<SetNewConditionsToInteractable>& schema);

    /// Replaces all its conditions. A listed object without a condition is skipped.
    void SetNewConditions();

private:
    std::vector<Ref<SceneObject>> newConditions;
    Ref<Interactable> interactable;
};

}  // namespace vorn
