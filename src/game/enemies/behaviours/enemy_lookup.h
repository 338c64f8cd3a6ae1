#pragma once

#include <stdexcept>

#include "engine/scene/component.h"

namespace vorn {

/// A part of the enemy that the component sits on or below. Throws when there is none.
template <class Part>
Part& RequireEnemyPart(const Component& component) {
    const Ref<Part> part = component.GetObject().FindInParents<Part>();
    if (!part) throw std::logic_error("It is not on an enemy that has the part it needs");
    return *part;
}

}  // namespace vorn
