/*
 * Declares how an enemy's parts reach its numbers: IEnemyProperties leads to the asset of its kind
 * and to the stats in force, which can be both read and changed.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/async/ref.h"

namespace vorn {

// Enough to name the vector in Stats(), but code that walks through its elements needs the full
// definition.
struct EnemyStatsByGameMode;

/// An enemy's numbers on one difficulty.
class IEnemyStats {
public:
    // This interface does not derive from Tracked, so it brings its own virtual destructor for
    // deletion through a base pointer.
    virtual ~IEnemyStats() = default;

    virtual float Speed() const = 0;
    virtual void SetSpeed(float value) = 0;
    virtual float RunSpeed() const = 0;
    virtual void SetRunSpeed(float value) = 0;
    virtual float CrouchSlowSpeed() const = 0;
    virtual void SetCrouchSlowSpeed(float value) = 0;
    virtual float CrouchFastSpeed() const = 0;
    virtual void SetCrouchFastSpeed(float value) = 0;
    virtual float HearNoiseDistance() const = 0;
    virtual void SetHearNoiseDistance(float value) = 0;
    virtual float ChangeLocationDuration() const = 0;
    virtual void SetChangeLocationDuration(float value) = 0;
    virtual bool CanCrouch() const = 0;
    virtual void SetCanCrouch(bool value) = 0;
    virtual float DizzyDuration() const = 0;
    virtual void SetDizzyDuration(float value) = 0;
    virtual float DeadDuration() const = 0;
    virtual void SetDeadDuration(float value) = 0;
};

/// A kind of enemy.
class IEnemyAsset : public virtual Tracked {
public:
    virtual const std::string& EnemyName() const = 0;
    virtual const std::vector<EnemyStatsByGameMode>& Stats() const = 0;
};

/// Gives an enemy the numbers of the run's difficulty.
class IEnemyProperties : public virtual Tracked {
public:
    virtual Ref<IEnemyAsset> Data() const = 0;
    // A plain pointer, which keeps nothing alive. A value set through it is seen by everyone who
    // reads the same object.
    virtual IEnemyStats* CurrentStats() const = 0;
};

}  // namespace vorn
