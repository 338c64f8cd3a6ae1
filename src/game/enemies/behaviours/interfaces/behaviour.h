#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/event.h"
#include "engine/async/ref.h"
#include "engine/async/task.h"
#include "engine/math/math.h"
#include "game/enemies/ai/interfaces/location.h"
#include "game/enemies/behaviours/interfaces/state.h"

namespace vorn {

class IEnemyAnimator;
class Transform;

/// One state of an enemy. Each `DoOn...` reacts and answers the next state; to stay, it answers `MyState`.
class IEnemyBehaviour : public virtual Tracked {
public:
    virtual State MyState() const = 0;
    /// True for the behaviours that hunt the player.
    virtual bool IsAgressiveBehaviour() const = 0;

    /// Throws when the transition has a row already.
    virtual void SetOnTransition(Transition stateTransition, State nextState) = 0;
    virtual Task<> BeginBehaviour(Ref<IEnemyAnimator> enemyAnimator, CancellationToken token) = 0;
    /// The controller leaves the behaviour, or stops.
    virtual void SetBehaviourFinished() = 0;
    virtual Task<> ForceEndBehaviour() = 0;

    virtual Task<State> DoOnTargetReached(CancellationToken token) = 0;
    virtual Task<State> DoOnSeePlayer(CancellationToken token) = 0;
    virtual Task<State> DoOnStopSeeingPlayer(CancellationToken token) = 0;
    virtual Task<State> DoOnHearNoise(Vec3 noisePosition, Location noiseLocation, CancellationToken token) = 0;
    virtual Task<State> DoOnAlarm(Vec3 noisePosition, Location noiseLocation, CancellationToken token) = 0;
    virtual Task<State> DoOnEndState(CancellationToken token) = 0;
    virtual Task<State> DoOnCure(CancellationToken token) = 0;

    /// Asks the controller to walk there.
    Event<Vec3> OnTargetNewPositionFound;
    Event<> OnEndBehaviour;
    /// These two ask for sight and catching to be switched on and off.
    Event<> OnOpenEyes;
    Event<> OnCloseEyes;
};

/// Walks from zone to zone.
class IEnemyPatrolBehaviour : public virtual IEnemyBehaviour {
public:
    Event<float> OnPatrolHearNoise;
    Event<> OnBeginPatrol;
    Event<> OnReachPatrolWaypoint;
};

/// Chases the player.
class IEnemyFollowPlayerBehaviour : public virtual IEnemyBehaviour {
public:
    virtual bool FollowingPlayer() const = 0;

    Event<> OnSeePlayerReaction;
    Event<> OnStartFollowingPlayer;
};

/// Walks to where a noise came from.
class IEnemyGoToCheckLocationBehaviour : public virtual IEnemyBehaviour {};

/// Checks a place while on the hunt.
class IEnemyAggressiveGoToCheckLocationBehaviour : public virtual IEnemyBehaviour {};

/// Searches for a player who got away.
class IEnemyLookForPlayerBehaviour : public virtual IEnemyBehaviour {
public:
    virtual bool LookingForPlayer() const = 0;
};

/// Rests or sleeps.
class IEnemyRestBehaviour : public virtual IEnemyBehaviour {
public:
    Event<> OnStartSleeping;
    Event<> OnStopSleeping;
};

/// Is drugged.
class IEnemyInDrugsBehaviour : public virtual IEnemyBehaviour {};

/// A character that can be frightened.
class IScary : public virtual Tracked {
public:
    virtual Task<> GetScared(CancellationToken token) = 0;
};

/// A character that the level can send somewhere.
class IDestinationSettable : public virtual Tracked {
public:
    virtual void SetNextDestination(const Ref<Transform>& destinationTransform) = 0;
};

/// An enemy's voice.
class IVoiceEventsReceiver : public virtual Tracked {
public:
    virtual void StopVoices() = 0;
};

}  // namespace vorn
