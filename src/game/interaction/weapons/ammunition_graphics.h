#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace vorn {

/// Shows as many of the pieces of ammunition that a gun or a box wears as it holds, the first ones, and hides the rest.
inline void ShowAmmunition(const std::vector<Ref<SceneObject>>& pieces, int count) {
    for (int index = 0; index < std::ssize(pieces); ++index) pieces[index]->SetActive(index < count);
}

}  // namespace vorn
