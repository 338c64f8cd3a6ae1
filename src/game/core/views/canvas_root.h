#pragma once

namespace vorn {

class TypeRegistry;

/// `CanvasRoot`, and the components that make a panel of the HUD follow the transparency setting.
void RegisterCanvasTypes(TypeRegistry& types);

}  // namespace vorn
