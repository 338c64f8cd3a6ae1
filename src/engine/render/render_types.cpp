#include "engine/render/render_types.h"

#include "engine/render/camera.h"

namespace vorn {

void RegisterRenderTypes(TypeRegistry& types) { types.Add<Camera>(); }

}  // namespace vorn
