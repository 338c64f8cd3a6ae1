#pragma once

#include "pilot.h"

namespace vorn::playtest {

/// Plays without sense: it walks, uses whatever it finds, presses every key and button at any moment, and keeps no
/// steady frame rate. It throws when the game breaks, loses the player, or leaves him with nothing to do.
class RandomPlayer {
public:
    RandomPlayer(GameProbe& game, std::uint64_t seed) : game(game), random(~seed) {}

    void Play(double seconds);

private:
    void Watch();
    std::string Situation();
    std::vector<Vec2> TappablePoints();
    void TapSomething();
    void ActInLevel();
    void UseSomething();
    void Wander();

    GameProbe& game;
    Controls controls{game};
    Pilot pilot{game, controls};
    Random random;
    double lastSignOfLife = 0;
    /// Kept apart from the pilot's own failures, which are all in a day's play.
    std::optional<std::string> verdict;
};

}  // namespace vorn::playtest
