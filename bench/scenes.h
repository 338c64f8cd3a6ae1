#pragma once

#include "game/enemies/ai/interfaces/enemy.h"
#include "playtest/game_probe.h"

namespace vorn::bench {

/// How much more of the level there is than was shipped.
struct Crowd {
    int propsAndDoors = 1;
    int enemies = 1;
};

/// Plays a script of this folder to its end, and throws a `Failure` when it fails.
void PlayScript(playtest::GameProbe& game, std::string_view name);

/// Adds copies of the level's props and doors, far enough apart that they stay idle, and of its enemies, who start
/// where the originals do.
void Multiply(playtest::GameProbe& game, Crowd crowd);

/// Every enemy, copies included, runs after the player, who cannot be caught. Every few seconds he is elsewhere, so
/// that they keep running; `Frame` keeps the chase going and should be called before each frame.
class Chase {
public:
    explicit Chase(playtest::GameProbe& game);

    void Frame();
    /// How many enemies chase the player now.
    int Chasers();

private:
    void Rouse();
    std::vector<Vec3> Hideouts();

    playtest::GameProbe& game;
    CancellationSource run;
    std::vector<Ref<IAI>> enemies;
    std::vector<Vec3> hideouts;
    std::size_t hideout = 0;
    double nextMove = 0;
};

/// Where each of the level's rooms can be seen from: the first waypoint of each zone.
std::vector<std::pair<std::string, Vec3>> Rooms(playtest::GameProbe& game);

}  // namespace vorn::bench
