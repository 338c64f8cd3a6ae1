#pragma once

#include "engine/render/material.h"

namespace vorn {
class Camera;
class Effect;
class Light;
class LightBox;
class Renderer;
}  // namespace vorn

namespace vorn::detail {

/// The live components that drawing looks at. Each lists itself between its `OnEnabled` and its `OnDisabled`.
struct Stage final : System {
    explicit Stage(World&) {}

    /// By their order, and of equals the one enabled last at the end.
    std::vector<Camera*> cameras;
    std::vector<Renderer*> renderers;
    std::vector<Effect*> effects;
    std::vector<Light*> lights;
    std::vector<LightBox*> lightBoxes;
    /// For what is given no material at all.
    Material plainMaterial;
};

}  // namespace vorn::detail
