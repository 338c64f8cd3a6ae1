#pragma once

#include "engine/scene/component.h"

namespace vorn {

/// For `OnLoaded`: makes it a fault of the content when the component's object lacks a `T` that it works with.
template <class T>
void RequireSibling(const Component& component, Reader& reader, const Node& fields) {
    if (!component.Find<T>()) reader.Fault(fields, fmt::format("needs a {} on the same object", TypeName<T>()));
}

/// A field that content has left empty falls back, for good, to the `T` on the component's own object, if any.
template <class T>
const Ref<T>& OrOwn(const Component& component, Ref<T>& field) {
    if (!field) field = component.Find<T>();
    return field;
}

}  // namespace vorn
