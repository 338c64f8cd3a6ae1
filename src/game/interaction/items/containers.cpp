/*
 * Follows which items lie in a trigger volume and turns their counts into a named event. The
 * detector looks for an item above each collider that crosses its volume and raises it to the
 * container, which keeps the list and raises its own events in turn. Each such change makes the
 * count check recount the whole list, compare the result with a code of the run, and achieve or
 * fail its event.
 */
#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "game/interaction/interaction_families.h"
#include "game/interaction/interfaces/items.h"
#include "game/interaction/items/count_check.h"
#include "game/player/interfaces/player.h"

namespace vorn {

namespace {

/// Reports things that come and go.
template <class T>
class IObjectDetector : public virtual Tracked {
public:
    virtual void OnDetectObject(const Ref<T>& object) = 0;
    virtual void OnUndetectObject(const Ref<T>& object) = 0;

    Event<Ref<T>> OnObjectDetected;
    Event<Ref<T>> OnObjectUndetected;
};

class IGrabbablesDetector : public IObjectDetector<IGrabbable> {};

/// A trigger volume that reports items, by whichever of their colliders.
class GrabbablesDetector final : public Component, public IGrabbablesDetector, public virtual ITriggerListener {
public:
    void OnDetectObject(const Ref<IGrabbable>& item) override { OnObjectDetected.Raise(item); }
    void OnUndetectObject(const Ref<IGrabbable>& item) override { OnObjectUndetected.Raise(item); }

private:
    void OnOverlapBegan(Collider& other) override {
        Log().Info("{} entered {}", other.GetObject().Name(), GetObject().Name());
        // The search goes up from the collider's object, so an item with several colliders is
        // reported once for each of them. The container drops the repeats. A collider with no item
        // above it is ignored.
        if (const auto item = other.GetObject().FindInParents<IGrabbable>()) OnDetectObject(item);
    }

    void OnOverlapEnded(Collider& other) override {
        if (const auto item = other.GetObject().FindInParents<IGrabbable>()) OnUndetectObject(item);
    }
};

/// Lists the items that lie in a volume, in the order of their arrival.
class GrabbablesContainer final : public Component, public IObjectContainer<IGrabbable> {
public:
    static void Describe(Schema<GrabbablesContainer>& schema) {
        schema.Required("detector", &GrabbablesContainer::detector).Inject(&GrabbablesContainer::player);
    }

    const std::vector<Ref<IGrabbable>>& Objects() const override { return objects; }

    // Does not look for duplicates itself; AddIfNew does that for the detector. The item is listed
    // before the event is raised, so a listener that counts already sees it.
    void Add(const Ref<IGrabbable>& item) override {
        Log().Info("{} put into {}", item->ItemIdentifier(), GetObject().Name());
        objects.push_back(item);
        OnAddedItem.Raise(item);
    }

    void Remove(const Ref<IGrabbable>& item) override {
        // The argument may be an entry of the list itself.
        const Ref<IGrabbable> removed = item;
        Log().Info("{} taken out of {}", removed->ItemIdentifier(), GetObject().Name());
        // Erased before the event is raised, so that Check counts without the item. An item that
        // was not listed changes nothing here, but the event is still raised.
        if (const auto found = std::ranges::find(objects, removed); found != objects.end()) objects.erase(found);
        OnRemovedItem.Raise(removed);
    }

private:
    void OnCreated() override {
        detector->OnObjectDetected.Add(this, &GrabbablesContainer::AddIfNew);
        detector->OnObjectUndetected.Add(this, &GrabbablesContainer::RemoveIfHeld);
        // An item taken by hand leaves the list at the grab, whatever the volume reports. If the
        // volume reports its exit later, RemoveIfHeld no longer finds it and does nothing.
        player->ItemsGrabber()->OnItemGrabbed.Add(this, &GrabbablesContainer::RemoveIfHeld);
    }

    bool Holds(const Ref<IGrabbable>& item) const { return std::ranges::find(objects, item) != objects.end(); }

    void AddIfNew(const Ref<IGrabbable>& item) {
        if (!Holds(item)) Add(item);
    }

    void RemoveIfHeld(const Ref<IGrabbable>& item) {
        if (Holds(item)) Remove(item);
    }

    Ref<GrabbablesDetector> detector;
    Ref<IPlayer> player;
    std::vector<Ref<IGrabbable>> objects;
};

/// Keeps its event achieved for as long as the container holds the right number of each listed kind of item.
class AchieveOrFailCheckableEventOnFulfillGrabbables final : public CountCheck {
    using Self = AchieveOrFailCheckableEventOnFulfillGrabbables;

public:
    static void Describe(Schema<Self>& schema) {
        schema.Base<CountCheck>()
            .Field("grabbableItemIdentifiers", &Self::grabbableItemIdentifiers)
            .Required("container", &Self::container);
    }

private:
    // The check runs only when the container changes, so the event is left as it is until the
    // first item comes or goes.
    void OnCreated() override {
        container->OnAddedItem.Add(this, &Self::Check);
        container->OnRemovedItem.Add(this, &Self::Check);
    }

    // Writes one count per listed kind, in the order of the list and with no separator. With the
    // kinds "cup" and "plate" and one cup and two plates in the container, `counts` is "12"; the
    // reverse order of kinds would give "21". Items of other kinds are not counted.
    void Check() {
        std::string counts;
        for (const std::string& kind : grabbableItemIdentifiers) {
            // A null entry in the container counts for no kind.
            const auto isOfKind = [&](const Ref<IGrabbable>& item) { return item && item->ItemIdentifier() == kind; };
            counts += std::to_string(std::ranges::count_if(container->Objects(), isOfKind));
        }
        if (SpellsTheCode(counts)) {
            // `justOnce` keeps listeners from being called again when a change leaves the result
            // as it was, for example when an item of an unlisted kind is added.
            checkableEventsProvider->Achieve(eventToAchieveOrFailName, true);
        } else {
            checkableEventsProvider->Fail(eventToAchieveOrFailName, true);
        }
    }

    std::vector<std::string> grabbableItemIdentifiers;
    Ref<GrabbablesContainer> container;
};

}  // namespace

void RegisterContainers(TypeRegistry& types) {
    types.Add<GrabbablesDetector, GrabbablesContainer, AchieveOrFailCheckableEventOnFulfillGrabbables>();
}

}  // namespace vorn
