#pragma once

namespace vorn {

class TypeRegistry;

/// Makes the components and assets of sound known to content.
void RegisterAudioTypes(TypeRegistry& types);

}  // namespace vorn
