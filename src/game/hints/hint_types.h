#pragma once

namespace vorn {

class TypeRegistry;

/// Makes the components and assets of hints, cheats and radars known to content.
void RegisterHintTypes(TypeRegistry& types);

}  // namespace vorn
