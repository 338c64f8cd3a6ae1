#pragma once

#include "engine/render/quad_list.h"
#include "engine/scene/world.h"

namespace vorn {

class Camera;

namespace detail {
class FramePainter;
}

/// What drawing a frame took.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// The screen. Only the drawing calls need a graphics context; a world that never draws needs none.
class Graphics final : public System {
public:
    explicit Graphics(World& world);
    ~Graphics() override;

    /// In pixels.
    Vec2 ScreenSize() const { return screenSize; }
    void SetScreenSize(Vec2 size) { screenSize = glm::max(size, 1.0f); }

    /// 0 is plain and fast. 1 adds smooth edges, sharper textures, relief and highlights.
    int QualityLevel() const { return qualityLevel; }
    void SetQualityLevel(int level) { qualityLevel = std::clamp(level, 0, 1); }

    /// The camera whose view fills the screen: the topmost live one that has a background.
    Ref<Camera> MainCamera() const;

    /// A picture that is shown in place of everything else, until it is set to null.
    void SetMovie(std::shared_ptr<const Texture> picture) { movie = std::move(picture); }

    /// Draws the cameras' views and the interface into the current OpenGL ES context, which must outlive the world.
    FrameStats DrawFrame();
    /// Draws a frame and answers its picture.
    std::shared_ptr<Texture> Capture();
    /// Compiles the common shaders of the present quality level, so that play does not stop for them later.
    void WarmUp();

    /// Raised once for each frame that is drawn, before the drawing.
    Event<UiFrame&> OnDrawUi;

private:
    detail::FramePainter& Painter();

    World& world;
    Vec2 screenSize{1280, 720};
    int qualityLevel = 0;
    std::shared_ptr<const Texture> movie;
    UiFrame ui;
    std::unique_ptr<detail::FramePainter> painter;
};

}  // namespace vorn
