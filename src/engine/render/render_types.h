#pragma once

namespace vorn {

class TypeRegistry;

/// Makes the components and assets of drawing known to content.
void RegisterRenderTypes(TypeRegistry& types);

}  // namespace vorn
