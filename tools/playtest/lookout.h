#pragma once

#include <map>

#include "engine/async/event.h"
#include "game/enemies/behaviours/interfaces/state.h"
#include "game_probe.h"

namespace vorn {
class IAI;
class IKillable;
class SceneObject;
}  // namespace vorn

namespace vorn::playtest {

/// An enemy as the player makes it out: where it is and what it is about.
struct Sighting {
    std::string name;
    Vec3 feet{0};
    Vec3 eyes{0};
    State state = State::Patrol;
    /// Its sight has him now.
    bool seesPlayer = false;
    float speed = 0;
    /// A trap holds it down for a while if it steps on one.
    bool trappable = false;
};

/// Keeps an eye on the enemies for the player, and says which of them he had better get away from.
class Lookout {
public:
    explicit Lookout(GameProbe& game) : game(game) {}

    /// The enemies that are awake, on their legs and not cured.
    std::vector<Sighting> Watchers();
    /// Those that chase him or see him.
    std::vector<Sighting> Hunters();
    /// Where every enemy of the level stands, awake or asleep: he cannot stand there too.
    std::vector<Vec3> Bodies();
    /// Where the enemies lie that are down, as in a trap, until they get up again.
    std::vector<Vec3> Fallen();
    /// Those that are down for a while, as in a trap or after a blow, and will get up again where they lie; not those
    /// killed for good or cured.
    std::vector<Sighting> Risers();
    /// Whether the enemy has a clear line to a man standing there.
    bool InLineOfSight(const Sighting& enemy, Vec3 feet);
    /// The shut doors that a way on the mesh goes through, each of which holds him up while he opens it.
    int ShutDoorsOn(std::span<const Vec3> way);

private:
    /// How an enemy last fell: for good, or for a while. Only a fall seen since the watch began can say.
    struct FallWatch {
        Ref<IKillable> body;
        bool forGood = false;
        Connection killed;
        Connection forAWhile;
    };
    /// Starts watching how the enemy falls, once for each body: a new day brings new enemies.
    void WatchFalls(const SceneObject& enemy);

    GameProbe& game;
    std::map<std::string, FallWatch> falls;
};

}  // namespace vorn::playtest
