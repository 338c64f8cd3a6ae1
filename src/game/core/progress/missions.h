#pragma once

#include "engine/scene/world.h"
#include "game/core/interfaces/asset_data.h"
#include "game/core/interfaces/progress.h"

namespace vorn {

/// The part of the level that belongs to one puzzle of a mission. It names objects by their `id`.
struct GamePuzzleItem {
    static void Describe(Schema<GamePuzzleItem>& schema);

    /// Switches its objects, and then its interactables.
    void SetOn(World& world, bool on) const;

    std::string puzleName;
    std::vector<PersistentRef> objectsToSetActive;
    std::vector<PersistentRef> interactables;
    std::vector<AssetRef<IItemData>> puzleItemsToUse;
};

/// A chapter of the level, which begins at a location.
class GameProgressItem final : public IGameProgressItem {
public:
    static void Describe(Schema<GameProgressItem>& schema);

    const std::string& ChapterName() const override { return chapterName; }
    Location StartLocation() const override { return startLocation; }
    const std::string& StartMessage() const override { return startMessage; }
    const std::vector<std::string>& AchieventEventNamesOnStart() const override { return achieventEventNamesOnStart; }

    void SetPuzzlesOn(World& world, bool on) const;

private:
    std::string chapterName;
    Location startLocation = Location::Initial;
    std::string startMessage;
    std::vector<GamePuzzleItem> puzzles;
    std::vector<std::string> achieventEventNamesOnStart;
};

/// The level's object with that id. A missing one is logged.
Ref<SceneObject> FindLevelObject(World& world, const PersistentRef& reference);

}  // namespace vorn
