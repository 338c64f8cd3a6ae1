/*
 * Makes hidden items appear in the level, or in the player's hand, after a use, a collision or an
 * achieved event. The item comes from an `IAppearItemSource`, and `TakeItem` logs when there is
 * none, after which the callers stop. `ItemSpawner` switches the item on and places it, and
 * `PosedItemSpawner` adds rotation and the removal of its own object. Both are templates over the
 * reaction that sets them off, so the same placement serves uses, collisions and events.
 */
#include <utility>

#include "engine/physics/contacts.h"
#include "engine/physics/rigid_body.h"
#include "game/interaction/interfaces/items.h"
#include "game/player/interfaces/hands.h"
#include "game/player/interfaces/player.h"
#include "game/reactions/events/event_listener.h"
#include "game/reactions/reaction_bases.h"
#include "game/reactions/reaction_families.h"
#include "game/reactions/siblings.h"

namespace vorn {

namespace {

/// The source's item, or nothing after a line in the log.
Ref<SceneObject> TakeItem(IAppearItemSource& source, const Logger& log) {
    Ref<SceneObject> item = source.GetItem();
    if (!item) log.Warning("{}: there is no item to make appear", source.DebugName());
    return item;
}

/// Brings out the item of the `IAppearItemSource` on its object: at the spawn point, or else above the object.
template <class Reaction>
class ItemSpawner : public Reaction {
public:
    // Adds the placement fields to those of the reaction underneath, so a spawner set off by an
    // event still needs its event name.
    static void Describe(Schema<ItemSpawner>& schema) {
        schema.template Base<Reaction>()
            .Field("spawnPoint", &ItemSpawner::spawnPoint)
            .Field("spawnInProceduralPoint", &ItemSpawner::spawnInProceduralPoint);
    }

protected:
    /// The item keeps its rotation.
    Ref<SceneObject> PlaceItem() const {
        // `Find` is dereferenced without a check because `OnLoaded` has asked for the source. The
        // source may still have no item to give, which is the case handled below.
        Ref<SceneObject> item = TakeItem(*this->template Find<IAppearItemSource>(), this->Log());
        if (!item) return nullptr;
        item->SetActive(true);
        // Without a usable spawn point the item goes half a unit above this object: for an object
        // at height 1 it appears at height 1.5.
        item->GetTransform().SetPosition(UsesSpawnPoint() ? spawnPoint->Position()
                                                          : this->GetTransform().Position() + kUp * kHeight);
        return item;
    }

    // The procedural flag wins over a spawn point that is set. `PosedItemSpawner` asks the same
    // question before it reads the point's rotation, so position and rotation agree on their
    // source.
    bool UsesSpawnPoint() const { return spawnPoint && !spawnInProceduralPoint; }

    Ref<Transform> spawnPoint;

private:
    static constexpr float kHeight = 0.5f;

    void OnLoaded(Reader& reader, const Node& fields) override {
        RequireSibling<IAppearItemSource>(*this, reader, fields);
    }

    bool spawnInProceduralPoint = false;
};

/// Also gives the item the spawn point's rotation, and may take its own object away.
template <class Reaction>
class PosedItemSpawner : public ItemSpawner<Reaction> {
public:
    static void Describe(Schema<PosedItemSpawner>& schema) {
        schema.template Base<ItemSpawner<Reaction>>().Field("disableObject", &PosedItemSpawner::disableObject);
    }

protected:
    void SpawnItem() const {
        const Ref<SceneObject> item = this->PlaceItem();
        // Without an item the object stays, even with `disableObject` set, so it does not vanish
        // with nothing in its place.
        if (!item) return;
        if (this->UsesSpawnPoint()) item->GetTransform().SetRotation(this->spawnPoint->Rotation());
        // This comes last, when the item is fully placed, since the position may have been taken
        // from this object.
        if (disableObject) this->GetObject().SetActive(false);
    }

private:
    bool disableObject = false;
};

class AppearItemOnInteract final : public PosedItemSpawner<InstantOnInteract> {
    void React() override { SpawnItem(); }
};

class AppearItemOnAchieveCheckableEvent final : public PosedItemSpawner<AchieveListener> {
    void EventCheckableOnAchieve() override { SpawnItem(); }
};

/// Listens from its creation on, so it also hears what other components achieve as they start.
class SpawnItemOnAchieveEvent final : public PosedItemSpawner<AchieveListener> {
    void OnCreated() override { ListenToAchievement(); }
    // Deliberately empty: the inherited `OnStart` would subscribe a second time, and one
    // achievement would then spawn twice.
    void OnStart() override {}
    void EventCheckableOnAchieve() override { SpawnItem(); }
};

/// Lets an item fall out of its object.
class AppearItemOnCollision final : public ItemSpawner<OnCollision> {
public:
    static void Describe(Schema<AppearItemOnCollision>& schema) {
        schema.Base<ItemSpawner>()
            .Field("disableOnCollision", &AppearItemOnCollision::disableOnCollision)
            .Field("meetOnce", &AppearItemOnCollision::meetOnce);
    }

    void DoOnCollision(const Collision&) override {
        // The first collision is always let through, and later ones only when `meetOnce` is off.
        // The flag is raised before the item is looked up, so with `meetOnce` set a first
        // collision that finds no item uses up the only chance.
        if (std::exchange(met, true) && meetOnce) return;
        Log().Info("Break on colision");
        const Ref<SceneObject> item = PlaceItem();
        if (!item) return;
        // Hands the item over to physics so that it falls. An item without a body simply stays
        // where it was placed.
        if (const auto body = item->Find<RigidBody>()) body->SetKinematic(false);
        if (disableOnCollision) GetObject().SetActive(false);
    }

private:
    bool disableOnCollision = false;
    bool meetOnce = false;
    bool met = false;
};

/// Shows the item wherever it lies. It reads no code.
class AppearItemOnLocationByPasswordInteract final : public InstantOnInteract {
public:
    static void Describe(Schema<AppearItemOnLocationByPasswordInteract>& schema) {
        // The source is a field here and not a sibling, so it can belong to another object. The
        // item is only switched on, and its position and rotation stay as they are.
        schema.Required("appearItemSource", &AppearItemOnLocationByPasswordInteract::appearItemSource);
    }

private:
    void React() override {
        if (const Ref<SceneObject> item = TakeItem(*appearItemSource, Log())) item->SetActive(true);
    }

    Ref<IAppearItemSource> appearItemSource;
};

/// Uses up its item and hands the player another in its place.
class ConsumeAndExchangeGrabbableOnAchieveCheckableEvent final : public AchieveListener {
public:
    static void Describe(Schema<ConsumeAndExchangeGrabbableOnAchieveCheckableEvent>& schema) {
        schema.Base<AchieveListener>().Inject(&ConsumeAndExchangeGrabbableOnAchieveCheckableEvent::player);
    }

private:
    void OnLoaded(Reader& reader, const Node& fields) override {
        RequireSibling<IConsumable>(*this, reader, fields);
        RequireSibling<IAppearItemSource>(*this, reader, fields);
    }

    void EventCheckableOnAchieve() override {
        LogAchieved();
        // The old item is used up before its replacement is fetched. If the source then has
        // nothing to give, the old item is gone all the same.
        Find<IConsumable>()->Consume(true);
        const Ref<SceneObject> item = TakeItem(*Find<IAppearItemSource>(), Log());
        if (!item) return;
        // The new item is moved to this object's position before it is switched on, so it does not
        // show up first where it was stored.
        item->GetTransform().SetPosition(GetTransform().Position());
        item->SetActive(true);
        player->ItemsGrabber()->GrabItem(item->Require<IGrabbable>(), {});
    }

    Ref<IPlayer> player;
};

}  // namespace

// Only the finished reactions are listed. The two spawner templates serve as bases and are not
// registered.
void RegisterAppearingItems(TypeRegistry& types) {
    types.Add<AppearItemOnInteract, AppearItemOnAchieveCheckableEvent, SpawnItemOnAchieveEvent, AppearItemOnCollision,
              AppearItemOnLocationByPasswordInteract, ConsumeAndExchangeGrabbableOnAchieveCheckableEvent>();
}

}  // namespace vorn
