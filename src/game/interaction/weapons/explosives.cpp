/*
 * Runs the timed sequences of two props, a bomb and a gas bottle, each a coroutine that Explode
 * starts and does not wait for. A shared base switches the prop's interactable off at the start
 * and on again at the end, where it also silences the prop and fails its events. The bomb counts
 * down, then strikes the player and the enemies near it; the bottle shows its gas for a fixed
 * time. Recharge, which level content can call by name, clears the visible effect.
 */
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "game/core/interfaces/noise.h"
#include "game/core/interfaces/time_adapter.h"
#include "game/enemies/behaviours/interfaces/hits.h"
#include "game/interaction/interaction_families.h"
#include "game/interaction/interfaces/interactable.h"
#include "game/interaction/interfaces/named_events.h"
#include "game/interaction/interfaces/weapons.h"
#include "game/player/interfaces/player.h"
#include "game/services/interfaces/audio.h"

namespace vorn {

namespace {

/// A prop that cannot be used while its sequence runs, and fails its events afterwards.
class Explosive : public Component, public IExplodable {
public:
    static void Describe(Schema<Explosive>& schema) {
        schema.Field("failEventsOnExplode", &Explosive::failEventsOnExplode)
            .Inject(&Explosive::checkableEventsProvider, &Explosive::audioProvider, &Explosive::timeAdapter);
    }

protected:
    void BeginSequence() { GetObject().Require<IInteractable>().SetEnabled(false); }

    // Stops all sounds at the prop, so a sound meant to be heard after the sequence has to start
    // after this call. The events fail last, so whatever reacts to them finds the interactable
    // enabled again.
    void EndSequence() {
        audioProvider->StopAll3DSoundOfTransform(GetTransform());
        GetObject().Require<IInteractable>().SetEnabled(true);
        for (const std::string& eventName : failEventsOnExplode) checkableEventsProvider->Fail(eventName);
    }

    void PlayHere(const std::string& soundName) const {
        audioProvider->Play3DSoundAtTransform(soundName, GetTransform());
    }

    Ref<ICheckableEventsProvider> checkableEventsProvider;
    Ref<ITimeAdapter> timeAdapter;

private:
    std::vector<std::string> failEventsOnExplode;
    Ref<IAudioProvider> audioProvider;
};

/// The bomb. Its count-down raises the alarm and halts the enemies that come to look.
class Explodable final : public Explosive {
public:
    static void Describe(Schema<Explodable>& schema) {
        schema.Base<Explosive>()
            .Required("explosionEffect", &Explodable::explosionEffect)
            .Field("achieveEventOnRecharge", &Explodable::achieveEventOnRecharge)
            .Field("explosionRange", &Explodable::explosionRange)
            .Field("countDownToExplosion", &Explodable::countDownToExplosion)
            .Field("explosionSoundName", &Explodable::explosionSoundName)
            .Field("countDownSoundName", &Explodable::countDownSoundName)
            .Field("countDownEndSoundName", &Explodable::countDownEndSoundName)
            .Required("idleOnTriggerEnter", &Explodable::idleOnTriggerEnter)
            .Required("triggerLayerName", &Explodable::triggerLayer)
            .Method("Recharge", &Explodable::Recharge)
            .Inject(&Explodable::noiseManager, &Explodable::player);
    }

    void Explode() override { CountDownAndBlast(); }

    void Recharge() {
        explosionEffect->SetActive(false);
        checkableEventsProvider->Achieve(achieveEventOnRecharge);
    }

private:
    static constexpr Seconds kLastWarning{1};
    /// How far above its feet an enemy is measured.
    static constexpr float kEnemyLift = 0.3f;

    void OnEnabled() override {
        idleOnTriggerEnter->GetObject().SetActive(false);
        explosionEffect->SetActive(false);
    }

    Task<> CountDownAndBlast() {
        BeginSequence();
        // A blast leaves its effect on until Recharge, so a new count-down without one clears it
        // here.
        explosionEffect->SetActive(false);
        // Carrying the bomb may have changed both.
        idleOnTriggerEnter->SetTrigger(true);
        idleOnTriggerEnter->GetObject().SetLayer(triggerLayer);
        idleOnTriggerEnter->GetObject().SetActive(true);
        PlayHere(countDownSoundName);
        // Raised once, at the place where the count-down starts; the blast is measured from where
        // the bomb is at the end.
        noiseManager->AddNoise(GetTransform().Position(), NoiseIntensity::Alarm);
        co_await timeAdapter->Delay(Seconds{countDownToExplosion});
        PlayHere(countDownEndSoundName);
        // The blast comes after both waits: with the default of 10 seconds, 11 seconds after the
        // start.
        co_await timeAdapter->Delay(kLastWarning);
        idleOnTriggerEnter->GetObject().SetActive(false);
        EndSequence();

        // Has to follow EndSequence, which would cut this sound off.
        PlayHere(explosionSoundName);
        explosionEffect->SetActive(true);
        BlastPlayer();
        for (const auto& victim : GetScene().FindAll<IHittableByExplosion>()) {
            const Vec3 feet = victim.As<Component>()->GetTransform().Position();
            // Distance is taken in three dimensions, so the lift counts. With the bomb at foot
            // height and a range of 1.7, an enemy 1.6 away is hit (about 1.63 with the lift),
            // while one 1.69 away is missed (about 1.72).
            if (Reaches(feet + kUp * kEnemyLift)) victim->HitByExplosion();
        }
    }

    // Within reach a living player dies, and one already dead is left alone without a shake. Out
    // of reach the camera shakes at whatever distance, strongly if CanStandup holds and softly if
    // not.
    void BlastPlayer() const {
        if (Reaches(player->PlayerMovement()->CharacterController()->GetTransform().Position())) {
            if (player->Alive()) player->ForceDeath();
        } else if (player->CanStandup()) {
            player->PlayerCamera()->ShakeCameraStrong();
        } else {
            player->PlayerCamera()->ShakeCameraSoft();
        }
    }

    // Strictly less than, so a point exactly at explosionRange is spared; walls in between are not
    // considered.
    bool Reaches(Vec3 point) const { return Distance(point, GetTransform().Position()) < explosionRange; }

    Ref<SceneObject> explosionEffect;
    std::string achieveEventOnRecharge;
    float explosionRange = 1.7f;
    float countDownToExplosion = 10;
    std::string explosionSoundName;
    std::string countDownSoundName;
    std::string countDownEndSoundName;
    /// The volume of an `EnemyIdleOnTriggerEnter`.
    Ref<Collider> idleOnTriggerEnter;
    Layer triggerLayer;
    Ref<INoiseManager> noiseManager;
    Ref<IPlayer> player;
};

/// Stands upright where it is opened and gives off gas for a while.
class GasBottle final : public Explosive {
public:
    static void Describe(Schema<GasBottle>& schema) {
        schema.Base<Explosive>()
            .Required("gasEffect", &GasBottle::gasEffect)
            .Required("tapa", &GasBottle::tapa)
            .Field("gasSoundName", &GasBottle::gasSoundName)
            .Method("Recharge", &GasBottle::Recharge);
    }

    void Explode() override { Leak(); }
    void Recharge() { gasEffect->SetActive(false); }

private:
    static constexpr Seconds kLeakTime{10};

    void OnEnabled() override { gasEffect->SetActive(false); }

    Task<> Leak() {
        BeginSequence();
        // Turned upright before the body becomes kinematic, which then holds it in that pose
        // through the leak.
        GetTransform().SetRotation({});
        SetLeaking(true);
        PlayHere(gasSoundName);
        co_await timeAdapter->Delay(kLeakTime);
        // Returns the body to physics, puts the cap back and hides the gas before the interactable
        // can be used again.
        SetLeaking(false);
        EndSequence();
    }

    void SetLeaking(bool leaking) {
        // A kinematic body does not answer to forces or gravity, so the bottle keeps still while
        // it leaks.
        GetObject().Require<RigidBody>().SetKinematic(leaking);
        tapa->SetActive(!leaking);
        gasEffect->SetActive(leaking);
    }

    Ref<SceneObject> gasEffect;
    /// The cap.
    Ref<SceneObject> tapa;
    std::string gasSoundName;
};

}  // namespace

void RegisterExplosives(TypeRegistry& types) { types.Add<Explodable, GasBottle>(); }

}  // namespace vorn
