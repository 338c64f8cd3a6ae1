#pragma once

#include "engine/scene/component.h"
#include "game/player/interfaces/hands.h"

namespace vorn {

class IAudioProvider;
class IGameRestarter;

/// The hand, which holds one item at most. A held item is on the layer of the second camera, so no wall cuts it.
class ItemsGrabber final : public Component, public virtual IItemsGrabber {
public:
    static void Describe(Schema<ItemsGrabber>& schema);

    bool CarryingItem() const override { return static_cast<bool>(currentItem); }
    Ref<IGrabbable> CurrentItem() const override { return currentItem; }
    void SetCurrentItem(const Ref<IGrabbable>& value) override { currentItem = value; }
    bool CanGrab() const override { return canGrab; }
    void SetCanGrab(bool value) override { canGrab = value; }

    Task<> GrabItem(Ref<IGrabbable> itemGrabbable, CancellationToken token) override;
    Task<> DropItem(CancellationToken token) override;
    Task<> DropItem() override;
    void OnConsumeItem() override;

private:
    void OnInjected() override;
    void Receive(const Ref<IGrabbable>& item);
    /// Lets the item fall, unless it has already fallen or gone.
    void Release();
    void Toss(IGrabbable& item);
    void Clear();
    void OnEndGame();

    Ref<Transform> dropItemOriginTransform;
    Ref<IItemsGrabberAnimator> itemsGrabberAnimator;
    Ref<IWeaponsRecharger> weaponRecharger;
    Ref<IAudioProvider> audioProvider;
    Ref<IGameRestarter> gameRestarter;

    Ref<IGrabbable> currentItem;
    Connection consumption;
    /// From the release to the end of the drop, the item is the current one although it has left the hand.
    bool released = false;
    bool canGrab = true;
    bool grabbing = false;
    bool dropping = false;
};

}  // namespace vorn
