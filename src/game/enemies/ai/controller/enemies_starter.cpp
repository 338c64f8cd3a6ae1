/*
 * Starts, pauses and stops a level's enemies as a group, and passes the player's death on to
 * whoever listens. One component works on enemies already placed in the level, the other creates
 * its own from templates. Both hook into an enemy's killer in the same way: the beginning of a
 * kill stops the whole group, and its end raises the component's own OnPlayerIsDead. For placed
 * enemies, a cutscene's hide must come before its show, because the hide records what the show
 * resumes.
 */
#include "engine/navigation/nav_agent.h"
#include "game/core/interfaces/scenes.h"
#include "game/enemies/ai/enemy_ai_families.h"
#include "game/enemies/ai/enemy_markers.h"
#include "game/enemies/ai/enemy_status.h"
#include "game/enemies/ai/interfaces/death.h"
#include "game/enemies/ai/interfaces/enemy.h"
#include "game/enemies/ai/interfaces/perception.h"
#include "game/enemies/ai/zones/zone_waypoint_data.h"
#include "game/enemies/behaviours/interfaces/behaviour.h"
#include "game/player/interfaces/player.h"

namespace vorn {
namespace {

class EnemiesStarter final : public Component, public IEnemiesStarter {
public:
    static void Describe(Schema<EnemiesStarter>& schema) {
        schema.Field("enemiesAIsObjects", &EnemiesStarter::enemiesAIsObjects)
            .Inject(&EnemiesStarter::player)
            .Method("DisableAttack", &EnemiesStarter::DisableAttack);
    }

    const std::vector<Ref<SceneObject>>& EnemiesPlayChaseMusic() const override { return enemiesAIsObjects; }

    Task<> StartEnemies(CancellationToken token) override {
        // Kept because ShowEnemiesAfterCutscene starts enemies again under the same token, and
        // starts none once it is cancelled.
        ct = token;
        for (const Ref<SceneObject>& enemy : enemiesAIsObjects) {
            if (IsEnemyCured(*enemy)) continue;
            enemy->SetActive(true);
            // Awaited one at a time: the next enemy begins when this one's StartAI has finished,
            // and this one's killer is watched from then on.
            co_await enemy->Require<IAI>().StartAI(ct);
            WatchKiller(*enemy);
        }
        player->OnDeadByAccident.AddOnce(this, &EnemiesStarter::OnPlayerDeadByAccident);
    }

    void StopEnemies() override {
        for (const Ref<SceneObject>& enemy : enemiesAIsObjects) {
            if (enemy->IsActive()) StopEnemy(*enemy);
        }
        // The day is over, so the end of a cutscene that is still showing must start nobody.
        statesAndPositionsAfterCutscene.clear();
        player->OnDeadByAccident.Remove(this, &EnemiesStarter::OnPlayerDeadByAccident);
    }

    void HideEnemiesOnCutscene() override {
        statesAndPositionsAfterCutscene.clear();
        for (const Ref<SceneObject>& enemy : enemiesAIsObjects) {
            if (!enemy->Find<DisableOnCutscenes>() || !enemy->IsActive()) continue;
            const Ref<IEnemyBehaviour> behaviour = enemy->Require<IAI>().EnemyBehaviour();
            // Read before StopEnemy, so the record tells what the enemy was doing when the
            // cutscene began. An enemy that is off duty or has no behaviour gets no record, and so
            // is not started afterwards.
            if (behaviour && IsEnemyOnDuty(*enemy)) {
                statesAndPositionsAfterCutscene.try_emplace(enemy, behaviour->MyState(), enemy->GetTransform());
            }
            StopEnemy(*enemy);
            enemy->SetActive(false);
        }
    }

    Task<> ShowEnemiesAfterCutscene(bool restartEnemies) override {
        for (const Ref<SceneObject>& enemy : enemiesAIsObjects) {
            if (!enemy->Find<DisableOnCutscenes>() || IsEnemyCured(*enemy)) continue;
            enemy->SetActive(true);
            const auto record = statesAndPositionsAfterCutscene.find(enemy);
            // The enemy is active again by now, but without a record it is not started: it was off
            // duty when hidden, or StopEnemies has emptied the map since.
            if (record == statesAndPositionsAfterCutscene.end() || ct.IsCancelled()) continue;

            if (restartEnemies) {
                // A restart takes nothing from the record but the fact that the enemy was on duty.
                co_await enemy->Require<IAI>().StartAI(ct);
            } else if (!enemy->Find<IKillable>()) {
                continue;
            } else if (IsEnemyAlive(*enemy)) {
                // The recorded transform is the enemy's own, which the controller takes as a
                // resume from where it stands.
                co_await enemy->Require<IAI>().StartAI(record->second, ct);
            } else {
                // A dead enemy is not started while it is down. It is put back on duty, so that it
                // can go on once it is revived.
                enemy->Require<IEnemyDuty>().ResumeWhenRevived();
            }
            // StopEnemy removed the handler for the beginning of a kill when the enemy was hidden,
            // so it has to be attached again.
            WatchKiller(*enemy);
        }
    }

    // Turns off the catch and leaves the rest of the enemy running. OnKillPlayerEnd begins the
    // catch ability again on active enemies.
    void DisableAttack() override {
        for (const Ref<SceneObject>& enemy : enemiesAIsObjects) {
            if (const auto catcher = enemy->Find<IEnemyPlayerCatcher>()) catcher->DisableAbility();
        }
    }

private:
    void WatchKiller(const SceneObject& enemy) {
        if (const auto killer = enemy.Find<IEnemyPlayerKiller>()) {
            killer->OnKillPlayerBegin.AddOnce(this, &EnemiesStarter::StopEnemies);
            killer->OnPlayerIsDead.AddOnce(this, &EnemiesStarter::OnKillPlayerEnd);
        }
    }

    // Leaves OnKillPlayerEnd attached on purpose: the beginning of a kill stops the group, the
    // killer included, and the end of that same kill must still be reported.
    void StopEnemy(const SceneObject& enemy) {
        enemy.Require<IAI>().StopAI();
        if (const auto killer = enemy.Find<IEnemyPlayerKiller>()) {
            killer->OnKillPlayerBegin.Remove(this, &EnemiesStarter::StopEnemies);
        }
    }

    // Detaches from the killers of the active enemies before reporting, so that another of them
    // finishing a kill later does not report a second death.
    void OnKillPlayerEnd() {
        for (const Ref<SceneObject>& enemy : enemiesAIsObjects) {
            if (!enemy->IsActive()) continue;
            if (const auto killer = enemy->Find<IEnemyPlayerKiller>()) {
                killer->OnPlayerIsDead.Remove(this, &EnemiesStarter::OnKillPlayerEnd);
            }
            if (const auto catcher = enemy->Find<IEnemyPlayerCatcher>()) catcher->BeginAbility();
        }
        OnPlayerIsDead.Raise();
    }

    // An accident has no killer and so no kill to wait for: the group is stopped and the death
    // reported at once.
    void OnPlayerDeadByAccident() {
        StopEnemies();
        OnPlayerIsDead.Raise();
    }

    std::vector<Ref<SceneObject>> enemiesAIsObjects;
    Ref<IPlayer> player;
    CancellationToken ct;
    // Filled when a cutscene hides the enemies, and emptied by the next hide or by StopEnemies.
    std::unordered_map<Ref<SceneObject>, EnemyStatePosition> statesAndPositionsAfterCutscene;
};

struct EnemySpawnData {
    static void Describe(Schema<EnemySpawnData>& schema) {
        schema.Field("available", &EnemySpawnData::available)
            .Required("enemyTemplate", &EnemySpawnData::enemyTemplate)
            .Required("enemySpawnTransform", &EnemySpawnData::enemySpawnTransform);
    }

    bool available = true;
    TemplateRef enemyTemplate;
    Ref<Transform> enemySpawnTransform;
    // Set at run time and not described in the schema. Null before CreateEnemies, for an
    // unavailable entry, and after DestroyEnemies.
    Ref<SceneObject> enemyInstance;
};

/// Provides enemies from templates, for a level that does not place them itself.
class EnemiesDataProvider final : public Component, public IEnemiesCreator {
public:
    static void Describe(Schema<EnemiesDataProvider>& schema) {
        schema.Field("enemiesData", &EnemiesDataProvider::enemiesData);
    }

    const std::vector<Ref<IAI>>& EnemiesAI() const override { return enemiesAI; }

    // Unavailable entries are skipped, so positions in the two lists need not match: with three
    // entries and the second unavailable, enemiesAI holds two items, and its item 1 belongs to
    // entry 2.
    void CreateEnemies(const Ref<IVantorelFactory>& factory, CancellationToken) override {
        for (EnemySpawnData& data : enemiesData) {
            if (!data.available) continue;
            data.enemyInstance = factory->InstantiateTemplate(data.enemyTemplate);
            enemiesAI.emplace_back(data.enemyInstance->Require<IAI>());
        }
    }

    void DestroyEnemies() override {
        // Must come first, since stopping goes through enemiesAI, whose enemies are destroyed
        // below.
        StopEnemies();
        for (EnemySpawnData& data : enemiesData) {
            // The entry is emptied as its enemy is destroyed, so a later StartEnemies or
            // DestroyEnemies passes over it.
            if (data.enemyInstance) std::exchange(data.enemyInstance, nullptr)->Destroy();
        }
        enemiesAI.clear();
    }

    void StartEnemies(CancellationToken token) override {
        for (const EnemySpawnData& data : enemiesData) {
            if (data.enemyInstance) Start(*data.enemyInstance, *data.enemySpawnTransform, token);
        }
    }

    void StartInPosition(const Ref<NavAgent>& agent, const Ref<ZoneWaypointData>& waypoint) override {
        agent->Warp(waypoint->Position());
    }

    void StopEnemies() override {
        // Drops the handlers for the beginning of a kill, while those for its end stay, so a kill
        // in progress still reports the death.
        killBeginnings.clear();
        for (const Ref<IAI>& enemy : enemiesAI) enemy->StopAI();
    }

private:
    void Start(SceneObject& enemy, const Transform& spawn, const CancellationToken& token) {
        auto& agent = enemy.Require<NavAgent>();
        // The agent gives up the position before the pose is written straight to the transform. It
        // keeps control of the rotation.
        agent.SetDrivesPosition(false);
        agent.SetDrivesRotation(true);
        enemy.GetTransform().SetPose(spawn.Position(), spawn.Rotation());
        if (const auto killer = enemy.Find<IEnemyPlayerKiller>()) {
            killBeginnings.push_back(killer->OnKillPlayerBegin.Connect(this, &EnemiesDataProvider::StopEnemies));
            killer->OnPlayerIsDead.AddOnce(this, &EnemiesDataProvider::OnKillPlayerEnd);
        }
        // Not awaited, unlike in EnemiesStarter, so one enemy's start does not hold up the next.
        enemy.Require<IAI>().StartAI(token);
    }

    void OnKillPlayerEnd() { OnPlayerIsDead.Raise(); }

    std::vector<EnemySpawnData> enemiesData;
    std::vector<Ref<IAI>> enemiesAI;
    std::vector<Connection> killBeginnings;
};

}  // namespace

void RegisterEnemiesStarters(TypeRegistry& types) { types.Add<EnemiesStarter, EnemiesDataProvider>(); }

}  // namespace vorn
