#pragma once

namespace vorn {

class TypeRegistry;

/// The views that take over the input for a while: breaking free, skipping a cutscene and the telescope.
void RegisterInputOverlays(TypeRegistry& types);

}  // namespace vorn
