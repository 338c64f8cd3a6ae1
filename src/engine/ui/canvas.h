#pragma once

#include "engine/ui/ui_component.h"

namespace vorn {

/// The root of a piece of interface; its descendants are drawn in order, later ones on top.
///
/// A screen canvas covers the screen, scaled so that at least its reference size is in view. One `inWorld` stands where
/// its object does, is read from its -Z side and takes no pointers; the object's scale gives the metres to a unit.
class Canvas final : public UiComponent {
public:
    static void Describe(Schema<Canvas>& schema);

    /// A screen canvas of a higher order lies on top; among equals, the later one does.
    int Order() const { return order; }
    void SetOrder(int value);

    bool IsInWorld() const { return inWorld; }
    /// Whether a canvas in the world is as dark as its surroundings, like paint; otherwise it glows.
    bool IsLit() const { return lit; }
    /// The screen pixels to a unit, which is also the scale of a screen canvas's transform.
    float ScaleFactor() const;

private:
    friend class RectTransform;

    void OnInjected() override;
    /// Poses the object over the screen, and answers the screen's size in units.
    Vec2 FitToScreen();

    int order = 0;
    Vec2 reference{1280, 720};
    bool inWorld = false;
    bool lit = false;
};

}  // namespace vorn
