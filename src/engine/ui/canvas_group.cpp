/*
 * Folds the groups on an object and its ancestors into one effect, walking from the object up to
 * the root.
 */
#include "engine/ui/canvas_group.h"

namespace vorn {

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
    schema.Field("opacity", &CanvasGroup::opacity)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("catchesPointers", &CanvasGroup::catchesPointers)
        .Method("SetOpacity", &CanvasGroup::SetOpacity);
}

GroupEffect GroupEffect::Of(const SceneObject& object) {
    const Ref<CanvasGroup> group = object.Find<CanvasGroup>();
    // A missing or disabled group counts as neutral: opacity 1 and every switch on.
    if (!group || !group->IsComponentEnabled()) return {};
    return {group->Opacity(), group->Interactable(), group->CatchesPointers(), group->InheritsOpacity()};
}

GroupEffect GroupEffect::At(const SceneObject& object) {
    GroupEffect total;
    for (const SceneObject* step = &object; step; step = step->Parent()) {
        const GroupEffect own = Of(*step);
        // Tested before the flag is updated, so a group that does not inherit still counts itself
        // but nothing above it: 0.5 under 0.4 then stays 0.5 instead of 0.2. The switches go on
        // gathering up to the root.
        if (total.inheritsOpacity) total.opacity *= own.opacity;
        total.inheritsOpacity &= own.inheritsOpacity;
        total.interactable &= own.interactable;
        total.catchesPointers &= own.catchesPointers;
    }
    return total;
}

}  // namespace vorn
