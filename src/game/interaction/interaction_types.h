#pragma once

namespace vorn {

class TypeRegistry;

/// Makes the components and assets of items, doors and props known to content.
void RegisterInteractionTypes(TypeRegistry& types);

}  // namespace vorn
