#pragma once

#include "engine/async/event.h"
#include "engine/async/task.h"
#include "engine/math/math.h"

namespace vorn {

/// Can be shocked. Without a time, its own default holds.
class IElectrocutable : public virtual Tracked {
public:
    virtual bool Electrocuted() const = 0;

    virtual Task<> Electrocute() = 0;
    virtual Task<> Electrocute(float disableTime) = 0;

    Event<float> OnElectrocuted;
};

/// Can be hit by a projectile. Without a time, its own default holds.
class IHittableByItem : public virtual Tracked {
public:
    virtual Task<> GetHitByItem() = 0;
    virtual Task<> GetHitByItem(float disableTime) = 0;

    Event<> OnGetHitByItem;
};

/// Can be caught in a blast.
class IHittableByExplosion : public virtual Tracked {
public:
    virtual void HitByExplosion() = 0;
};

/// Can fall into a trap.
class ITrappable : public virtual Tracked {
public:
    virtual Task<> FallIntoTrap(Vec3 trapPosition) = 0;
};

}  // namespace vorn
