#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/event.h"
#include "engine/async/ref.h"
#include "engine/async/task.h"

namespace vorn {

class RectTransform;

/// Anything that fades in and out. A task ends with its fade, and at once when there is nothing to change. A cancelled
/// token cuts the fade short without an error.
class IWindow : public virtual Tracked {
public:
    /// Changes when a show or a hide begins.
    virtual bool Visible() const = 0;
    /// Pulses the window's highlight element, until it is switched off or the window hides.
    virtual void SetHighLight(bool value) = 0;

    virtual Task<> Show(CancellationToken token) = 0;
    virtual Task<> Show(float showSeconds, CancellationToken token) = 0;
    /// From now on, every hide of this window shows `previousWindow` again.
    virtual Task<> Show(Ref<IWindow> previousWindow, CancellationToken token) = 0;
    virtual Task<> Hide(CancellationToken token) = 0;
    virtual Task<> Hide(float hideSeconds, CancellationToken token) = 0;

    /// Raised when the fade-in has ended.
    Event<> OnShow;
    /// Raised when the fade-out has ended and the object is inactive.
    Event<> OnHide;
};

/// Marks the views of the in-game HUD.
class IGameView : public virtual Tracked {};

/// A panel that follows the transparency setting. A view beside it fades in only that far.
class ITransparentable : public virtual Tracked {
public:
    virtual void UpdateTransparency() = 0;
};

/// An entry of a list.
class ISelectableView : public virtual Tracked {
public:
    virtual Ref<RectTransform> ViewRect() const = 0;

    virtual void Select() = 0;
    virtual void UnSelect() = 0;

    Event<> OnSelect;
    Event<> OnUnselect;
};

}  // namespace vorn
