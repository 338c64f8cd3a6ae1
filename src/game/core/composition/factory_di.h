#pragma once

#include "engine/scene/world.h"
#include "game/core/interfaces/scenes.h"

namespace vorn {

/// Makes objects from templates; the scene has the container inject them before they wake.
class FactoryDI final : public Service, public IVantorelFactory {
public:
    Ref<SceneObject> InstantiateTemplate(const TemplateRef& source) override { return GetScene().Instantiate(source); }
};

}  // namespace vorn
