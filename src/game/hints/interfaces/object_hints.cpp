/*
 * Binds a hint and its conditions to the field names used in content.
 */
#include "game/hints/interfaces/object_hints.h"

namespace vorn {

void HintCondition::Describe(Schema<HintCondition>& schema) {
    // With `isMandatory` left out it stays false, so the hint is offered only while the event has
    // not been achieved.
    schema.Required("conditionName", &HintCondition::conditionName).Field("isMandatory", &HintCondition::isMandatory);
}

// `hasBeenShown` is not listed, as it is state of the run and starts out false.
void HintInfo::Describe(Schema<HintInfo>& schema) {
    schema.Field("hint", &HintInfo::hint)
        .Field("textSource", &HintInfo::textSource)
        .Field("conditions", &HintInfo::conditions)
        .Field("canBeRepeated", &HintInfo::canBeRepeated);
}

}  // namespace vorn
