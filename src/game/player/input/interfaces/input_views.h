#pragma once

#include <string>

#include "engine/async/event.h"
#include "engine/async/ref.h"
#include "engine/render/texture_ref.h"
#include "game/core/interfaces/window.h"
#include "game/player/input/interfaces/bidimensional_input.h"

namespace vorn {

class RectTransform;
class Transform;

/// One action, as a button or a key. Several components may share it: a press runs all their handlers.
class IGameInputView : public virtual IWindow {
public:
    virtual Ref<vorn::Transform> Transform() const = 0;
    virtual BidimensionalInput Input() const = 0;
    virtual void SetInput(BidimensionalInput value) = 0;

    virtual void ChangeIcon(const TextureRef& sprite) = 0;
    virtual void ChangeText(const std::string& text) = 0;
    /// Raises `OnActionBegin` as a press would.
    virtual void ForceAction() = 0;
    virtual void CanInteract(bool interactionAvailable) = 0;

    Event<> OnActionBegin;
};

/// The look pad, or the mouse.
class IGameLookInputView : public virtual IWindow {
public:
    /// Whether the input is read at all.
    virtual bool Available() const = 0;
    virtual void SetAvailable(bool value) = 0;
    virtual BidimensionalInput Input() const = 0;

    virtual void SetInput(float horizontal, float vertical) = 0;

    Event<> OnActionBegin;
};

/// The joystick, or the movement keys.
class IGameMovementInputView : public virtual IWindow {
public:
    virtual Ref<vorn::RectTransform> RectTransform() const = 0;
    virtual BidimensionalInput Input() const = 0;

    virtual void SetInput(float horizontal, float vertical) = 0;
    virtual void SetToOrigin() = 0;

    Event<> OnActionBegin;
    Event<> OnActionEnd;
};

/// The overlay shown while an enemy holds the player.
class ICatchedInputView : public virtual IWindow {
public:
    virtual void ForceAction() = 0;
};

/// The overlay that lets the player skip a cutscene.
class ICutsceneInputView : public virtual IWindow {
public:
    virtual void Skip() = 0;

    Event<> OnSkip;
};

/// The overlay shown while the player looks through something.
class ITelescopeInputView : public virtual IWindow {
public:
    virtual void Leave() = 0;

    Event<> OnLeave;
};

}  // namespace vorn
