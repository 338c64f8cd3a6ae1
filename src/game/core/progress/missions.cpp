#include "game/core/progress/missions.h"

#include "game/interaction/interfaces/interactable.h"

namespace vorn {

void GamePuzzleItem::Describe(Schema<GamePuzzleItem>& schema) {
    schema.Field("puzleName", &GamePuzzleItem::puzleName)
        .Field("objectsToSetActive", &GamePuzzleItem::objectsToSetActive)
        .Field("interactables", &GamePuzzleItem::interactables)
        .Field("puzleItemsToUse", &GamePuzzleItem::puzleItemsToUse);
}

void GamePuzzleItem::SetOn(World& world, bool on) const {
    for (const PersistentRef& reference : objectsToSetActive) {
        if (const auto object = FindLevelObject(world, reference)) object->SetActive(on);
    }
    for (const PersistentRef& reference : interactables) {
        if (const auto object = FindLevelObject(world, reference)) object->Require<IInteractable>().SetEnabled(on);
    }
}

void GameProgressItem::Describe(Schema<GameProgressItem>& schema) {
    schema.Required("chapterName", &GameProgressItem::chapterName)
        .Field("startLocation", &GameProgressItem::startLocation)
        .Field("startMessage", &GameProgressItem::startMessage)
        .Field("puzzles", &GameProgressItem::puzzles)
        .Field("achieventEventNamesOnStart", &GameProgressItem::achieventEventNamesOnStart);
}

void GameProgressItem::SetPuzzlesOn(World& world, bool on) const {
    for (const GamePuzzleItem& puzzle : puzzles) puzzle.SetOn(world, on);
}

Ref<SceneObject> FindLevelObject(World& world, const PersistentRef& reference) {
    const Ref<SceneObject> object = reference.Resolve(world);
    if (!object) world.Log().Error("The level has no object with the id \"{}\"", reference.id);
    return object;
}

}  // namespace vorn
