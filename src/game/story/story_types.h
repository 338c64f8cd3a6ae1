#pragma once

namespace vorn {

class TypeRegistry;

/// Makes the components and assets of cutscenes, the tutorial and puzzles known to content.
void RegisterStoryTypes(TypeRegistry& types);

}  // namespace vorn
