#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/event.h"
#include "engine/async/ref.h"
#include "engine/async/task.h"
#include "engine/math/math.h"
#include "game/enemies/ai/interfaces/location.h"

namespace vorn {

class Collider;
class IEnemyAnimator;
class Transform;

/// Something an enemy does only while it is switched on.
class IAbility : public virtual Tracked {
public:
    virtual void BeginAbility() = 0;
    virtual void StopAbility() = 0;
};

/// The player, as enemies perceive him.
class ITarget : public virtual Tracked {
public:
    /// Whether enemies can see and catch him.
    virtual bool IsVisible() const = 0;
    virtual void SetIsVisible(bool value) = 0;
    virtual Ref<Transform> CheckPosition() const = 0;
    virtual Ref<Transform> FeetPosition() const = 0;
    virtual Ref<vorn::Collider> Collider() const = 0;
};

/// Sight. One of its two events is raised at every check, so listeners must bear repeats.
class IEnemySeeTarget : public virtual IAbility {
public:
    virtual bool SeeTarget() const = 0;
    virtual Ref<Transform> OriginPoint() const = 0;

    Event<> OnTargetSeen;
    Event<> OnTargetLost;
};

/// Hearing.
class IEnemyListenNoiseAbility : public virtual IAbility {
public:
    Event<Vec3, Location> OnHearNoise;
    Event<Vec3, Location> OnHearAlarm;
};

/// Notices that the player is within reach.
class IEnemyPlayerCatcher : public virtual IAbility {
public:
    virtual void DisableAbility() = 0;

    Event<Ref<Transform>> OnCatchPlayer;
};

/// Kills a caught player.
class IEnemyPlayerKiller : public virtual Tracked {
public:
    virtual Task<> Kill(Ref<IEnemyAnimator> animator, Vec3 originPosition, CancellationToken token) = 0;

    Event<> OnKillPlayerBegin;
    Event<> OnPlayerIsDead;
};

}  // namespace vorn
