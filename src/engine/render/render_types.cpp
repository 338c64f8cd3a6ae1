#include "engine/render/render_types.h"

namespace vorn {

void RegisterRenderTypes(TypeRegistry&) {}

}  // namespace vorn
