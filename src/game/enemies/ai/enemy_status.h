#pragma once

namespace vorn {

class BasicAI;
class Component;
class SceneObject;

/// Whether an enemy may act. Its controller keeps it and moves it on; the animation driver says when the enemy goes
/// down and when it is on its feet again. Each part of the enemy asks the question that fits what it is about to do;
/// `docs/enemies.md` has the rules. Life and cure are not copied here but read from the killable and the curable part
/// beside the controller: an enemy without them is alive and never cured.
class EnemyStatus {
public:
    explicit EnemyStatus(const Component& controller) : controller(controller) {}

    /// From a start until a stop. A death does not end it.
    bool IsOnDuty() const { return onDuty; }
    bool IsAlive() const;
    /// A cured enemy never starts again, and does not come back from a death.
    bool IsCured() const;
    /// On duty and alive: it may take up its senses again, and go along with another enemy to a new location.
    bool IsInPlay() const { return onDuty && IsAlive(); }
    /// In play and on its feet.
    bool MayWalk() const { return IsInPlay() && !down; }
    /// From the blow until the enemy is on its feet again, which is longer than it is dead. Custom animations do not
    /// begin or go on meanwhile.
    bool IsDown() const { return down; }
    void SetDown(bool value) { down = value; }
    /// On duty, alive, not disabled and past the first steps of its start. Only then does it see, answer what it
    /// perceives and catch the player; a flow that has waited and finds it no longer awake ends there.
    bool IsAwake() const { return awake; }

    /// Taken by a flow that waits for an answer, which it then applies only if the enemy has not been started,
    /// stopped, killed or disabled meanwhile.
    int Mark() const { return interruptions; }
    bool UninterruptedSince(int mark) const { return mark == interruptions; }

private:
    friend class BasicAI;

    void SetOnDuty(bool value) { onDuty = value; }
    void SetAwake(bool value) { awake = value; }
    /// A start, and each stop, death and disable.
    void Interrupt() {
        awake = false;
        ++interruptions;
    }

    const Component& controller;
    bool onDuty = false;
    bool awake = false;
    int interruptions = 0;
    bool down = false;
};

/// The status kept by the controller on the enemy's object. Throws when the object has no controller.
EnemyStatus& StatusOf(const SceneObject& enemy);

}  // namespace vorn
