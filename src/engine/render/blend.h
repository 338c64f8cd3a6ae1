#pragma once

namespace vorn {

/// How something is laid over what is behind it.
enum class Blend {
    Opaque,
    /// Opaque, with holes where alpha is under a half: leaves, grilles, cobwebs.
    Cutout,
    Transparent,
    /// Only ever brightens: flames, sparks, shafts of light.
    Additive,
};

}  // namespace vorn
