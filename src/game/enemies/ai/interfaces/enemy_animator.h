/*
 * Declares the calls through which an enemy's other parts control its animation, and the events by
 * which the driver reports back. Plain void methods return without anything to wait for, while
 * those that return a Task can be awaited until their sequence ends. Tracked is a virtual base, so
 * an object that implements several of these interfaces still has a single one.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/async/cancellation.h"
#include "engine/async/event.h"
#include "engine/async/ref.h"
#include "engine/async/task.h"
#include "engine/math/math.h"
#include "engine/scene/asset.h"

namespace vorn {

class AnimationClip;
class Animator;
class IEnemyWalker;
class Transform;

/// Drives an enemy's animation, and has its abilities switched off for the sequences that need it.
class IEnemyAnimator : public virtual Tracked {
public:
    virtual Ref<IEnemyWalker> EnemyWalker() const = 0;
    virtual Ref<Transform> TransformToCatchPlayer() const = 0;
    virtual void SetTransformToCatchPlayer(const Ref<Transform>& value) = 0;
    // The type is qualified because inside this class the plain name Animator means the method.
    virtual Ref<vorn::Animator> Animator() const = 0;

    virtual void Init(const Ref<IEnemyWalker>& enemyWalker) = 0;
    virtual void StopToInteract() = 0;
    virtual void StopOnSeePlayer() = 0;
    virtual void StopWalking() = 0;
    virtual void StartWalking(bool run) = 0;
    virtual void StartWalking() = 0;
    // The methods that return a Task take their arguments by value. A coroutine keeps such copies
    // in its own frame, whereas a reference could outlive the caller's object while the task is
    // suspended.
    virtual Task<> SeePlayerReaction(CancellationToken token) = 0;
    virtual Task<> KillPlayer(Vec3 position, CancellationToken token) = 0;
    virtual void Sleep() = 0;
    virtual void StartCrouching() = 0;
    virtual void StopCrouching() = 0;
    virtual void StartClimbing(bool climbUp) = 0;
    // Is not told the direction given to StartClimbing, so an implementation that needs it here
    // has to remember it.
    virtual void StopClimbing() = 0;
    virtual Task<> GetUp(CancellationToken token) = 0;
    virtual Task<> DisableTemp(float time, CancellationToken token) = 0;
    virtual Task<> DisableTemp(CancellationToken token) = 0;
    virtual void Explode() = 0;
    virtual void GetPoisoned() = 0;
    virtual Task<> CatchPlayer(Vec3 positionToLookAt, CancellationToken token) = 0;
    virtual void GetUpCage() = 0;
    virtual void Rest() = 0;
    virtual void OnDie() = 0;
    virtual void OnResurrect() = 0;
    /// Puts an enemy that is down back on its feet at once, for a new start.
    virtual void StandUp() = 0;
    virtual Task<> GetHit(std::string animatorParameter, bool ragdoll, float diedTime) = 0;
    // The overloads differ in the number and type of their arguments, and the same string changes
    // its role: followed by the bool it is an animator parameter, followed by a clip it is a state
    // name.
    virtual Task<> GetDeadlyShot(AssetRef<AnimationClip> clipDead, AssetRef<AnimationClip> clipRecover, bool ragdoll,
                                 float diedTime) = 0;
    virtual Task<> GetDeadlyShot(std::string animatorParameter, bool ragdoll, float diedTime) = 0;
    virtual Task<> GetDeadlyShot(std::string deadAnimatorStateName, AssetRef<AnimationClip> clipRecover, bool ragdoll,
                                 float diedTime) = 0;
    // Keep the order of the arguments, since both convert silently: GetDeadlyShot(3, true)
    // compiles and means a ragdoll with a diedTime of 1.
    virtual Task<> GetDeadlyShot(bool ragdoll, float diedTime) = 0;
    virtual Task<bool> PlayCustomAnimation(std::vector<AssetRef<AnimationClip>> clips, bool walk) = 0;
    virtual Task<bool> PlayCustomAnimation(std::vector<AssetRef<AnimationClip>> clips, bool walk, float time) = 0;
    virtual Task<bool> StopAtTransformAndPlayCustomAnimation(Ref<Transform> transformWhereStop,
                                                             std::vector<AssetRef<AnimationClip>> clips, bool walk,
                                                             float animationTime) = 0;

    Event<> OnDisableAI;
    Event<> OnEnableAI;
    Event<> OnStopVoices;
    Event<> OnTryCatchPlayer;
    Event<bool> OnTemporarilyDisabled;
};

}  // namespace vorn
