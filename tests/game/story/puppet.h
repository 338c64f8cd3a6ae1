/*
 * Stands in for an enemy and for the starter of the enemies, without any AI behind it. A few calls
 * append a word to a public list in the order they arrive, so a test can compare that list with
 * the sequence it expects. The others do nothing and return at once. Only SetIsAlive changes
 * whether the puppet counts as alive; both forms of Die leave it alive.
 */
#pragma once

#include "engine/scene/component.h"
#include "game/enemies/ai/interfaces/death.h"
#include "game/enemies/ai/interfaces/enemy.h"

namespace vorn {

/// An enemy, and the enemies' starter, as far as the story sees them.
class Puppet final : public Component, public IKillable, public IAI, public IEnemiesStarter {
public:
    bool IsAlive() const override { return alive; }
    void SetIsAlive(bool value) override { alive = value; }
    void Init(CancellationToken) override {}
    Task<> Die(bool, float) override { return {}; }
    void Die(bool) override {}
    void CancelDie() override { Note("wake"); }
    Vec3 Position() const override { return {}; }
    bool SeePlayer() const override { return false; }
    Ref<IEnemyBehaviour> EnemyBehaviour() const override { return nullptr; }
    Task<> StartAI(CancellationToken) override { return {}; }
    Task<> StartAI(EnemyStatePosition, CancellationToken) override { return {}; }
    void StopAI() override {}
    void GoBlind() override {}
    Task<> RestartAI() override { return Note("restart"); }
    const std::vector<Ref<SceneObject>>& EnemiesPlayChaseMusic() const override { return nobody; }
    Task<> StartEnemies(CancellationToken) override { return {}; }
    void StopEnemies() override {}
    void HideEnemiesOnCutscene() override { Note("hide"); }
    Task<> ShowEnemiesAfterCutscene(bool restart) override { return Note(restart ? "show anew" : "show"); }
    void DisableAttack() override {}

    // Nothing here clears the list, so words from earlier steps stay in front of new ones.
    std::vector<std::string> calls;

private:
    // Returns a default task, so an override can note and return in one expression.
    Task<> Note(const char* call) {
        calls.emplace_back(call);
        return {};
    }

    bool alive = true;
    // EnemiesPlayChaseMusic returns a reference, so the empty list has to live as long as the
    // puppet.
    std::vector<Ref<SceneObject>> nobody;
};

}  // namespace vorn
