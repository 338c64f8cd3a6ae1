/*
 * Turns noises and the player's nearness into events for the rest of an enemy's AI. The listener
 * waits for the noise manager to call it, while the catcher polls in each frame, first with plain
 * distances and then with a ray. Neither acts on what it finds: they raise OnHearAlarm,
 * OnHearNoise or OnCatchPlayer and leave the response to subscribers. BeginAbility and StopAbility
 * open and close both, and Ghost difficulty keeps the catcher shut whatever was called.
 */
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "game/core/interfaces/noise.h"
#include "game/core/interfaces/settings.h"
#include "game/enemies/ai/enemy_ai_families.h"
#include "game/enemies/ai/interfaces/enemy_data.h"
#include "game/enemies/ai/interfaces/perception.h"
#include "game/player/interfaces/player.h"

namespace vorn {
namespace {

/// Hears within three bands of distance: the farther the band, the louder the noise must be.
class EnemyListenNoiseAbility final : public Component, public IEnemyListenNoiseAbility {
public:
    static void Describe(Schema<EnemyListenNoiseAbility>& schema) {
        schema.Field("earsTransform", &EnemyListenNoiseAbility::earsTransform)
            .Field("minDistanceToHear", &EnemyListenNoiseAbility::minDistanceToHear)
            .Field("maxDistanceToHear", &EnemyListenNoiseAbility::maxDistanceToHear)
            .Field("canListenAlarm", &EnemyListenNoiseAbility::canListenAlarm)
            .Inject(&EnemyListenNoiseAbility::noiseManager);
    }

    // Hearing is nothing but this subscription, so a noise made after StopAbility is neither
    // received nor kept for the next BeginAbility.
    void BeginAbility() override { noiseManager->OnNoise.AddOnce(this, &EnemyListenNoiseAbility::OnNoise); }
    void StopAbility() override { noiseManager->OnNoise.Remove(this, &EnemyListenNoiseAbility::OnNoise); }

private:
    static constexpr float kNearShare = 0.33333334f;
    static constexpr float kMiddleShare = 0.6666667f;

    void OnStart() override {
        // Stats, where the enemy has them, replace the configured range, and the bands in CanHear
        // stretch with it. Without them the field keeps its value.
        if (const auto properties = Find<IEnemyProperties>()) {
            maxDistanceToHear = properties->CurrentStats()->HearNoiseDistance();
        }
    }

    void OnNoise(Vec3 position, Location location, NoiseIntensity intensity) {
        if (!earsTransform) return;
        // An alarm skips the distance test and is heard from anywhere. With canListenAlarm off it
        // falls through to CanHear and is judged by distance like other noises.
        if (intensity == NoiseIntensity::Alarm && canListenAlarm) {
            OnHearAlarm.Raise(position, location);
        } else if (CanHear(Distance(earsTransform->Position(), position), intensity)) {
            OnHearNoise.Raise(position, location);
        }
    }

    bool CanHear(float distance, NoiseIntensity intensity) const {
        const auto inBand = [&](float from, float to, NoiseIntensity faintest) {
            return from < distance && distance < to && intensity >= faintest;
        };
        // With a range of 15 the bands end at about 5, 10 and 15. A Weak noise is heard at 4 but
        // not at 7, where it takes Medium, and at 12 it takes Strong. At 0.1, inside
        // minDistanceToHear, no intensity passes.
        const float near = maxDistanceToHear * kNearShare;
        const float middle = maxDistanceToHear * kMiddleShare;
        return inBand(minDistanceToHear, near, NoiseIntensity::Weak) || inBand(near, middle, NoiseIntensity::Medium) ||
               inBand(middle, maxDistanceToHear, NoiseIntensity::Strong);
    }

    Ref<Transform> earsTransform;
    float minDistanceToHear = 0.2f;
    float maxDistanceToHear = 15;
    bool canListenAlarm = true;
    Ref<INoiseManager> noiseManager;
};

/// Marks the child that stands for an enemy's eyes.
class EnemyEyesReference final : public Component {};

/// Reports in every frame in which a visible player is within reach, with nothing in between.
class EnemyPlayerCatcher final : public Component, public IEnemyPlayerCatcher {
public:
    static void Describe(Schema<EnemyPlayerCatcher>& schema) {
        schema.Field("layersToCheck", &EnemyPlayerCatcher::layersToCheck)
            .Field("enemyEyes", &EnemyPlayerCatcher::enemyEyes)
            .Required("enemyFeet", &EnemyPlayerCatcher::enemyFeet)
            .Field("catchDistance", &EnemyPlayerCatcher::catchDistance)
            .Field("debugs", &EnemyPlayerCatcher::debugs)
            .Inject(&EnemyPlayerCatcher::player, &EnemyPlayerCatcher::settings, &EnemyPlayerCatcher::physics);
    }

    void BeginAbility() override { canCatch = !IsGhostMode(); }
    void StopAbility() override { canCatch = false; }
    // Replaces the ray's mask instead of clearing canCatch. BeginAbility does not put the old mask
    // back, so this outlasts a restart of the ability.
    void DisableAbility() override { layersToCheck = {}; }

private:
    void OnCreated() override {
        if (const auto child = GetObject().FindChild("KillPosition")) killPositionForAnimation = child->GetTransform();
        // If the field is left unset, some child must carry an EnemyEyesReference. An inactive
        // child will do.
        if (!enemyEyes) {
            enemyEyes = GetObject().FindInChildren<EnemyEyesReference>(Search::IncludeInactive)->GetTransform();
        }
    }

    void OnFrame() override {
        // Ghost mode is asked for again here, so a difficulty changed after BeginAbility counts
        // from the next frame.
        if (!canCatch || !player || !player->CanBeCatched() || IsGhostMode()) return;
        if (IsPlayerNear() && CanReachPlayer()) OnCatchPlayer.Raise(killPositionForAnimation);
    }

    bool IsGhostMode() const { return settings->DifficultyMode() == DifficultyMode::Ghost; }

    bool IsPlayerNear() const {
        // Either pair is enough, which covers bodies at different heights or postures. With a
        // catchDistance of 1, feet 1.4 apart still count as near when the eyes are 0.8 from the
        // check position.
        const Ref<ITarget> target = player->TargetBehaviour();
        return Distance(enemyFeet->Position(), target->FeetPosition()->Position()) < catchDistance ||
               Distance(enemyEyes->Position(), target->CheckPosition()->Position()) < catchDistance;
    }

    bool CanReachPlayer() {
        const Ref<CharacterController> body = player->PlayerMovement()->CharacterController();
        const Vec3 goal = body->GetTransform().Position();
        Vec3 origin = GetTransform().Position();
        // Measured before the origin may be levelled with the goal. Levelling can only shorten the
        // way, so the ray still reaches: 3 across and 1 down gives about 3.16, against 3 once
        // level.
        const float length = Distance(origin, goal);
        // He reaches in under the furniture.
        if (!player->IsStanding() && !player->CanStandup()) origin.y = goal.y;

        const auto hit = physics->CastRay({origin, Normalized(goal - origin)}, length, layersToCheck, Triggers::Ignore);
        // Hitting nothing counts as out of reach, so layersToCheck has to include the layer of the
        // player's character controller.
        if (!hit) return false;
        if (hit->collider != body) {
            if (debugs) Log().Info("esta detectando:{}", hit->collider->GetObject().Name());
            return false;
        }
        const Ref<ITarget> target = body->GetObject().FindInParents<ITarget>();
        if (target && target->IsVisible()) return true;
        if (debugs) Log().Info("{}", target ? "player target no es visible" : "Player target es null");
        return false;
    }

    LayerMask layersToCheck = LayerMask::All();
    Ref<Transform> enemyEyes;
    Ref<Transform> enemyFeet;
    float catchDistance = 1;
    bool debugs = false;
    Ref<IPlayer> player;
    Ref<ISettings> settings;
    Ref<Physics> physics;
    Ref<Transform> killPositionForAnimation;
    // Starts open, so catching works even before the first BeginAbility.
    bool canCatch = true;
};

}  // namespace

void RegisterHearingAndCatching(TypeRegistry& types) {
    types.Add<EnemyListenNoiseAbility, EnemyEyesReference, EnemyPlayerCatcher>();
}

}  // namespace vorn
