#pragma once

#include <string>
#include <vector>

#include "engine/async/cancellation.h"
#include "engine/async/event.h"
#include "engine/async/ref.h"
#include "engine/async/task.h"
#include "engine/math/math.h"
#include "engine/scene/asset.h"
#include "engine/scene/world.h"

namespace vorn {

class AnimatorOverrides;
class IItemData;
class SceneObject;
class Transform;

/// An item that the player can carry.
class IGrabbable : public virtual Tracked {
public:
    virtual Ref<IItemData> ItemData() const = 0;
    /// The name of its data, or "unnamed" without any.
    virtual const std::string& ItemIdentifier() const = 0;
    virtual Ref<Transform> ItemTransform() const = 0;
    virtual void SetItemTransform(const Ref<Transform>& value) = 0;
    /// Its local pose is the item's pose under the hand.
    virtual Ref<Transform> OffsetOnGrab() const = 0;
    virtual void SetOffsetOnGrab(const Ref<Transform>& value) = 0;
    /// The clips of the hands that hold it; may be empty.
    virtual AssetRef<AnimatorOverrides> ItemAnimator() const = 0;
    virtual bool CanDrop() const = 0;

    /// With `inactiveOnGrab` the item snaps into place and is switched off.
    virtual Task<> ItemToHand(Ref<Transform> hand, bool inactiveOnGrab, CancellationToken token) = 0;
    virtual void Drop(const Ref<Transform>& releasePoint, Vec3 dropDirection) = 0;
    virtual void Hide() = 0;
    virtual void Show() = 0;

    Event<> OnGrab;
    Event<> OnDrop;
};

/// An item that is used up once.
class IConsumable : public virtual Tracked {
public:
    virtual bool Consumed() const = 0;
    virtual void SetConsumed(bool value) = 0;

    virtual void Consume(bool deleteObject) = 0;

    Event<> OnConsume;
};

/// One thing that a vessel can be filled with.
struct FillItem {
    static void Describe(Schema<FillItem>& schema);

    std::string item;
    Color color;
    std::string fillEventName;
    int count = 0;
};

/// A vessel that counts what is poured into it.
class IFillable : public virtual Tracked {
public:
    virtual const std::vector<FillItem>& FillEvents() const = 0;
    virtual void SetFillEvents(const std::vector<FillItem>& value) = 0;
    virtual Color StartColor() const = 0;

    virtual void Fill(const std::string& fillEventName) = 0;
    virtual void UnFill() = 0;
    virtual Color GetColor() const = 0;

    Event<std::string> OnFill;
    Event<> OnUnFill;
};

/// An item built from parts.
class ICrafteable : public virtual Tracked {
public:
    virtual void Craft() = 0;
    /// Brings its look and its pose in the hand in line with the parts built so far.
    virtual void OnCraftItem() = 0;

    Event<> OnCraft;
};

/// Names the item that a reaction makes appear. The caller activates and places it.
class IAppearItemSource : public virtual Tracked {
public:
    virtual Ref<SceneObject> GetItem() = 0;
};

/// The things that lie in a place.
template <class T>
class IObjectContainer : public virtual Tracked {
public:
    virtual const std::vector<Ref<T>>& Objects() const = 0;

    virtual void Add(const Ref<T>& object) = 0;
    virtual void Remove(const Ref<T>& object) = 0;

    Event<Ref<T>> OnAddedItem;
    Event<Ref<T>> OnRemovedItem;
};

}  // namespace vorn
