/*
 * Catches things that enter a trigger volume and lets other components on the same object decide
 * what follows. `Trap` raises `OnTrappableEnter`; the components derived from
 * `OnTrappableEnterTrap` subscribe to it when they start and either send the victim into its fall
 * or activate an object. What a fall means is up to the `ITrappable`, and `TrappableTrap` is a
 * plain one that disappears.
 */
#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "game/core/interfaces/time_adapter.h"
#include "game/core/recognition.h"
#include "game/enemies/behaviours/interfaces/hits.h"
#include "game/interaction/interaction_families.h"
#include "game/interaction/traps/on_trappable_enter_trap.h"

namespace vorn {

namespace {

/// A trigger volume that catches whatever has an `ITrappable` right beside its collider.
class Trap final : public Component, public ITrap, public virtual ITriggerListener {
public:
    static void Describe(Schema<Trap>& schema) {
        schema.Field("brokeTrapWhenTrap", &Trap::brokeTrapWhenTrap)
            .Field("hideObjectWhenTrap", &Trap::hideObjectWhenTrap)
            .Field("graphics", &Trap::graphics);
    }

private:
    void OnOverlapBegan(Collider& other) override {
        if (broken) return;
        // Something trappable is caught even if it would also pass as the player's body; the
        // player events are for the rest.
        if (const auto trappable = other.Find<ITrappable>()) {
            Catch(trappable);
        } else if (IsPlayerBody(other)) {
            OnPlayerEnter.Raise();
        }
    }

    void OnOverlapEnded(Collider& other) override {
        // Once broken, the trap no longer reports the player leaving either.
        if (!broken && IsPlayerBody(other)) OnPlayerExit.Raise();
    }

    void Catch(const Ref<ITrappable>& trappable) {
        // The listeners run before the trap breaks or hides, so they still find it whole.
        OnTrappableEnter.Raise(trappable);
        // With `brokeTrapWhenTrap` off this stays false, and the trap can catch again as long as
        // its collider is on.
        broken = brokeTrapWhenTrap;
        if (!hideObjectWhenTrap) return;
        for (const Ref<SceneObject>& graphic : graphics) graphic->SetActive(false);
        // Hiding also ends the catching, even for a trap that does not break. The trap's own
        // object stays active.
        Find<Collider>()->SetComponentEnabled(false);
    }

    bool brokeTrapWhenTrap = true;
    bool hideObjectWhenTrap = false;
    std::vector<Ref<SceneObject>> graphics;
    bool broken = false;
};

class TrapOnTrappableEnter final : public OnTrappableEnterTrap {
public:
    static void Describe(Schema<TrapOnTrappableEnter>& schema) {
        schema.Required("explosionPoint", &TrapOnTrappableEnter::explosionPoint);
    }

private:
    void TrapTrappable(const Ref<ITrappable>& trappable) override {
        // The fall is started but not awaited, so the trap goes on to break or hide while it runs.
        if (trappable) trappable->FallIntoTrap(explosionPoint->Position());
    }

    Ref<Transform> explosionPoint;
};

class ActiveObjectOnTrappableEnter final : public OnTrappableEnterTrap {
public:
    static void Describe(Schema<ActiveObjectOnTrappableEnter>& schema) {
        schema.Required("objectToActive", &ActiveObjectOnTrappableEnter::objectToActive);
    }

private:
    // Who was caught makes no difference, and a second catch leaves an active object as it is.
    void TrapTrappable(const Ref<ITrappable>&) override { objectToActive->SetActive(true); }

    Ref<SceneObject> objectToActive;
};

/// Simply vanishes in a trap.
class TrappableTrap final : public Component, public ITrappable {
public:
    static void Describe(Schema<TrappableTrap>& schema) { schema.Inject(&TrappableTrap::timeAdapter); }

    // The trap's point is ignored: the object stays where it is for 200 ms and is then
    // deactivated.
    Task<> FallIntoTrap(Vec3) override {
        co_await timeAdapter->Delay(kVanishMilliseconds);
        GetObject().SetActive(false);
    }

private:
    static constexpr int kVanishMilliseconds = 200;

    Ref<ITimeAdapter> timeAdapter;
};

}  // namespace

void RegisterTraps(TypeRegistry& types) {
    types.Add<Trap, TrapOnTrappableEnter, ActiveObjectOnTrappableEnter, TrappableTrap>();
}

}  // namespace vorn
