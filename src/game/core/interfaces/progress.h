#pragma once

#include <string>
#include <vector>

#include "engine/async/cancellation.h"
#include "engine/async/event.h"
#include "engine/async/task.h"
#include "game/enemies/ai/interfaces/location.h"

namespace vorn {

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
