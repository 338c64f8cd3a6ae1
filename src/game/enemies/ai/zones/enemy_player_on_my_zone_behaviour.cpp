/*
 * Ties an enemy's senses to a set of zones. It listens to the zone detectors of the player and of
 * the enemy itself, and matches each zone entered by name against those of `myZoneLimits`. The
 * player's entries switch the enemy's hearing on or off; the enemy's own entry into a foreign zone
 * takes away hearing and sight and raises `OnLeaveMyZone`.
 */
#include "game/enemies/ai/zones/enemy_player_on_my_zone_behaviour.h"

#include "game/enemies/ai/interfaces/enemy.h"
#include "game/enemies/ai/interfaces/perception.h"
#include "game/enemies/ai/zones/zone_trigger.h"
#include "game/player/interfaces/player.h"

namespace vorn {

void EnemyPlayerOnMyZoneBehaviour::Describe(Schema<EnemyPlayerOnMyZoneBehaviour>& schema) {
    schema.Required("myZoneLimits", &EnemyPlayerOnMyZoneBehaviour::myZoneLimits)
        .Field("playerBeginsInMyZone", &EnemyPlayerOnMyZoneBehaviour::playerBeginsInMyZone)
        .Inject(&EnemyPlayerOnMyZoneBehaviour::player);
}

void EnemyPlayerOnMyZoneBehaviour::OnStart() {
    player->ZoneDetector()->OnEnterZone.Add(this, &EnemyPlayerOnMyZoneBehaviour::OnPlayerEnterZone);
    GetObject().Require<IEnemyZoneDetector>().OnEnterZone.Add(this, &EnemyPlayerOnMyZoneBehaviour::OnMeEnterZone);
    // Only entries are reported, so the flag has to tell of a player who starts inside; otherwise
    // hearing waits for the next entry.
    if (!playerBeginsInMyZone) LoseSenses();
}

void EnemyPlayerOnMyZoneBehaviour::OnPlayerEnterZone(const Ref<ILocationTrigger>& zone, const CancellationToken&) {
    auto& hearing = GetObject().Require<IEnemyListenNoiseAbility>();
    if (IsMine(*zone)) {
        hearing.BeginAbility();
    } else {
        hearing.StopAbility();
    }
}

void EnemyPlayerOnMyZoneBehaviour::OnMeEnterZone(const Ref<ILocationTrigger>& zone, const CancellationToken&) {
    if (IsMine(*zone)) return;
    LoseSenses();
    OnLeaveMyZone.Raise();
}

bool EnemyPlayerOnMyZoneBehaviour::IsMine(const ILocationTrigger& zone) const {
    // Compares names, not refs, so two zones with the same name count as one.
    return std::ranges::any_of(myZoneLimits->WalkableZones(),
                               [&](const Ref<ZoneTrigger>& mine) { return mine->TriggerName() == zone.TriggerName(); });
}

void EnemyPlayerOnMyZoneBehaviour::LoseSenses() {
    GetObject().Require<IEnemyListenNoiseAbility>().StopAbility();
    GetObject().Require<IAI>().GoBlind();
}

}  // namespace vorn
