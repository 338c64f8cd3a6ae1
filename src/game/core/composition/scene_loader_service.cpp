/*
 * Loads a scene by index and reports when it is there; loading by name is refused with an
 * exception.
 */
#include "game/core/composition/scene_loader_service.h"

namespace vorn {

Task<> SceneLoaderService::LoadScene(int sceneID, float) {
    GetScene().RequestLoad(sceneID);
    const Promise<> loaded;
    const Connection listening = GetScene().OnLoaded.Connect(this, [loaded] { loaded.Complete(); });
    co_await loaded;

    Log().Info("Loaded scene is {}", GetScene().Name());
    // Raised only after the wait, so listeners find the new scene already loaded.
    OnLoadScene.Raise(sceneID);
}

Task<> SceneLoaderService::LoadScene(const std::string& sceneName, float) {
    throw std::logic_error(fmt::format("not implemented: scenes load by build index, not by name (\"{}\")", sceneName));
}

}  // namespace vorn
