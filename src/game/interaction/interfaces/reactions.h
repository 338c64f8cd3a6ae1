#pragma once

#include <string>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"

namespace vorn {

struct Collision;

/// Reacts when its object is used. Like every reaction it sits beside the component that raises it, and is called in
/// component order. The object stays busy until the task ends.
class IOnInteract : public virtual Tracked {
public:
    virtual Task<> DoOnInteract(CancellationToken token) = 0;
};

/// Reacts when the crosshair reaches and leaves its object. Nobody awaits it.
class IOnSelect : public virtual Tracked {
public:
    virtual Task<> DoOnSelect(CancellationToken token) = 0;
    virtual Task<> DoOnUnselect(CancellationToken token) = 0;
};

/// Reacts to what happens to its item in the player's hand.
class IOnGrab : public virtual Tracked {
public:
    virtual void DoOnGrab() = 0;
    /// The item has changed, as a gun does when it fires.
    virtual void DoOnUpdate() = 0;
    virtual void DoOnHide() = 0;
    virtual void DoOnShow() = 0;
};

/// Reacts when its item has left the hand.
class IOnDrop : public virtual Tracked {
public:
    virtual void DoOnDrop() = 0;
};

/// Reacts when its item is used up.
class IOnConsume : public virtual Tracked {
public:
    virtual void DoOnConsume() = 0;
};

/// Reacts when its vessel is filled.
class IOnFill : public virtual Tracked {
public:
    virtual void DoOnFill(const std::string& eventName) = 0;
};

/// Reacts when its item is crafted.
class IOnCraft : public virtual Tracked {
public:
    virtual void DoOnCraft() = 0;
};

/// Reacts when its object hits something fast enough.
class IOnCollision : public virtual Tracked {
public:
    virtual void DoOnCollision(const Collision& collision) = 0;
};

/// Reacts when the player enters and leaves a hint zone.
class IOnTrigger : public virtual Tracked {
public:
    virtual Task<> DoOnTriggerEnter(CancellationToken token) = 0;
    virtual Task<> DoOnTriggerExit(CancellationToken token) = 0;
};

/// Reacts to each hit but the last on an object that takes several.
class IHitInteractableConsequence : public virtual Tracked {
public:
    virtual Task<> OnHitInteractable(CancellationToken token) = 0;
};

}  // namespace vorn
