#pragma once

namespace vorn {

class TypeRegistry;

/// The progress service of a level that is one mission, and that of a level with several.
void RegisterProgressServices(TypeRegistry& types);

}  // namespace vorn
