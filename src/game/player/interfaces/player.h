#pragma once

#include <vector>

#include "engine/async/cancellation.h"
#include "engine/async/event.h"
#include "engine/async/ref.h"
#include "engine/async/task.h"
#include "engine/math/math.h"
#include "game/player/interfaces/camera.h"
#include "game/player/interfaces/hands.h"
#include "game/player/interfaces/movement.h"

namespace vorn {

class ITarget;
class IZoneDetector;
class SceneObject;
class Transform;

/// The player's life and its ends.
class ILiveDead : public virtual Tracked {
public:
    virtual bool CanBeCatched() const = 0;
    virtual void SetCanBeCatched(bool value) = 0;

    Event<> OnLive;
    /// Also raised once when the player's object first starts.
    Event<> OnKilledByEnemy;
    Event<> OnCatched;
    Event<> OnDeadByAccident;
};

/// The player: one object for the whole application, which hands out its parts.
class IPlayer : public virtual ILiveDead {
public:
    virtual Ref<IPlayerCamera> PlayerCamera() const = 0;
    /// The current one: walking or climbing.
    virtual Ref<IPlayerMovement> PlayerMovement() const = 0;
    virtual Ref<IPlayerAnimator> PlayerAnimator() const = 0;
    virtual Ref<IItemsGrabber> ItemsGrabber() const = 0;
    virtual Ref<IItemsSelector> ItemsSelector() const = 0;
    virtual Ref<IItemsCrafter> ItemsCrafter() const = 0;
    virtual Ref<IWeaponsRecharger> WeaponsRecharger() const = 0;
    virtual bool CanMove() const = 0;
    virtual void SetCanMove(bool value) = 0;
    virtual bool CanLook() const = 0;
    virtual void SetCanLook(bool value) = 0;
    virtual bool IsStanding() const = 0;
    /// True from the spawn of a day until he is killed.
    virtual bool Alive() const = 0;
    virtual float Speed() const = 0;
    virtual Ref<IZoneDetector> ZoneDetector() const = 0;
    virtual Ref<ITarget> TargetBehaviour() const = 0;
    virtual Ref<Transform> PlayerTransform() const = 0;

    virtual Task<> Spawn(Ref<Transform> spawnTransform, CancellationToken token) = 0;
    virtual Task<> StandUp(CancellationToken token) = 0;
    virtual Task<> BendDown(CancellationToken token) = 0;
    /// Whether there is room above him.
    virtual bool CanStandup() const = 0;
    /// Walks a living player along the path. He cannot be caught meanwhile.
    virtual Task<> MoveTo(std::vector<Ref<Transform>> path, CancellationToken token) = 0;
    virtual Task<> LookAt(Vec3 position, CancellationToken token) = 0;
    virtual Task<> JumpScare(Vec3 position, CancellationToken token) = 0;
    virtual void GetHit() = 0;
    /// Drops the carried item and restores the selector, the camera and the body, for the next day.
    virtual void Reset() = 0;
    virtual void Catch(const Ref<Transform>& transformToAttach, Vec3 offset) = 0;
    virtual void Free() = 0;
    virtual void RestoreFall() = 0;
    /// A death by accident. Ask `Alive` first.
    virtual void ForceDeath() = 0;
    virtual void Stun() = 0;

    Event<> OnPlayerStun;
    /// Raised at the end of `Free`.
    Event<> OnFreed;
};

/// Switches the player between walking and climbing.
class IClimber : public virtual Tracked {
public:
    virtual bool Climbing() const = 0;

    virtual void Climb() = 0;
    virtual void EndClimb() = 0;
};

/// Binds the controls to the player for one day. It sits beside the main controller.
class IPlayerInputController : public virtual Tracked {
public:
    virtual Task<> InitPlayerInput(CancellationToken token) = 0;
    virtual Task<> SpawnPlayer(Ref<Transform> transform, CancellationToken token) = 0;
    virtual Task<> StopPlayerInput(CancellationToken token) = 0;

    /// The player chose to leave in the pause menu.
    Event<> OnBackToMainMenu;
};

/// Tells when an enemy is seen chasing the player.
class IPlayerChaseDetector : public virtual Tracked {
public:
    virtual void Initialize(const std::vector<Ref<SceneObject>>& enemiesAIs, CancellationToken token) = 0;
    /// Raises `OnEndChase`, whether or not a chase is running.
    virtual void StopChase() = 0;

    Event<> OnStartChase;
    Event<> OnEndChase;
};

/// The traps that the player can place. It sits on or below the player's object.
class IPlayerTrapMaker : public virtual Tracked {
public:
    virtual void OnStartGame(int startAmount) = 0;
};

}  // namespace vorn
