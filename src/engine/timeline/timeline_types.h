#pragma once

namespace vorn {

class TypeRegistry;

/// Makes the components and assets of timelines known to content.
void RegisterTimelineTypes(TypeRegistry& types);

}  // namespace vorn
