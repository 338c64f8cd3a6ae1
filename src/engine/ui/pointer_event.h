#pragma once

#include "engine/async/tracked.h"
#include "engine/math/math.h"

namespace vorn {

/// What a finger, or the mouse, is doing to an element. Places are screen pixels, y up.
struct PointerEvent {
    /// A finger's id, or `kMousePointer`.
    int pointer = 0;
    Vec2 position;
    /// The movement since this pointer's previous event.
    Vec2 delta;
    Vec2 pressPosition;
};

/// A component that wants presses on its element. They go to all such components of the nearest object that has any,
/// from the one that was hit upwards.
class IPressHandler : public virtual Tracked {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Follows every `OnPointerDown`, however the press ends.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After `OnPointerUp`, when the pointer was lifted on the element that it went down on.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

/// A component that wants the drags that begin on its element, wherever they lead. It is found as a press handler is.
class IDragHandler : public virtual Tracked {
public:
    /// The same movement is then reported to `OnDrag` too.
    virtual void OnDragBegin(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnDragEnd(const PointerEvent& /*event*/) {}
};

}  // namespace vorn
