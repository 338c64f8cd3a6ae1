#pragma once

#include "engine/ui/paint/mask_atlas.h"
#include "engine/ui/pointer_router.h"

namespace vorn {

class Canvas;
class Graphics;
class RectTransform;
class UiFrame;

/// Lays out, operates and paints all canvases. It works only on what has changed, and needs no graphics device.
class Ui final : public System {
public:
    explicit Ui(World& world);

    /// Brings every rectangle and its transform up to date. This happens by itself twice a frame and whenever a
    /// rectangle is read; call it to read a transform's position right after a change.
    void RefreshLayout();

    /// The topmost element that catches a pointer at this point of the screen, or null.
    SceneObject* ElementAt(Vec2 point);

    const PointerRouter& Pointers() const { return pointers; }
    FontLibrary& Fonts() { return fonts; }

private:
    friend class Canvas;
    friend class RectTransform;

    /// Puts a canvas in its place in the order.
    void Enlist(Canvas& canvas);
    void QueueLayout(RectTransform& element) { awaitingLayout.emplace_back(element); }
    void RoutePointers();
    void Paint(UiFrame& frame);

    Graphics& graphics;
    PointerRouter pointers;
    /// From the bottom to the top.
    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<RectTransform>> awaitingLayout;
    Vec2 screenSize;
    bool layingOut = false;

    FontLibrary fonts;
    MaskAtlas screenAtlas{false};
    MaskAtlas worldAtlas{true};
};

}  // namespace vorn
