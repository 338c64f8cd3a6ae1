#pragma once

namespace vorn {

class TypeRegistry;

/// Makes the components and assets of animation known to content.
void RegisterAnimationTypes(TypeRegistry& types);

}  // namespace vorn
