#pragma once

#include <string>
#include <vector>

#include "engine/async/cancellation.h"
#include "engine/async/event.h"
#include "engine/async/ref.h"
#include "engine/async/task.h"
#include "engine/math/math.h"
#include "engine/render/texture_ref.h"

namespace vorn {

class Collider;
class IConsumable;
class IGrabbable;
class Transform;

/// One piece of the feedback to a refused interaction.
class IConditionToInteractEffect : public virtual Tracked {
public:
    virtual Task<> ShowConditionFeedback(CancellationToken token) = 0;
};

/// Something that must hold before an object can be used.
class IConditionToInteract : public virtual Tracked {
public:
    /// Asks the condition, which may remember the answer: one that holds once can fix it for good.
    virtual bool IsMet() = 0;
    virtual const std::vector<Ref<IConditionToInteractEffect>>& Effects() const = 0;

    virtual Task<> ShowConditionFeedback(CancellationToken token) = 0;
};

/// Decides whether an object can be used, and starts its reactions.
class IInteractable : public virtual Tracked {
public:
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool value) = 0;
    /// Shows no feedback.
    virtual bool MetConditions() const = 0;

    /// False when disabled, or after the feedback of the first unmet condition; else true once the response has ended.
    virtual Task<bool> Interact(CancellationToken token) = 0;
    /// Responds even when disabled.
    virtual Task<bool> InteractWithoutCondition(CancellationToken token) = 0;
    /// Called when the crosshair leaves the object.
    virtual void StopInteraction() = 0;

    /// Raised before the reactions start.
    Event<> OnInteract;
};

/// What the crosshair selects.
class ISelectable : public virtual Tracked {
public:
    /// The localisation key of its name.
    virtual const std::string& ItemName() const = 0;
    virtual void SetItemName(const std::string& value) = 0;
    /// Empty until the selector has looked it up.
    virtual const std::string& LocalizedName() const = 0;
    virtual void SetLocalizedName(const std::string& value) = 0;
    /// Empty for the default icon.
    virtual TextureRef InteractIcon() const = 0;
    /// This and the next two are the object's other roles, if it has them.
    virtual Ref<IInteractable> Interactable() const = 0;
    virtual Ref<IGrabbable> Grabbable() const = 0;
    virtual Ref<IConsumable> Consumable() const = 0;
    virtual const std::vector<Ref<vorn::Collider>>& Collider() const = 0;
    virtual Ref<vorn::Transform> Transform() const = 0;
    /// The object's own flag, whatever its parents'.
    virtual bool IsActive() const = 0;

    virtual void Select() = 0;
    virtual void Unselect() = 0;
};

/// A door or a lid.
class IOpenClose : public virtual Tracked {
public:
    virtual bool IsOpen() const = 0;
    /// The poses are local, with rotations as Euler angles.
    virtual void SetRotationOpen(Vec3 value) = 0;
    virtual void SetRotationClosed(Vec3 value) = 0;
    virtual void SetPositionOpen(Vec3 value) = 0;
    virtual void SetPositionClosed(Vec3 value) = 0;

    /// Without `updateMotion` only the state changes; without `doAnimation` the door snaps into its pose.
    virtual Task<> SetOpen(bool updateMotion, bool doAnimation) = 0;
    virtual Task<> SetClosed(bool updateMotion, bool doAnimation) = 0;

    Event<> OnStartInteraction;
    Event<> OnEndInteraction;
    /// Raised once the door has ended up open.
    Event<> OnOpen;
    Event<> OnClose;
};

}  // namespace vorn
