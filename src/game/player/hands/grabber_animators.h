#pragma once

#include "engine/animation/animator.h"
#include "game/player/interfaces/hands.h"

namespace vorn {

class ITimeAdapter;

/// One way of bringing an item into the hand and out of it.
class ItemsGrabberAbstractAnimator : public Component, public virtual IItemsGrabberAnimator {
public:
    static void Describe(Schema<ItemsGrabberAbstractAnimator>& schema);

protected:
    Ref<Transform> playerHandTransform;
};

/// Plays the arms' states "Take", "DropItem" and "None". Their clips say when the item arrives and when it leaves.
class ItemsGrabberAnimator final : public ItemsGrabberAbstractAnimator {
public:
    static void Describe(Schema<ItemsGrabberAnimator>& schema);

    Task<> DoGrabAnimation(Ref<IGrabbable> itemGrabbable, CancellationToken token) override;
    Task<> DoDropAnimation(CancellationToken token) override;
    void DoIdle() override { animator->Play("None"); }
    void ShowItem() override;

    const Ref<Animator>& Arms() const { return animator; }
    void OverrideAnimator(const AssetRef<AnimatorOverrides>& clips) { animator->SetOverrides(clips); }

private:
    void GrabItem();
    void DropItem() { OnDropItem.Raise(); }

    Ref<Animator> animator;
    ClipRef grabClip;
    Ref<ITimeAdapter> timeAdapter;

    /// What the arms reach for, until the clip's event takes it.
    Ref<IGrabbable> wantedItem;
    Ref<IGrabbable> currentItem;
};

/// Lets the item glide into the hand, without moving the arms.
class ItemsGrabberEasyAnimator final : public ItemsGrabberAbstractAnimator {
public:
    Task<> DoGrabAnimation(Ref<IGrabbable> itemGrabbable, CancellationToken token) override;
    Task<> DoDropAnimation(CancellationToken token) override;
    void DoIdle() override {}
    void ShowItem() override {}
};

}  // namespace vorn
