#include "engine/render/graphics.h"

#include "engine/render/camera.h"
#include "engine/render/detail/stage.h"

namespace vorn {

Graphics::Graphics(World& world) : world(world) {}

Graphics::~Graphics() = default;

Ref<Camera> Graphics::MainCamera() const {
    const std::vector<Camera*>& cameras = world.Get<detail::Stage>().cameras;
    const auto found = std::find_if(cameras.rbegin(), cameras.rend(), [](const Camera* camera) {
        return camera->GetBackground() != Camera::Background::None;
    });
    return found == cameras.rend() ? nullptr : *found;
}

}  // namespace vorn
