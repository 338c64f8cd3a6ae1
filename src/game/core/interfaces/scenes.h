#pragma once

#include <string>

#include "engine/async/event.h"
#include "engine/async/ref.h"
#include "engine/async/task.h"
#include "engine/scene/asset.h"

namespace vorn {

class SceneObject;

/// Replaces the current scene. The caller covers the load with its own transition.
class ISceneLoaderService : public virtual Tracked {
public:
    /// Ends once the scene with that build index is loaded, before its components start. The duration changes
    /// nothing: the caller covers the load with its own transition.
    virtual Task<> LoadScene(int sceneID, float transitionDuration = 1) = 0;
    /// Scenes are known by their build index only: this fails at once.
    virtual Task<> LoadScene(const std::string& sceneName, float transitionDuration = 1) = 0;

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
