#pragma once

#include "engine/async/event.h"
#include "engine/async/ref.h"
#include "engine/async/task.h"
#include "engine/scene/asset.h"

namespace vorn {

class SceneObject;

/// Replaces the current scene. The caller covers the load with its own transition.
class ISceneLoaderService : public virtual Tracked {
public:
    /// Ends once the scene with that build index is loaded, before its components start.
    virtual Task<> LoadScene(int sceneID) = 0;

    /// With the build index.
    Event<int> OnLoadScene;
};

/// Makes objects at run time.
class IVantorelFactory : public virtual Tracked {
public:
    /// A new root object of the current scene, with all its components injected.
    virtual Ref<SceneObject> InstantiateTemplate(const TemplateRef& source) = 0;
};

}  // namespace vorn
