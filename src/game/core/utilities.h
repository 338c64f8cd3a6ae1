#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/random.h"
#include "engine/scene/project.h"

namespace vorn {

class SceneObject;

/// The text with `value` in the place of every "{0}". Any other brace is left as it is.
std::string FillPlaceholder(std::string text, std::string_view value);

namespace LayerUtils {

/// Puts the object and its descendants on a layer. A child on "HUD" keeps its own, as does everything below it.
void ChangeLayers(SceneObject& object, std::string_view layerName);
void ChangeLayers(SceneObject& object, Layer layer);

}  // namespace LayerUtils

namespace ListExtensions {

/// Unlike `std::shuffle`, it gives the same order for a seed with every standard library.
template <class T>
void Shuffle(std::vector<T>& list, Random& random) {
    for (std::size_t count = list.size(); count > 1; --count) std::swap(list[random.Index(count)], list[count - 1]);
}

}  // namespace ListExtensions

}  // namespace vorn
