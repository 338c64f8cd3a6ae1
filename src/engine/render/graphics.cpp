/*
 * Keeps the screen's settings, gathers the interface for each frame and hands the drawing to a
 * FramePainter that is made on first use.
 */
#include "engine/render/graphics.h"

#include "engine/render/camera.h"
#include "engine/render/detail/frame_painter.h"

namespace vorn {

Graphics::Graphics(World& world) : world(world) {}

// Defined here because the unique_ptr needs the whole FramePainter to delete it, and the header
// only declares that class.
Graphics::~Graphics() = default;

Ref<Camera> Graphics::MainCamera() const {
    const std::vector<Camera*>& cameras = world.Get<detail::Stage>().cameras;
    // Searches from the back, so of several cameras with a background the last in the stage's list
    // is taken.
    const auto found = std::find_if(cameras.rbegin(), cameras.rend(), [](const Camera* camera) {
        return camera->GetBackground() != Camera::Background::None;
    });
    return found == cameras.rend() ? nullptr : *found;
}

FrameStats Graphics::DrawFrame() {
    ui.Clear();
    world.Guard([&] { OnDrawUi.Raise(ui); });
    return Painter().PaintFrame(screenSize, qualityLevel > 0, ui, movie.get());
}

std::shared_ptr<Texture> Graphics::Capture() {
    DrawFrame();
    return Painter().ReadPixels();
}

void Graphics::WarmUp() { Painter().WarmUp(screenSize, qualityLevel > 0); }

detail::FramePainter& Graphics::Painter() {
    if (!painter) painter = std::make_unique<detail::FramePainter>(world);
    return *painter;
}

}  // namespace vorn
