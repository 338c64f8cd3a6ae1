#pragma once

#include <vector>

#include "engine/render/detail/gl_device.h"
#include "engine/render/detail/lamp_set.h"
#include "engine/render/detail/occlusion_buffer.h"
#include "engine/render/detail/stage.h"
#include "engine/render/detail/vertex_store.h"
#include "engine/render/effect_canvas.h"
#include "engine/render/graphics.h"

namespace vorn {
class Environment;
}

namespace vorn::detail {

/// Turns what the world shows into draw calls: it culls, picks lights, batches and sorts. Its lists keep their memory
/// from frame to frame.
class FramePainter {
public:
    explicit FramePainter(World& world);

    FrameStats PaintFrame(Vec2 size, bool fine, const UiFrame& ui, const Texture* movie);
    std::shared_ptr<Texture> ReadPixels() const { return device.ReadPixels(); }
    /// Draws once with each common shader, so that the driver does not stop to compile one in the middle of play.
    void WarmUp(Vec2 size, bool fine);

private:
    /// Surfaces that are drawn in one call.
    struct Batch {
        DrawState state;
        LampMask lamps = 0;
        bool distant = false;
        std::vector<std::uint32_t> indices;
    };

    /// A see-through surface or group of effects, waiting for its turn.
    struct Veil {
        DrawState state;
        float distance = 0;
        std::size_t order = 0;
        const PlacedSurface* surface = nullptr;
        const EffectCanvas::Group* group = nullptr;
    };

    void PaintCameras(const UiFrame& ui);
    void PaintView(const Camera& camera, const UiFrame& ui);
    void FindVisibleSurfaces(const Camera& camera);
    void AddOccluders(const PlacedSurface& surface);
    void PaintSolids();
    Batch& BatchFor(const DrawState& state, LampMask mask, bool distant);
    void PaintSky(const Camera& camera);
    void CollectEffects(const Camera& camera, const UiFrame& ui);
    void AddHalo(const LampSet::Lamp& lamp);
    void PaintVeils();
    void QueueSurface(const PlacedSurface& surface, const DrawState& state);
    void QueueGroup(const EffectCanvas::Group& group);
    void Flush();
    void PaintOverlay(const QuadList& quads, Vec2 size);
    void PaintMovie(const Texture& movie, Vec2 size);
    LampMask LampsOf(const PlacedSurface& surface) const;
    bool Shows(const Bounds& box) const { return occlusion.InView(box) && !occlusion.Hides(box); }

    World& world;
    const Stage& stage;
    const Environment& environment;
    GlDevice device;
    VertexStore store{device};
    OcclusionBuffer occlusion;
    LampSet lamps;
    EffectCanvas effects;
    Texture cloudNoise;
    ViewData view;

    std::vector<PlacedSurface*> visible;
    std::vector<Batch> batches;
    std::size_t batchCount = 0;
    std::vector<Veil> veils;
    /// Neighbours in the order of veils that can share a call. It has indices or `queuedVertices`, never both.
    Batch queued;
    std::vector<FlatVertex> queuedVertices;
    QuadList movieQuads;
};

}  // namespace vorn::detail
