#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/event.h"
#include "engine/async/ref.h"
#include "engine/async/task.h"
#include "engine/scene/asset.h"

namespace vorn {

class IGrabbable;
class ISelectable;
class IShootable;
struct RayHit;

/// Selects what is under the crosshair, between `Begin` and `Stop`.
class IItemsSelector : public virtual Tracked {
public:
    virtual Ref<ISelectable> ItemSelected() const = 0;
    virtual const RayHit& LastHit() const = 0;

    virtual void UnselectItem() = 0;
    virtual void Begin() = 0;
    virtual void Stop() = 0;

    Event<> OnItemSelected;
    Event<> OnItemUnselected;
};

/// The player's hand.
class IItemsGrabber : public virtual Tracked {
public:
    virtual bool CarryingItem() const = 0;
    virtual Ref<IGrabbable> CurrentItem() const = 0;
    virtual void SetCurrentItem(const Ref<IGrabbable>& value) = 0;
    virtual bool CanGrab() const = 0;
    virtual void SetCanGrab(bool value) = 0;

    /// Drops the carried item first. Ignored while a grab or a drop is under way.
    virtual Task<> GrabItem(Ref<IGrabbable> itemGrabbable, CancellationToken token) = 0;
    /// The overload with a token plays the animation; the other drops at once.
    virtual Task<> DropItem(CancellationToken token) = 0;
    virtual Task<> DropItem() = 0;
    /// Lets go of the held item and switches it off.
    virtual void OnConsumeItem() = 0;

    Event<Ref<IGrabbable>> OnItemGrabbed;
    Event<> OnItemDropped;
};

/// Animates the hand, and tells at which moment the item reaches or leaves it.
class IItemsGrabberAnimator : public virtual Tracked {
public:
    virtual Task<> DoGrabAnimation(Ref<IGrabbable> itemGrabbable, CancellationToken token) = 0;
    virtual Task<> DoDropAnimation(CancellationToken token) = 0;
    virtual void DoIdle() = 0;
    virtual void ShowItem() = 0;

    Event<> OnItemToHand;
    Event<> OnDropItem;
};

/// Combines two items by a recipe.
class IItemsCrafter : public virtual Tracked {
public:
    /// Answers the result, and consumes each item that is not the result.
    virtual Ref<IGrabbable> OnCraft(const Ref<IGrabbable>& held, const Ref<IGrabbable>& selected) = 0;
};

/// Refills the weapon that was last taken into the hand.
class IWeaponsRecharger : public virtual Tracked {
public:
    virtual Ref<IShootable> CurrentWeapon() const = 0;
    virtual void SetCurrentWeapon(const Ref<IShootable>& value) = 0;

    virtual void RechargeCurrentWeapon(const TemplateRef& bulletTemplate, int amount) = 0;
};

}  // namespace vorn
