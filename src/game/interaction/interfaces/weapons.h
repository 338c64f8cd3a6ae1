#pragma once

#include <vector>

#include "engine/async/event.h"
#include "engine/async/ref.h"
#include "engine/scene/asset.h"

namespace vorn {

class ITrappable;
class SceneObject;
struct Collision;

/// A weapon.
class IShootable : public virtual Tracked {
public:
    virtual int Bullets() const = 0;
    virtual void SetBullets(int value) = 0;

    virtual void Shoot() = 0;
    /// Raises the count to `amount`; it never adds.
    virtual void Recharge(const TemplateRef& bulletTemplate, int amount) = 0;
    virtual void Empty() = 0;
};

/// A box of ammunition.
class IBulletsContainer : public virtual Tracked {
public:
    virtual int StartBulletsAmount() const = 0;
    virtual const std::vector<Ref<SceneObject>>& BulletGraphics() const = 0;
    virtual int BulletAmount() const = 0;

    /// Replaces what the box held.
    virtual void Deposit(int amount) = 0;
    /// Empties the box.
    virtual int Withdraw() = 0;
};

/// A volume that catches what walks into it.
class ITrap : public virtual Tracked {
public:
    Event<Ref<ITrappable>> OnTrappableEnter;
    Event<> OnPlayerEnter;
    Event<> OnPlayerExit;
};

/// A prop that goes off.
class IExplodable : public virtual Tracked {
public:
    /// Starts the sequence and returns at once.
    virtual void Explode() = 0;
};

/// Reports the hard knocks of a physical item.
class ICollisionable : public virtual Tracked {
public:
    /// Nothing is reported until this is set.
    virtual void SetFireEventsEnabled(bool value) = 0;

    Event<const Collision&> OnCollision;
};

}  // namespace vorn
