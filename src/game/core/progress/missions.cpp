/*
 * Turns the ids stored in a chapter's data into references to objects of the loaded level.
 * GameProgressItem::Init runs GamePuzzleItem::Init for its puzzles, and FindLevelObject does each
 * lookup. Until Init has run, the resolved lists are empty.
 */
#include "game/core/progress/missions.h"

#include "game/interaction/interfaces/interactable.h"

namespace vorn {

void GamePuzzleItem::Describe(Schema<GamePuzzleItem>& schema) {
    schema.Field("puzleName", &GamePuzzleItem::puzleName)
        .Field("objectsToSetActive", &GamePuzzleItem::objectsToSetActive)
        .Field("interactables", &GamePuzzleItem::interactables)
        .Field("puzleItemsToUse", &GamePuzzleItem::puzleItemsToUse);
}

void GamePuzzleItem::Init(World& world) {
    // The lists are cleared first, so another Init for a newly loaded level does not keep the old
    // level's objects.
    objects.clear();
    for (const PersistentRef& reference : objectsToSetActive) {
        // An id that is not found is left out, so the list may be shorter than the data.
        if (const auto object = FindLevelObject(world, reference)) objects.emplace_back(object);
    }
    interactableRefs.clear();
    for (const PersistentRef& reference : interactables) {
        if (const auto object = FindLevelObject(world, reference))
            interactableRefs.emplace_back(object->Require<IInteractable>());
    }
    items.assign(puzleItemsToUse.begin(), puzleItemsToUse.end());
}

void GameProgressItem::Describe(Schema<GameProgressItem>& schema) {
    schema.Required("chapterName", &GameProgressItem::chapterName)
        .Field("startLocation", &GameProgressItem::startLocation)
        .Field("startMessage", &GameProgressItem::startMessage)
        .Field("puzzles", &GameProgressItem::puzzles)
        .Field("achieventEventNamesOnStart", &GameProgressItem::achieventEventNamesOnStart);
}

void GameProgressItem::Init(World& world) {
    puzzleList.clear();
    for (GamePuzzleItem& puzzle : puzzles) {
        // These pointers lead into puzzles, so adding to or removing from that vector, or copying
        // this item, would leave puzzleList pointing at the wrong elements until the next Init.
        puzzleList.push_back(&puzzle);
        puzzle.Init(world);
    }
}

Ref<SceneObject> FindLevelObject(World& world, const PersistentRef& reference) {
    const Ref<SceneObject> object = reference.Resolve(world);
    if (!object) world.Log().Error("The level has no object with the id \"{}\"", reference.id);
    return object;
}

}  // namespace vorn
