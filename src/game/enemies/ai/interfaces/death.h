#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/event.h"
#include "engine/async/ref.h"
#include "engine/async/task.h"
#include "engine/math/math.h"

namespace vorn {

class Transform;
enum class ForceMode;

enum class DieReason { GENERAL };

enum class BoneType { Head, Body };

/// An enemy's deaths: for good, or for `diedTime` seconds.
class IKillable : public virtual Tracked {
public:
    virtual bool IsAlive() const = 0;
    virtual void SetIsAlive(bool value) = 0;

    virtual void Init(CancellationToken token) = 0;
    virtual Task<> Die(bool activeRagdoll, float diedTime) = 0;
    virtual void Die(bool activeRagdoll) = 0;
    /// Ends a timed death at once.
    virtual void CancelDie() = 0;

    Event<> OnBeKilled;
    Event<float> OnBeTemporarilyKilled;
    Event<> OnActiveRagdoll;
    Event<> OnBeResurrected;
};

/// An enemy that can be cured.
class IEnemyCurable : public virtual Tracked {
public:
    /// True from the start of the cure, and for good.
    virtual bool IsCured() const = 0;

    /// Starts the sequence and returns at once.
    virtual void Cure() = 0;
};

/// Hands a body over to physics, and takes it back.
class IRagdoll : public virtual Tracked {
public:
    virtual void EnableRagdoll() = 0;
    virtual void EnableRagdoll(DieReason reason) = 0;
    virtual void RestoreRagdoll() = 0;
    virtual void Initialize() = 0;
};

/// One rigid part of a ragdoll.
class IBone : public virtual Tracked {
public:
    virtual Ref<Transform> BoneTransform() const = 0;
    virtual bool Kinematic() const = 0;
    virtual void SetKinematic(bool value) = 0;

    virtual void Initialize() = 0;
    virtual void RestoreBone() = 0;
    virtual void PushForce(Vec3 force, ForceMode forceMode) = 0;
};

}  // namespace vorn
