#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/interaction/interfaces/items.h"

namespace vorn {

class ItemDataAsset;

/// An item's own part of being carried: it moves into the hand and back, switches its physics, and tells its reactions.
/// Only the hand knows which item it holds.
class Grabbable : public Component, public IGrabbable {
public:
    static void Describe(Schema<Grabbable>& schema);

    Ref<IItemData> ItemData() const override;
    const std::string& ItemIdentifier() const override;
    Ref<Transform> ItemTransform() const override { return itemTransform; }
    void SetItemTransform(const Ref<Transform>& value) override { itemTransform = value; }
    Ref<Transform> OffsetOnGrab() const override { return offsetOnGrab; }
    void SetOffsetOnGrab(const Ref<Transform>& value) override { offsetOnGrab = value; }
    AssetRef<AnimatorOverrides> ItemAnimator() const override { return itemAnimator; }
    void SetItemAnimator(const AssetRef<AnimatorOverrides>& value) { itemAnimator = value; }
    bool CanDrop() const override { return canDrop; }
    virtual bool CanGrab() const { return true; }

    Task<> ItemToHand(Ref<Transform> hand, bool inactiveOnGrab, CancellationToken token) override;
    void Drop(const Ref<Transform>& releasePoint, Vec3 dropDirection) override;
    void Hide() override;
    void Show() override;

protected:
    void OnLoaded(Reader& reader, const Node& fields) override;

private:
    void SetCollidersToTrigger(bool trigger);

    AssetRef<ItemDataAsset> itemAsset;
    /// When content names none: the object's own.
    Ref<Transform> itemTransform;
    /// When content names none: the child "GrabTransform".
    Ref<Transform> offsetOnGrab;
    float dropForce = 2;
    bool canDrop = true;
    AssetRef<AnimatorOverrides> itemAnimator;
    float itemToHandTime = 0.25f;

    TweenSequence moveToHand;
};

}  // namespace vorn
