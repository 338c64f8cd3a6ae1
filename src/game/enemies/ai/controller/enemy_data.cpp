/*
 * Supplies an enemy's numbers for the chosen difficulty and the place where it begins. An asset
 * holds one set of statistics per difficulty, and a component on the enemy looks up the set that
 * matches the current setting. A second component keeps the starting state and works out the
 * starting transform, which is either fixed or drawn from the waypoints of the enemy's zones.
 */
#include "game/enemies/ai/controller/enemy_data.h"

#include <stdexcept>

#include "game/enemies/ai/enemy_ai_families.h"
#include "game/enemies/ai/zones/zone_trigger.h"

namespace vorn {
namespace {

class EnemyDataAsset final : public Asset, public IEnemyAsset {
public:
    static void Describe(Schema<EnemyDataAsset>& schema) {
        schema.Field("enemyName", &EnemyDataAsset::enemyName).Required("stats", &EnemyDataAsset::stats);
    }

    const std::string& EnemyName() const override { return enemyName; }
    const std::vector<EnemyStatsByGameMode>& Stats() const override { return stats; }

    // Takes the first entry for the difficulty, so a later duplicate is never reached. A list
    // without a match, an empty one included, throws; the result is never null.
    IEnemyStats& StatsFor(DifficultyMode mode) {
        const auto entry = std::ranges::find(stats, mode, &EnemyStatsByGameMode::difficultyMode);
        if (entry == stats.end()) throw std::runtime_error(enemyName + " has no statistics for this difficulty");
        return entry->stats;
    }

private:
    std::string enemyName;
    std::vector<EnemyStatsByGameMode> stats;
};

class EnemyProperties final : public Component, public IEnemyProperties {
public:
    static void Describe(Schema<EnemyProperties>& schema) {
        schema.Required("dataAsset", &EnemyProperties::dataAsset).Inject(&EnemyProperties::settings);
    }

    Ref<IEnemyAsset> Data() const override { return dataAsset; }
    // Looked up on each call, so a change of difficulty shows at the next one. The pointer leads
    // into the asset itself and not to a copy: a value set through it is seen by whoever else
    // reads that asset.
    IEnemyStats* CurrentStats() const override { return &dataAsset->StatsFor(settings->DifficultyMode()); }

private:
    AssetRef<EnemyDataAsset> dataAsset;
    Ref<ISettings> settings;
};

}  // namespace

void EnemyStatsData::Describe(Schema<EnemyStatsData>& schema) {
    schema.Field("speed", &EnemyStatsData::speed)
        .Field("runSpeed", &EnemyStatsData::runSpeed)
        .Field("crouchSlowSpeed", &EnemyStatsData::crouchSlowSpeed)
        .Field("crouchFastSpeed", &EnemyStatsData::crouchFastSpeed)
        .Field("hearNoiseDistance", &EnemyStatsData::hearNoiseDistance)
        .Field("changeLocationDuration", &EnemyStatsData::changeLocationDuration)
        .Field("canCrouch", &EnemyStatsData::canCrouch)
        .Field("dizzyDuration", &EnemyStatsData::dizzyDuration)
        .Field("deadDuration", &EnemyStatsData::deadDuration);
}

void EnemyStatsByGameMode::Describe(Schema<EnemyStatsByGameMode>& schema) {
    // Both are required, since an entry that left out its difficulty would otherwise pass as one
    // for the default mode.
    schema.Required("difficultyMode", &EnemyStatsByGameMode::difficultyMode)
        .Required("stats", &EnemyStatsByGameMode::stats);
}

void EnemyInitialStatePosition::Describe(Schema<EnemyInitialStatePosition>& schema) {
    schema.Field("state", &EnemyInitialStatePosition::state)
        .Field("beginInTransform", &EnemyInitialStatePosition::beginInTransform)
        .Field("useRandomWaypoint", &EnemyInitialStatePosition::useRandomWaypoint);
}

// Marks the spot with a separate object, because the enemy's own transform moves with it and would
// no longer tell where it began. An enemy named Guard gets an object named GuardStart.
void EnemyInitialStatePosition::OnCreated() {
    if (beginInTransform) return;
    beginInTransform = GetScene().CreateObject(GetObject().Name() + "Start").GetTransform();
    beginInTransform->SetPose(GetTransform().Position(), GetTransform().Rotation());
}

Ref<Transform> EnemyInitialStatePosition::BeginInTransform() const {
    const Ref<IAIZoneLimits> limits = Find<IAIZoneLimits>();
    // Without zone limits there is nothing to draw from, so the fixed transform serves even when a
    // random waypoint is asked for.
    if (!useRandomWaypoint || !limits) return beginInTransform;
    const Ref<ZoneTrigger> zone = PickAtRandom(limits->WalkableZones(), GetRandom());
    // Both draws may come back null, the zone or its waypoint; either case ends in the warning and
    // the fixed transform below.
    if (const Ref<ZoneWaypointData> waypoint = zone ? zone->GetRandomWaypoint() : nullptr) {
        return waypoint->GetTransform();
    }
    Log().Warning("{} has no waypoint to begin at", DebugName());
    return beginInTransform;
}

void RegisterEnemyData(TypeRegistry& types) { types.Add<EnemyDataAsset, EnemyProperties, EnemyInitialStatePosition>(); }

}  // namespace vorn
