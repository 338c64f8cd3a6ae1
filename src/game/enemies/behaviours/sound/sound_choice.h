#pragma once

#include <string>
#include <vector>

#include "engine/math/random.h"

namespace vorn {

/// The names of sound groups to choose from.
using SoundNames = std::vector<std::string>;

/// For an empty list it is the empty name, which plays nothing.
inline std::string DrawSound(const SoundNames& names, Random& random) {
    return names.empty() ? std::string{} : names[random.Index(names.size())];
}

}  // namespace vorn
