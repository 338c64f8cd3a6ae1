/*
 * Tells where the enemies are and what they can see, read afresh from the scene at each call; the
 * lists differ in whom they admit. Only the watch on deaths is kept between calls: `Watchers`
 * begins it while an enemy lives, and `Risers` leaves out those recorded as dead for good. A death
 * from before the watch is not known as one for good, so `Watchers` or `Hunters` has to be asked
 * early. Rays through the physics tell whether sight is free and where shut doors stand on a way.
 */
#include "lookout.h"

#include "engine/physics/physics.h"
#include "game/enemies/ai/enemy_status.h"
#include "game/enemies/ai/interfaces/death.h"
#include "game/enemies/ai/interfaces/enemy.h"
#include "game/enemies/ai/interfaces/perception.h"
#include "game/enemies/ai/interfaces/walking.h"
#include "game/enemies/behaviours/interfaces/behaviour.h"
#include "game/enemies/behaviours/interfaces/hits.h"
#include "game/interaction/interfaces/interactable.h"

namespace vorn::playtest {
namespace {

constexpr float kChestHeight = 1.2f;
// Used for one that lies down, and for a standing one whose sight gives no point of its own.
constexpr float kEnemyEyeHeight = 1.6f;

// Only what is on these layers blocks a view. A project that lacks one of them makes `value()`
// throw.
LayerMask SightLayers(World& world) {
    LayerMask layers;
    for (const std::string_view name : {"Default", "Doors", "IgnoreCharacters"}) {
        layers = layers | LayerMask::Of(world.GetProject().FindLayer(name).value());
    }
    return layers;
}

/// An enemy on duty, with a behaviour, and not cured: one that may yet come after him.
bool InPlay(const SceneObject& enemy, const Ref<IEnemyBehaviour>& behaviour) {
    // A missing duty or cure component does not count against an enemy, but a missing behaviour
    // does. Whether it lives is left to the callers, as `Risers` wants dead ones too.
    const Ref<IEnemyDuty> duty = enemy.Find<IEnemyDuty>();
    const Ref<IEnemyCurable> cure = enemy.Find<IEnemyCurable>();
    return enemy.IsActive() && (!duty || duty->Status().IsOnDuty()) && behaviour && !(cure && cure->IsCured());
}

/// Some step on a trap unharmed: it has nothing to hold them with.
bool HoldsInTrap(const SceneObject& enemy) {
    if (!enemy.Find<ITrappable>()) return false;
    return std::ranges::none_of(enemy.Components(), [](const std::unique_ptr<Component>& component) {
        return component->GetTypeInfo().name == "TrappableIgnore";
    });
}

/// Lying where it fell, in a trap, knocked down or killed, for a while or for good.
bool IsDown(const SceneObject& enemy) {
    const Ref<IKillable> body = enemy.Find<IKillable>();
    return StatusOf(enemy).IsDown() || (body && !body->IsAlive());
}

/// What is seen of an enemy from where it stands, with its eyes at a man's height.
Sighting SightingOf(const SceneObject& enemy, IAI& ai, IEnemyBehaviour& behaviour) {
    // Leaves `seesPlayer` for `Watchers` to fill in. Feet at a height of 2 put the eyes at 3.6.
    Sighting sighting{.name = enemy.Name(), .feet = ai.Position(), .state = behaviour.MyState()};
    sighting.eyes = sighting.feet + kUp * kEnemyEyeHeight;
    const Ref<IEnemyWalker> walker = enemy.Find<IEnemyWalker>();
    sighting.speed = walker ? walker->Speed() : 0;
    sighting.trappable = HoldsInTrap(enemy);
    return sighting;
}

}  // namespace

// One that is down but alive, as in a trap, is let in here, and can be among the `Risers` as well.
std::vector<Sighting> Lookout::Watchers() {
    std::vector<Sighting> watchers;
    for (const Ref<IAI>& ai : game.GetWorld().GetScene().FindAll<IAI>()) {
        const SceneObject& object = ai.As<Component>()->GetObject();
        const Ref<IKillable> body = object.Find<IKillable>();
        const Ref<IEnemyBehaviour> behaviour = ai->EnemyBehaviour();
        if (!InPlay(object, behaviour) || (body && !body->IsAlive())) continue;

        WatchFalls(object);
        Sighting sighting = SightingOf(object, *ai, *behaviour);
        const Ref<IEnemySeeTarget> sight = object.Find<IEnemySeeTarget>();
        if (const Ref<Transform> eyes = sight ? sight->OriginPoint() : nullptr) sighting.eyes = eyes->Position();
        sighting.seesPlayer = ai->SeePlayer();
        watchers.push_back(std::move(sighting));
    }
    return watchers;
}

std::vector<Sighting> Lookout::Hunters() {
    // Following or seeing is enough: one that follows after losing sight of him stays, and so does
    // one that sees him in another state.
    std::vector<Sighting> hunters = Watchers();
    std::erase_if(hunters,
                  [](const Sighting& enemy) { return enemy.state != State::FollowPlayer && !enemy.seesPlayer; });
    return hunters;
}

std::vector<Vec3> Lookout::Bodies() {
    std::vector<Vec3> bodies;
    // Duty, cure and death do not matter here, only whether the object is active.
    for (const Ref<IAI>& ai : game.GetWorld().GetScene().FindAll<IAI>()) {
        if (ai.As<Component>()->GetObject().IsActive()) bodies.push_back(ai->Position());
    }
    return bodies;
}

// Unlike `Risers`, takes in those dead for good, cured or off duty.
std::vector<Vec3> Lookout::Fallen() {
    std::vector<Vec3> fallen;
    for (const Ref<IAI>& ai : game.GetWorld().GetScene().FindAll<IAI>()) {
        const SceneObject& object = ai.As<Component>()->GetObject();
        if (object.IsActive() && IsDown(object)) fallen.push_back(ai->Position());
    }
    return fallen;
}

std::vector<Sighting> Lookout::Risers() {
    std::vector<Sighting> risers;
    for (const Ref<IAI>& ai : game.GetWorld().GetScene().FindAll<IAI>()) {
        const SceneObject& object = ai.As<Component>()->GetObject();
        const Ref<IEnemyBehaviour> behaviour = ai->EnemyBehaviour();
        if (!InPlay(object, behaviour) || !IsDown(object)) continue;
        WatchFalls(object);
        if (falls[object.Name()].forGood) continue;
        // It gets up where it lies, and looks out from a man's height again.
        risers.push_back(SightingOf(object, *ai, *behaviour));
    }
    return risers;
}

void Lookout::WatchFalls(const SceneObject& enemy) {
    const Ref<IKillable> body = enemy.Find<IKillable>();
    if (!body) return;
    FallWatch& watch = falls[enemy.Name()];
    // The same body keeps what was recorded of it; another body under the name starts afresh.
    if (watch.body == body) return;
    watch.body = body;
    watch.forGood = false;
    // Every death is told first as one for good; one for a while says so at once after.
    FallWatch* const watched = &watch;
    // The callbacks hold the entry's address, so `falls` has to keep its entries in place while
    // others are added.
    watch.killed = body->OnBeKilled.Connect(nullptr, [watched] { watched->forGood = true; });
    watch.forAWhile = body->OnBeTemporarilyKilled.Connect(nullptr, [watched](float) { watched->forGood = false; });
}

bool Lookout::InLineOfSight(const Sighting& enemy, Vec3 feet) {
    const Vec3 chest = feet + kUp * kChestHeight;
    const float distance = Distance(enemy.eyes, chest);
    // So near counts as seen, which also keeps the division below away from zero.
    if (distance < 0.1f) return true;
    World& world = game.GetWorld();
    // The ray ends at the chest, so a wall behind him does not count. Which way the enemy faces is
    // not asked.
    return !world.Get<Physics>().CastRay({enemy.eyes, (chest - enemy.eyes) / distance}, distance, SightLayers(world),
                                         Triggers::Ignore);
}

int Lookout::ShutDoorsOn(std::span<const Vec3> way) {
    World& world = game.GetWorld();
    const LayerMask doors = LayerMask::Of(world.GetProject().FindLayer("Doors").value());
    int shut = 0;
    // Counts legs, not doors: three corners make two legs, each adding 1 at most, so a shut door
    // met by both counts twice. Fewer than two corners give 0.
    for (std::size_t corner = 1; corner < way.size(); ++corner) {
        // At the height of a door handle, above the thresholds and below the lintels.
        const Vec3 from = way[corner - 1] + kUp;
        const Vec3 to = way[corner] + kUp;
        const float length = Distance(from, to);
        if (length < 0.05f) continue;
        const std::optional<RayHit> hit =
            world.Get<Physics>().CastRay({from, (to - from) / length}, length, doors, Triggers::Ignore);
        if (!hit) continue;
        const Ref<IOpenClose> door = hit->collider->BodyObject().Find<IOpenClose>();
        if (door && !door->IsOpen()) ++shut;
    }
    return shut;
}

}  // namespace vorn::playtest
