#include "engine/ui/ui_types.h"

#include "engine/ui/canvas_group.h"

namespace vorn {

void RegisterUiTypes(TypeRegistry& types) { types.Add<CanvasGroup>(); }

}  // namespace vorn
