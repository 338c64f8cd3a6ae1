#pragma once

#include "engine/async/event.h"
#include "engine/async/ref.h"
#include "engine/async/task.h"
#include "engine/math/math.h"
#include "game/enemies/ai/interfaces/location.h"
#include "game/enemies/ai/interfaces/perception.h"

namespace vorn {

class Transform;
struct NavLinkEnds;
struct NavPath;

/// Walks an enemy over the navigation mesh.
class IEnemyWalker : public virtual IAbility {
public:
    using IAbility::BeginAbility;

    virtual Vec3 Destination() const = 0;
    virtual Vec3 Position() const = 0;
    virtual float Speed() const = 0;
    virtual float RemainingDistanceToDestination() const = 0;
    virtual bool IsRunning() const = 0;

    virtual Task<> MoveToTransform(Ref<Transform> transformToMove, Location location) = 0;
    virtual void MoveToTransformInstant(const Ref<Transform>& transformToMove) = 0;
    virtual Task<> MoveToTransformSmooth(Ref<Transform> transformToMove) = 0;
    virtual Task<> MoveToPosition(Vec3 position) = 0;
    virtual void BeginAbility(bool run) = 0;
    virtual void OnStartCrouching() = 0;
    virtual void OnStopCrouching() = 0;
    virtual void OnStartClimbing() = 0;
    virtual void OnStopClimbing() = 0;
    virtual void OnDie() = 0;
    virtual void OnResurrect() = 0;
    virtual void SetDestination(const NavPath& path, Vec3 position) = 0;

    /// Raised in every frame in which the enemy walks near its destination.
    Event<> OnWalkingDestinationReached;
    Event<float> OnWalkSpeedUpdated;
};

/// Finds ways from where the enemy stands.
class IPathCalculator : public virtual Tracked {
public:
    virtual NavPath CalculatePath(Vec3 targetPosition) = 0;
    virtual void Init() = 0;
};

/// Takes an enemy up and down ladders.
class IClimb : public virtual Tracked {
public:
    virtual Task<> ClimbLadder(NavLinkEnds link) = 0;
    virtual void StartAbility() = 0;
};

/// Makes an enemy duck in low places.
class ICrouch : public virtual Tracked {
public:
    virtual void StartAbility() = 0;
};

}  // namespace vorn
