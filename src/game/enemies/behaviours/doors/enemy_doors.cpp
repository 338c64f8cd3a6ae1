/*
 * Lets enemies use doors and keeps track of who stands in a doorway. `InteractableByEnemy` passes
 * the use on to another interactable, whereas `InteractableByEnemyOpenClose` is a door itself: it
 * records who pushes, and from which side, before the shared opening code runs, and the
 * bidirectional kind picks its rotation from that side. `Doorway` volumes list the enemies inside
 * and name both the door to ask about and the interactable to use on it.
 */
#include "game/enemies/behaviours/interfaces/enemy_doors.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "game/core/recognition.h"
#include "game/enemies/ai/interfaces/enemy.h"
#include "game/enemies/ai/interfaces/walking.h"
#include "game/enemies/behaviours/behaviour_families.h"
#include "game/interaction/doors/interactable_double_door_basic.h"
#include "game/player/interfaces/hands.h"
#include "game/player/interfaces/player.h"

namespace vorn {
namespace {

/// Marks where an enemy stands to use the object above it.
class EnemyToInteractTransform final : public Component {};

// Picks by straight-line distance, not by the length of the walk. Without any marked point it
// returns the enemy's own position, so the enemy can act from where it stands.
Vec3 ClosestStandingPoint(const SceneObject& searched, Vec3 enemyPosition) {
    const auto points = searched.FindAllInChildren<EnemyToInteractTransform>();
    const auto nearest = std::ranges::min_element(points, {}, [&](const Ref<EnemyToInteractTransform>& point) {
        return Distance(point->GetTransform().Position(), enemyPosition);
    });
    return nearest == points.end() ? enemyPosition : (*nearest)->GetTransform().Position();
}

/// A relay through which an enemy uses another interactable, such as the double door that this wing belongs to.
class InteractableByEnemy final : public Interactable, public IInteractableByEnemy {
public:
    static void Describe(Schema<InteractableByEnemy>& schema) {
        schema.Base<Interactable>()
            .Required("interactable", &InteractableByEnemy::interactable)
            .Field("checkInteractableContidions", &InteractableByEnemy::checkInteractableContidions);
    }

    Task<> InteractByEnemy(Vec3, CancellationToken token) override {
        // This is the relay's own switch. It is checked even when the conditions of the target are
        // to be skipped.
        if (!Enabled()) co_return;
        // When false, an enemy gets through where the conditions of the target would hold the
        // player back.
        if (checkInteractableContidions) {
            co_await interactable->Interact(token);
        } else {
            co_await interactable->InteractWithoutCondition(token);
        }
    }

    Vec3 GetClosestPositionToInteract(const Ref<IEnemyWalker>& enemyWalker) override {
        // The standing points are looked for below the target, not below this relay.
        return ClosestStandingPoint(interactable->GetObject(), enemyWalker->Position());
    }

private:
    Ref<Interactable> interactable;
    bool checkInteractableContidions = true;
};

/// A door for the player and for enemies. Only the player's use makes a noise.
class InteractableByEnemyOpenClose : public InteractableOpenClose, public IInteractableByEnemy {
public:
    static void Describe(Schema<InteractableByEnemyOpenClose>& schema) {
        schema.Base<InteractableOpenClose>().Inject(&InteractableByEnemyOpenClose::player);
    }

    Task<bool> Interact(CancellationToken token) override {
        // Both fields keep their values from one use to the next, so each kind of use must set
        // them before the base class runs; otherwise a door pushed by the player could open
        // silently, or towards the player, after an enemy's use.
        doNoise = true;
        lastInteractionNormal = player->ItemsSelector()->LastHit().normal;
        return InteractableOpenClose::Interact(token);
    }

    Task<> InteractByEnemy(Vec3 normalVectorInteraction, CancellationToken token) override {
        doNoise = false;
        lastInteractionNormal = normalVectorInteraction;
        // The result is dropped, so the enemy is not told whether the door moved.
        co_await InteractableOpenClose::Interact(token);
    }

    Vec3 GetClosestPositionToInteract(const Ref<IEnemyWalker>& enemyWalker) final {
        // Starting at the parent also finds points placed beside the door, which need not turn
        // with it as points below it would.
        const auto parent = GetTransform().Parent();
        return ClosestStandingPoint(parent ? parent->GetObject() : GetObject(), enemyWalker->Position());
    }

protected:
    Vec3 LastInteractionNormal() const { return lastInteractionNormal; }

private:
    Ref<IPlayer> player;
    Vec3 lastInteractionNormal;
};

// A door that opens both ways needs one of these for each side. With a single entry it turns the
// same way whoever pushes.
struct DoorRotationConfiguration {
    static void Describe(Schema<DoorRotationConfiguration>& schema) {
        schema.Required("normal", &DoorRotationConfiguration::normal)
            .Required("rotation", &DoorRotationConfiguration::rotation);
    }

    /// A side of the closed door, in world space.
    Vec3 normal;
    /// Where the door turns to when it is pushed from that side.
    Vec3 rotation;
};

/// Opens away from whoever pushes it.
class InteractableByEnemyOpenCloseBidirectional final : public InteractableByEnemyOpenClose {
public:
    static void Describe(Schema<InteractableByEnemyOpenCloseBidirectional>& schema) {
        schema.Base<InteractableByEnemyOpenClose>().Field("doorRotations",
                                                          &InteractableByEnemyOpenCloseBidirectional::doorRotations);
    }

    Vec3 RotationOpen() const override {
        // The nearest normal wins, so the push need not match a side exactly. For sides (0, 0, 1)
        // and (0, 0, -1), a push with normal (0.6, 0, 0.8) is about 0.63 from the first and 1.9
        // from the second, so the first gives the rotation.
        const auto nearest = std::ranges::min_element(doorRotations, {}, [this](const DoorRotationConfiguration& side) {
            return Distance(side.normal, LastInteractionNormal());
        });
        // A door with no sides configured gets a rotation of zero.
        return nearest == doorRotations.end() ? Vec3{0} : nearest->rotation;
    }

private:
    std::vector<DoorRotationConfiguration> doorRotations;
};

/// The volume of a doorway. It grows with each enemy inside, who must then walk farther to count as gone.
class Doorway : public Component, public IEnemyDoorTrigger, public virtual ITriggerListener {
public:
    bool IsSomeoneCrossing() const final { return !iasAcrossTheDoor.empty(); }

    // Forgets whoever was inside and brings the volume back to its empty size.
    void Init() final {
        iasAcrossTheDoor.clear();
        Resize();
    }

    void OnOverlapBegan(Collider& other) final {
        const Ref<IAI> enemy = EnemyOf(other);
        // An enemy is listed once, however many overlaps it begins, so that the volume grows by
        // one step for each enemy and a single erase clears it.
        if (!enemy || std::ranges::count(iasAcrossTheDoor, enemy) > 0) return;
        iasAcrossTheDoor.push_back(enemy);
        Resize();
    }

    void OnOverlapEnded(Collider& other) final {
        // A collider that belongs to no enemy matches nothing on the list, so the size stays as it
        // is.
        if (std::erase(iasAcrossTheDoor, EnemyOf(other)) > 0) Resize();
    }

private:
    // Widens the volume along x and z and leaves its height alone: with two enemies inside, 1 by 2
    // by 1 becomes 2 by 2 by 2.
    static constexpr Vec3 kGrowthPerEnemy{0.5f, 0, 0.5f};

    void OnInjected() final {
        myBoxCollider = GetObject().Require<BoxCollider>();
        // Must be taken before the first `Resize`, or growth would become part of the empty size.
        emptySize = myBoxCollider->Size();
    }

    // Reckoned from the empty size, not from the present one, so repeated entries and exits cannot
    // add up to a drift.
    void Resize() { myBoxCollider->SetSize(emptySize + kGrowthPerEnemy * static_cast<float>(iasAcrossTheDoor.size())); }

    Ref<BoxCollider> myBoxCollider;
    Vec3 emptySize;
    std::vector<Ref<IAI>> iasAcrossTheDoor;
};

// A single door is both what is asked whether it is open and what the enemy uses.
class EnemyDoorTrigger final : public Doorway {
public:
    static void Describe(Schema<EnemyDoorTrigger>& schema) { schema.Required("door", &EnemyDoorTrigger::door); }

    Ref<IOpenClose> Door() const override { return door; }
    Ref<IInteractableByEnemy> Interactable() const override { return door; }

private:
    Ref<InteractableByEnemyOpenClose> door;
};

// Here the two roles are split: the double door tells whether it is open, and the relay is what
// the enemy uses. Content must point both at the same door, or the check and the closing would
// concern different ones.
class EnemyDoubleDoorTrigger final : public Doorway {
public:
    static void Describe(Schema<EnemyDoubleDoorTrigger>& schema) {
        schema.Required("doubleDoor", &EnemyDoubleDoorTrigger::doubleDoor)
            .Required("interactable", &EnemyDoubleDoorTrigger::interactable);
    }

    Ref<IOpenClose> Door() const override { return doubleDoor; }
    Ref<IInteractableByEnemy> Interactable() const override { return interactable; }

private:
    Ref<InteractableDoubleDoorBasic> doubleDoor;
    Ref<InteractableByEnemy> interactable;
};

}  // namespace

void RegisterEnemyDoors(TypeRegistry& types) {
    // `Doorway` is left out because it is abstract: its two kinds supply `Door` and
    // `Interactable`.
    types.Add<EnemyToInteractTransform, InteractableByEnemy, InteractableByEnemyOpenClose,
              InteractableByEnemyOpenCloseBidirectional, EnemyDoorTrigger, EnemyDoubleDoorTrigger>();
}

}  // namespace vorn
