#pragma once

#include "engine/animation/animator.h"
#include "game/core/interfaces/noise.h"
#include "game/core/interfaces/settings.h"
#include "game/enemies/ai/interfaces/death.h"
#include "game/enemies/ai/interfaces/enemy.h"
#include "game/enemies/ai/interfaces/enemy_animator.h"
#include "game/enemies/ai/interfaces/walking.h"
#include "game/enemies/ai/zones/zone_trigger.h"
#include "game/enemies/behaviours/interfaces/behaviour.h"
#include "game/player/interfaces/player.h"
#include "game/support/game_world.h"

namespace vorn {

/// A yard with the zones West, Middle and East in a row, a loft up a ladder, a back room behind a crawl hole, and an
/// escape zone for each location. The player waits out of everyone's sight.
class KeeperLevel : public testing::Test {
protected:
    static constexpr Vec3 kOutOfSight{0, 0, -40};

    KeeperLevel();

    /// Adds the level with a YAML list of enemies, which the starter lists by these names.
    void Build(const std::string& enemies = "- {name: Vorn, template: test/keeper}", const std::string& names = "Vorn");
    void StartDay();
    void PutPlayerAt(Vec3 feet);
    void MakeNoise(Vec3 position, NoiseIntensity intensity = NoiseIntensity::Strong,
                   Location location = Location::Initial);

    template <class T>
    T& Vorn() {
        return world.On<T>("Vorn");
    }
    IPlayer& Player() { return world.Resolve<IPlayer>(); }
    IEnemiesStarter& Starter() { return world.First<IEnemiesStarter>(); }
    Vec3 PositionOf(std::string_view name = "Vorn") { return world.Object(name).GetTransform().Position(); }
    State StateOf(std::string_view name = "Vorn") { return world.On<IAI>(name).EnemyBehaviour()->MyState(); }
    std::string_view Pose() { return Vorn<Animator>().CurrentState().name; }
    [[nodiscard]] bool Reaches(State state, double seconds = 30) {
        return world.RunUntil([&] { return StateOf() == state; }, seconds);
    }
    /// Whether the enemy gets a metre away from where it is within that time.
    bool Walks(std::string_view name = "Vorn", double seconds = 12);

    GameWorld world;
    int daysEnded = 0;
};

}  // namespace vorn
