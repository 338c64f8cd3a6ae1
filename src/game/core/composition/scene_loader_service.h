/*
 * Declares the scene service: one overload loads by index and waits, the one that takes a name
 * throws.
 */
#pragma once

#include "engine/scene/world.h"
#include "game/core/interfaces/scenes.h"

namespace vorn {

class SceneLoaderService final : public Service, public ISceneLoaderService {
public:
    Task<> LoadScene(int sceneID, float transitionDuration) override;
    Task<> LoadScene(const std::string& sceneName, float transitionDuration) override;
};

}  // namespace vorn
