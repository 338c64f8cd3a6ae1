#pragma once

#include <string>
#include <vector>

#include "engine/async/cancellation.h"
#include "engine/async/event.h"
#include "engine/async/ref.h"
#include "engine/async/task.h"
#include "game/enemies/ai/interfaces/location.h"

namespace vorn {

class IInteractable;
class IItemData;
class SceneObject;
class World;

/// A puzzle of a mission: what it shows, what it lets the player use, and the items that it needs.
class IGamePuzzleItem {
public:
    virtual ~IGamePuzzleItem() = default;

    virtual const std::string& PuzzleName() const = 0;
    /// Built by `Init` from the level that is loaded.
    virtual const std::vector<Ref<SceneObject>>& ObjectsToSetActive() const = 0;
    virtual const std::vector<Ref<IItemData>>& PuzleItemsToUse() const = 0;
    virtual const std::vector<Ref<IInteractable>>& Interactables() const = 0;
    virtual void Init(World& world) = 0;
};

/// A mission. It is a record of the progress service and lives as long.
class IGameProgressItem {
public:
    virtual ~IGameProgressItem() = default;

    /// A localisation key, and the mission's name in analytics.
    virtual const std::string& ChapterName() const = 0;
    virtual Location StartLocation() const = 0;
    /// A localisation key.
    virtual const std::string& StartMessage() const = 0;
    virtual const std::vector<std::string>& AchieventEventNamesOnStart() const = 0;
    /// Built by `Init`.
    virtual const std::vector<IGamePuzzleItem*>& Puzzles() const = 0;
    /// Finds the puzzles' objects in the level that is loaded.
    virtual void Init(World& world) = 0;
};

/// The mission under way, and what changes in the level from day to day.
class IGameProgressService : public virtual Tracked {
public:
    /// Null before the first mission.
    virtual const IGameProgressItem* CurrentGame() const = 0;

    virtual void InitializeGame(CancellationToken token) = 0;
    virtual Task<> OnStartLocation(Location location, CancellationToken token) = 0;
    virtual void OnStartNewDay() = 0;

    Event<const IGameProgressItem&> OnStartMission;
    /// Never raised in a level with several missions.
    Event<> OnNewLifeStarts;
};

}  // namespace vorn
