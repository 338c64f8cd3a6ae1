/*
 * Chooses one locker at random when the level object starts and prepares it as the one that
 * matters. The selector draws from a list component, gives the drawn locker its new conditions,
 * remembers it for the cheat lookup, and has the item moved into it if the locker carries a mover.
 * The draw happens once and is stored, since asking the list again could name another locker.
 */
#include "game/hints/cheat_element_selector.h"
#include "game/interaction/interactable.h"
#include "game/interaction/interfaces/items.h"
#include "game/story/puzzles/set_new_conditions_to_interactable.h"
#include "game/story/story_families.h"

namespace vorn {
namespace {

class GetRandomInteractableFromList final : public Component {
public:
    static void Describe(Schema<GetRandomInteractableFromList>& schema) {
        schema.Required("interactables", &GetRandomInteractableFromList::interactables);
    }

    /// Drawn anew at every call.
    Ref<Interactable> RandomInteractableFromList() {
        // The empty case is kept apart because there is no valid index to draw from; callers must
        // be ready for null.
        if (!interactables.empty()) return interactables[GetRandom().Index(interactables.size())];
        Log().Error("{}: there is nothing to choose from", DebugName());
        return nullptr;
    }

    const std::vector<Ref<Interactable>>& AllInteractablesFromList() const { return interactables; }

private:
    std::vector<Ref<Interactable>> interactables;
};

class MoveItemToThisTransfom final : public Component {
public:
    static void Describe(Schema<MoveItemToThisTransfom>& schema) {
        schema.Required("transformToMoveItem", &MoveItemToThisTransfom::transformToMoveItem)
            .Required("appearItemSource", &MoveItemToThisTransfom::appearItemSource);
    }

    const Ref<Transform>& TransformToMoveItem() const { return transformToMoveItem; }

    void MoveItem() {
        // The item must already exist when this is called; otherwise nothing moves and the error
        // is logged. Only the pose is copied, and the item's parent stays as it was.
        if (const Ref<SceneObject> item = appearItemSource->GetItem()) {
            item->GetTransform().SetPose(transformToMoveItem->Position(), transformToMoveItem->Rotation());
        } else {
            Log().Error("{}: there is no item to move", DebugName());
        }
    }

private:
    Ref<Transform> transformToMoveItem;
    Ref<IAppearItemSource> appearItemSource;
};

/// Picks the one locker of this run that can be opened, and puts the prize into it.
class CardReaderLockerSelector final : public CheatElementSelector {
public:
    static void Describe(Schema<CardReaderLockerSelector>& schema) {
        schema.Required("lockersList", &CardReaderLockerSelector::lockersList);
    }

    const Ref<Interactable>& LockerSelected() const { return lockerSelected; }

    Ref<ICheatElement> CheatElementSelected() const override {
        // Null until `OnStart` has made the choice, and also null afterwards if the list was
        // empty.
        return lockerSelected ? lockerSelected->Find<ICheatElement>() : nullptr;
    }

private:
    void OnStart() override { SelectLocker(); }

    void SelectLocker() {
        const Ref<Interactable> locker = lockersList->RandomInteractableFromList();
        if (!locker) return;
        // The result is used without a test, so every locker in the list needs this component: any
        // of them may be drawn. The mover below is optional, and a locker without one simply gets
        // no item.
        locker->GetObject().Require<SetNewConditionsToInteractable>().SetNewConditions();
        lockerSelected = locker;
        if (const auto mover = locker->Find<MoveItemToThisTransfom>()) mover->MoveItem();
    }

    Ref<GetRandomInteractableFromList> lockersList;
    Ref<Interactable> lockerSelected;
};

}  // namespace

void RegisterLockers(TypeRegistry& types) {
    types.Add<GetRandomInteractableFromList, MoveItemToThisTransfom, CardReaderLockerSelector>();
}

}  // namespace vorn
