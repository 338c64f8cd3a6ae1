/*
 * Lets an enemy notice doors and other things to use, and use them. One detector casts a ray ahead
 * at intervals, the other watches for exits from doorways; both report through
 * `OnInteractionDetected`, whose last argument is true only when an open door is to be closed.
 * `EnemyInteractor` carries out an interaction and shows itself busy while it lasts.
 */
#include "engine/physics/physics.h"
#include "game/core/interfaces/time_adapter.h"
#include "game/enemies/behaviours/behaviour_families.h"
#include "game/enemies/behaviours/interfaces/enemy_doors.h"

namespace vorn {
namespace {

/// Looks straight ahead, now and then, for a closed door or something else to use.
class EnemyInteractableDetector final : public Component, public IEnemyInteractableDetector {
public:
    static void Describe(Schema<EnemyInteractableDetector>& schema) {
        using Self = EnemyInteractableDetector;
        schema.Required("layersToCheck", &Self::layersToCheck)
            .Required("originTransform", &Self::originTransform)
            .Field("secondsBetweenChecking", &Self::secondsBetweenChecking)
            .Field("minDistance", &Self::minDistance)
            .Field("debugs", &Self::debugs)
            .Inject(&Self::timeAdapter, &Self::physics);
    }

    void BeginAbility() override {
        checking = true;
        // After a stop, the old loop may still be asleep in its delay. If checking resumes before
        // it wakes, that loop simply carries on; a second one would double the rays.
        if (!looping) KeepLooking();
    }

    void StopAbility() override { checking = false; }

private:
    void OnLoaded(Reader& reader, const Node& fields) override {
        // Without a positive delay nothing would space out the rays.
        if (secondsBetweenChecking <= 0) reader.Fault(fields, "secondsBetweenChecking must be more than 0");
    }

    Task<> KeepLooking() {
        // Stays true until the coroutine ends, so that `BeginAbility` can tell a sleeping loop
        // from a finished one.
        const ScopedFlag running{looping};
        while (checking) {
            Look();
            co_await timeAdapter->Delay(Seconds{secondsBetweenChecking});
        }
    }

    void Look() {
        // The ray starts at `originTransform` but points where this object faces, whichever way
        // that transform is turned.
        const Ray ahead{originTransform->Position(), GetTransform().Forward()};
        // `minDistance` is the length of the ray: anything farther goes unnoticed. Triggers are
        // ignored, or volumes such as doorways could stop the ray before it reaches the door.
        const auto hit = physics->CastRay(ahead, minDistance, layersToCheck, Triggers::Ignore);
        if (!hit) return;
        const auto interactable = hit->collider->Find<IInteractableByEnemy>();
        if (!interactable) {
            if (debugs) Log().Info("detecta otra cosa: {}", hit->collider->GetObject().Name());
            return;
        }
        if (!interactable->Enabled()) {
            if (debugs) Log().Info("Interactable NO enabled");
            return;
        }
        if (debugs) Log().Info("interactable found");
        if (const auto door = hit->collider->Find<IOpenClose>()) {
            // The same interaction also serves to close a door, as in the doorway detector below,
            // so an open one must be left alone here.
            if (door->IsOpen()) return;
            if (debugs) Log().Info("Try to Open Interactable");
        }
        // The normal tells a door that opens both ways from which side it is being pushed.
        OnInteractionDetected.Raise(interactable, hit->normal, false);
    }

    LayerMask layersToCheck;
    Ref<Transform> originTransform;
    float secondsBetweenChecking = 0.5f;
    float minDistance = 0.6f;
    bool debugs = false;
    Ref<ITimeAdapter> timeAdapter;
    Ref<Physics> physics;
    bool checking = false;
    bool looping = false;
};

/// Has the last enemy out of a doorway close its door. Physics tells the doorway of the exit before the enemy.
class EnemyInteractableDoorCloseDetector final : public Component,
                                                 public IEnemyInteractableDetector,
                                                 public virtual ITriggerListener {
public:
    void BeginAbility() override { checking = true; }
    void StopAbility() override { checking = false; }

    void OnOverlapEnded(Collider& other) override {
        const auto doorway = other.Find<IEnemyDoorTrigger>();
        // The enemy that leaves is already off the doorway's list. With two enemies passing, the
        // first exit still finds the other inside and does nothing; the second finds the doorway
        // empty and asks for the door to be closed.
        if (checking && doorway && doorway->Door()->IsOpen() && !doorway->IsSomeoneCrossing()) {
            OnInteractionDetected.Raise(doorway->Interactable(), {}, true);
        }
    }

private:
    bool checking = false;
};

class EnemyInteractor final : public Component, public IEnemyInteractor {
public:
    bool Interacting() const override { return interacting; }

    Task<> Interact(Ref<IInteractableByEnemy> interactable, Vec3 interactNormal, CancellationToken token) override {
        // Marks the enemy as busy until the awaited interaction is over, including when it ends
        // early.
        const ScopedFlag busy{interacting};
        co_await interactable->InteractByEnemy(interactNormal, token);
    }

private:
    bool interacting = false;
};

}  // namespace

void RegisterDoorSenses(TypeRegistry& types) {
    types.Add<EnemyInteractableDetector, EnemyInteractableDoorCloseDetector, EnemyInteractor>();
}

}  // namespace vorn
