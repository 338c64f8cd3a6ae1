#pragma once

#include <vector>

#include "engine/async/cancellation.h"
#include "engine/async/event.h"
#include "engine/async/ref.h"
#include "engine/async/task.h"
#include "engine/math/math.h"
#include "game/enemies/behaviours/interfaces/state.h"

namespace vorn {

class IEnemyBehaviour;
class IVantorelFactory;
class NavAgent;
class SceneObject;
class Transform;
class ZoneWaypointData;

/// The state and the place in which an enemy starts.
class IEnemyStatePosition {
public:
    virtual ~IEnemyStatePosition() = default;

    virtual vorn::State State() const = 0;
    virtual void SetState(vorn::State value) = 0;
    virtual Ref<Transform> BeginInTransform() const = 0;
    virtual void SetBeginInTransform(const Ref<Transform>& value) = 0;
};

/// Where an enemy was and what it did, to start it again from there.
class EnemyStatePosition final : public IEnemyStatePosition {
public:
    EnemyStatePosition(vorn::State state, Ref<Transform> beginInTransform)
        : state(state), beginInTransform(std::move(beginInTransform)) {}

    vorn::State State() const override { return state; }
    void SetState(vorn::State value) override { state = value; }
    Ref<Transform> BeginInTransform() const override { return beginInTransform; }
    void SetBeginInTransform(const Ref<Transform>& value) override { beginInTransform = value; }

private:
    vorn::State state;
    Ref<Transform> beginInTransform;
};

/// An enemy's controller. Its abilities and behaviours sit on the same object.
class IAI : public virtual Tracked {
public:
    virtual Vec3 Position() const = 0;
    virtual bool SeePlayer() const = 0;
    /// The current one; empty before the first has begun.
    virtual Ref<IEnemyBehaviour> EnemyBehaviour() const = 0;

    virtual Task<> StartAI(CancellationToken token) = 0;
    virtual Task<> StartAI(EnemyStatePosition initialStateAndPosition, CancellationToken token) = 0;
    virtual void StopAI() = 0;
    virtual void GoBlind() = 0;
    /// Starts again from the begin state, under the token of the current run.
    virtual Task<> RestartAI() = 0;

    Event<Ref<IAI>, Vec3> OnPlayerSeen;
};

/// Whether an enemy is wanted in the game: from its start until it is stopped. A death does not end that.
class IEnemyDuty : public virtual Tracked {
public:
    virtual bool IsOnDuty() const = 0;
    /// For a stopped enemy that is down: it goes on by itself once it gets up.
    virtual void ResumeWhenRevived() = 0;

    Event<> OnStopped;
};

/// An enemy that can be lured somewhere and shut in.
class IEnclosableEnemy : public virtual Tracked {
public:
    virtual void Enclose() = 0;
    virtual void CallToPosition(Vec3 goToPosition) = 0;
};

/// Starts and stops the level's enemies with each day. It is found in the scene, not injected.
class IEnemiesStarter : public virtual Tracked {
public:
    /// The listed enemies, whose chases the music follows.
    virtual const std::vector<Ref<SceneObject>>& EnemiesPlayChaseMusic() const = 0;

    virtual Task<> StartEnemies(CancellationToken token) = 0;
    virtual void StopEnemies() = 0;
    /// Records, stops and switches off the enemies that carry `DisableOnCutscenes`.
    virtual void HideEnemiesOnCutscene() = 0;
    /// They go on from the record, or with `restartEnemies` from their begin state.
    virtual Task<> ShowEnemiesAfterCutscene(bool restartEnemies) = 0;
    /// From then on no listed enemy catches the player.
    virtual void DisableAttack() = 0;

    /// Raised when a kill has ended, and after an accident.
    Event<> OnPlayerIsDead;
};

/// Makes enemies from templates.
class IEnemiesCreator : public virtual Tracked {
public:
    virtual const std::vector<Ref<IAI>>& EnemiesAI() const = 0;

    virtual void CreateEnemies(const Ref<IVantorelFactory>& factory, CancellationToken token) = 0;
    virtual void DestroyEnemies() = 0;
    virtual void StartEnemies(CancellationToken token) = 0;
    virtual void StartInPosition(const Ref<NavAgent>& agent, const Ref<ZoneWaypointData>& waypoint) = 0;
    virtual void StopEnemies() = 0;

    Event<> OnPlayerIsDead;
};

}  // namespace vorn
