#include "game/core/composition/scene_loader_service.h"

namespace vorn {

Task<> SceneLoaderService::LoadScene(int sceneID) {
    GetScene().RequestLoad(sceneID);
    const Promise<> loaded;
    const Connection listening = GetScene().OnLoaded.Connect(this, [loaded] { loaded.Complete(); });
    co_await loaded;

    Log().Info("Loaded scene is {}", GetScene().Name());
    OnLoadScene.Raise(sceneID);
}

}  // namespace vorn
