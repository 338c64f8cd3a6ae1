#pragma once

#include "engine/scene/component.h"

namespace vorn {

/// An element as the player finds it, for tests and the playtest driver.
struct ElementProbe {
    static ElementProbe Of(SceneObject& element);

    /// In screen pixels; empty for an element in the world.
    Rect rect;
    /// Active on a live canvas, not faded out, drawn (not a graphic that is switched off) and, on the screen, not
    /// wholly outside it or cut off.
    bool visible = false;
    /// The middle of the part that shows.
    Vec2 tapPoint;
    /// Whether a tap at that point reaches a pointer handler of this element (or of one inside it, or of the control
    /// that it is part of), and that handler is not a control that is switched off.
    bool tappable = false;
    /// What a tap there lands on, for saying why it is not tappable.
    Ref<SceneObject> hit;
    /// What the first active label on or below it shows, without markup.
    std::string text;
};

/// The element of that name, or path "Screen/Button". Screens repeat names, so a tappable one goes before a visible
/// one, and that before a hidden one.
Ref<SceneObject> FindElement(World& world, std::string_view path);

}  // namespace vorn
