/*
 * Declares the data that sets one enemy apart from another: its statistics, the pairing of those
 * with a difficulty, and its beginning. The statistics are plain values read from level data
 * through the schemas and open to change at run time through setters. The beginning is a
 * component, because it needs the enemy's object and scene to create a default starting transform.
 */
#pragma once

#include "engine/scene/component.h"
#include "game/core/interfaces/settings.h"
#include "game/enemies/ai/interfaces/enemy.h"
#include "game/enemies/ai/interfaces/enemy_data.h"

namespace vorn {

// The setters store what they are given without checking or clamping it, so a caller has to keep
// the values sensible. Numbers start at zero and crouching starts as not allowed.
class EnemyStatsData final : public IEnemyStats {
public:
    static void Describe(Schema<EnemyStatsData>& schema);

    float Speed() const override { return speed; }
    void SetSpeed(float value) override { speed = value; }
    float RunSpeed() const override { return runSpeed; }
    void SetRunSpeed(float value) override { runSpeed = value; }
    float CrouchSlowSpeed() const override { return crouchSlowSpeed; }
    void SetCrouchSlowSpeed(float value) override { crouchSlowSpeed = value; }
    float CrouchFastSpeed() const override { return crouchFastSpeed; }
    void SetCrouchFastSpeed(float value) override { crouchFastSpeed = value; }
    float HearNoiseDistance() const override { return hearNoiseDistance; }
    void SetHearNoiseDistance(float value) override { hearNoiseDistance = value; }
    float ChangeLocationDuration() const override { return changeLocationDuration; }
    void SetChangeLocationDuration(float value) override { changeLocationDuration = value; }
    bool CanCrouch() const override { return canCrouch; }
    void SetCanCrouch(bool value) override { canCrouch = value; }
    float DizzyDuration() const override { return dizzyDuration; }
    void SetDizzyDuration(float value) override { dizzyDuration = value; }
    float DeadDuration() const override { return deadDuration; }
    void SetDeadDuration(float value) override { deadDuration = value; }

private:
    float speed = 0;
    float runSpeed = 0;
    float crouchSlowSpeed = 0;
    float crouchFastSpeed = 0;
    float hearNoiseDistance = 0;
    float changeLocationDuration = 0;
    bool canCrouch = false;
    float dizzyDuration = 0;
    float deadDuration = 0;
};

struct EnemyStatsByGameMode {
    static void Describe(Schema<EnemyStatsByGameMode>& schema);

    DifficultyMode difficultyMode = DifficultyMode::Ghost;
    EnemyStatsData stats;
};

/// How an enemy begins each day. Without a `beginInTransform`, it begins where the level put it.
class EnemyInitialStatePosition final : public Component, public IEnemyStatePosition {
public:
    static void Describe(Schema<EnemyInitialStatePosition>& schema);

    // The type is qualified because this method hides the plain name State within the class.
    // State::Patrol below still works, since a name before a double colon is looked up among types
    // and namespaces, not functions.
    vorn::State State() const override { return state; }
    void SetState(vorn::State value) override { state = value; }
    /// With `useRandomWaypoint` and zone limits, every read draws anew.
    Ref<Transform> BeginInTransform() const override;
    // A transform set before OnCreated keeps the default one from being created. A null set
    // afterwards stays null, as OnCreated does not fill it again.
    void SetBeginInTransform(const Ref<Transform>& value) override { beginInTransform = value; }

private:
    void OnCreated() override;

    vorn::State state = State::Patrol;
    Ref<Transform> beginInTransform;
    bool useRandomWaypoint = false;
};

}  // namespace vorn
