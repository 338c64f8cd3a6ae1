#pragma once

#include <filesystem>
#include <set>

#include "game_probe.h"

namespace vorn {
class ICheckableEvent;
class IZoneDetector;
}  // namespace vorn

namespace vorn::playtest {

/// What a run reached of what the level holds: its zones, the named events that its components achieve, its
/// cutscenes, and the difficulties it was played on.
class Coverage {
public:
    explicit Coverage(GameProbe& game);

    /// Looks at the game; once a frame.
    void Update();
    std::string ToJson() const;
    void Write(const std::filesystem::path& file) const;

    struct Tally {
        std::set<std::string> reached;
        std::set<std::string> all;
    };
    const Tally& Rooms() const { return rooms; }
    const Tally& Events() const { return events; }
    const Tally& Cutscenes() const { return cutscenes; }
    const std::set<std::string>& Difficulties() const { return difficulties; }

private:
    /// Reads what there is to reach from the level as it was loaded.
    void Survey();
    void WatchEvents();

    GameProbe& game;
    int surveyedScene = -1;
    int frames = 0;
    Tally rooms;
    Tally events;
    Tally cutscenes;
    std::set<std::string> difficulties;
    Ref<IZoneDetector> zoneDetector;
    Connection entries;
    /// Those of the present run, plain and with an asset by turns; the registries make new ones when a run ends.
    std::vector<std::shared_ptr<ICheckableEvent>> watched;
};

/// The names of the named events that the object's components achieve, as their fields give them.
std::set<std::string> EventsAchievedBy(const SceneObject& object);

}  // namespace vorn::playtest
