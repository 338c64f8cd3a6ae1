#include "game/interaction/interaction_types.h"

#include "game/interaction/events/passwords.h"
#include "game/interaction/interactable.h"
#include "game/interaction/selectable.h"

namespace vorn {

void RegisterInteractionTypes(TypeRegistry& types) {
    RegisterPasswordTypes(types);
    RegisterSelectables(types);
    types.Add<Interactable>();
}

}  // namespace vorn
