#pragma once

#include "engine/scene/world.h"
#include "game/core/interfaces/asset_data.h"
#include "game/core/interfaces/progress.h"

namespace vorn {

/// The part of the level that belongs to one puzzle of a mission. It names objects by their `id`.
class GamePuzzleItem final : public IGamePuzzleItem {
public:
    static void Describe(Schema<GamePuzzleItem>& schema);

    const std::string& PuzzleName() const override { return puzleName; }
    const std::vector<Ref<SceneObject>>& ObjectsToSetActive() const override { return objects; }
    const std::vector<Ref<IItemData>>& PuzleItemsToUse() const override { return items; }
    const std::vector<Ref<IInteractable>>& Interactables() const override { return interactableRefs; }
    void Init(World& world) override;

private:
    std::string puzleName;
    std::vector<PersistentRef> objectsToSetActive;
    std::vector<PersistentRef> interactables;
    std::vector<AssetRef<IItemData>> puzleItemsToUse;

    std::vector<Ref<SceneObject>> objects;
    std::vector<Ref<IInteractable>> interactableRefs;
    std::vector<Ref<IItemData>> items;
};

/// A chapter of the level, which begins at a location.
class GameProgressItem final : public IGameProgressItem {
public:
    static void Describe(Schema<GameProgressItem>& schema);

    const std::string& ChapterName() const override { return chapterName; }
    Location StartLocation() const override { return startLocation; }
    const std::string& StartMessage() const override { return startMessage; }
    const std::vector<std::string>& AchieventEventNamesOnStart() const override { return achieventEventNamesOnStart; }
    const std::vector<IGamePuzzleItem*>& Puzzles() const override { return puzzleList; }
    void Init(World& world) override;

private:
    std::string chapterName;
    Location startLocation = Location::Initial;
    std::string startMessage;
    std::vector<GamePuzzleItem> puzzles;
    std::vector<std::string> achieventEventNamesOnStart;
    std::vector<IGamePuzzleItem*> puzzleList;
};

/// The level's object with that id. A missing one is logged.
Ref<SceneObject> FindLevelObject(World& world, const PersistentRef& reference);

}  // namespace vorn
