#pragma once

#include "engine/scene/component.h"

namespace vorn {

/// For `OnLoaded`: makes it a fault of the content when the component's object lacks a `T` that it works with.
template <class T>
void RequireSibling(const Component& component, Reader& reader, const Node& fields) {
    if (!component.Find<T>()) reader.Fault(fields, fmt::format("needs a {} on the same object", TypeName<T>()));
}

}  // namespace vorn
