#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "game/core/interfaces/progress.h"
#include "game/enemies/behaviours/interfaces/hits.h"
#include "game/enemies/cast_level.h"

namespace vorn {
namespace {

/// Besides the cast, a hunter that simply sleeps until a noise wakes it.
constexpr const char* kSleeper = R"(
- name: Sleeper
  template: enemies/hunter
  with: {figure: figures/vorn, start: West/Waypoint, state: Rest}
  components: [EnemyLocationChanger]
)";

/// The whole cast through an hour of days, noises, blows and cutscenes, watched on every frame.
class AnHour : public CastLevel {
protected:
    /// Those that stand to idle, check, react or sleep stop their walker first; but a few that meet at one waypoint can
    /// hold one another up for some seconds.
    static constexpr double kLongestStandWhileWalking = 8;

    struct Watch {
        Vec3 mark{};
        double since = 0;
    };

    /// What is wrong with the enemy now, or nothing.
    std::string Fault(const std::string& name, std::optional<Watch>& watch) {
        const double now = world.GetClock().Now();
        SceneObject& enemy = world.Object(name);
        const Vec3 position = enemy.GetTransform().Position();
        auto& agent = enemy.Require<NavAgent>();
        auto& walker = enemy.Require<IEnemyWalker>();
        // A ladder is a link, not the mesh, and a sleeper's agent is switched off.
        const bool onItsFeet = enemy.IsActive() && agent.IsLive() && !agent.IsOnLink();
        if (onItsFeet && IsAlive(name) && agent.DrivesPosition()) {
            const auto floor = world.Get<Navigation>().NearestPoint(position, 0.6f);
            if (!agent.IsOnMesh() || !floor || Distance(*floor, position) > 0.5f) return "is off the mesh";
        }
        const bool meansToWalk = onItsFeet && walker.Speed() > 0 && walker.RemainingDistanceToDestination() > 1;
        if (!watch || !meansToWalk || Distance(position, watch->mark) > 0.5f) watch = {position, now};
        if (now - watch->since > kLongestStandWhileWalking) return "stands stuck on its way";
        return {};
    }

    /// Runs that long, and answers the first fault that it sees.
    std::string RunWatching(double seconds) {
        watches.clear();
        std::string fault;
        std::ignore = world.RunUntil(
            [&] {
                for (const std::string& name : names) {
                    if (const std::string what = Fault(name, watches[name]); !what.empty()) {
                        fault = fmt::format("{} {} at {:.1f} s", name, what, world.GetClock().Now());
                        return true;
                    }
                }
                return false;
            },
            seconds);
        return fault;
    }

    /// A trap, a thrown item or a shock, for those of the cast that feel it.
    void Strike(const std::string& name, int blow) {
        const SceneObject& enemy = world.Object(name);
        const auto trap = enemy.Find<ITrappable>();
        const auto item = enemy.Find<IHittableByItem>();
        const auto shock = enemy.Find<IElectrocutable>();
        if (blow == 0 && trap) trap->FallIntoTrap(PositionOf(name));
        if (blow == 1 && item) item->GetHitByItem();
        if (blow == 2 && shock) shock->Electrocute();
    }

    std::vector<std::string> names = [] {
        std::vector<std::string> all = kWholeCastNames;
        all.emplace_back("Sleeper");
        return all;
    }();
    /// Of the current run, since a watch of the last one would count the time between them.
    std::unordered_map<std::string, std::optional<Watch>> watches;
};

TEST_F(AnHour, AmongRandomNoisesLeavesNobodyStuckOrOffTheMesh) {
    Begin(kWholeCast + kSleeper, fmt::format("{}", fmt::join(names, ", ")));
    world.SetFrameRate(30);
    Random chance{11};
    const double end = world.GetClock().Now() + 3600;
    for (int block = 0; world.GetClock().Now() < end; ++block) {
        for (int noise = 0; noise < 40; ++noise) {
            const Vec3 where{chance.Range(-19.0f, 19.0f), 0, chance.Range(-9.0f, 9.0f)};
            const auto intensity = static_cast<NoiseIntensity>(chance.Range(1, 5));
            const auto location = chance.Value() < 0.8f ? Location::Initial : static_cast<Location>(chance.Range(2, 6));
            MakeNoise(where, intensity, location);
            ASSERT_EQ(RunWatching(chance.Range(1.0f, 20.0f)), "") << "in block " << block;
        }
        const std::string& victim = names[chance.Index(names.size())];
        Strike(victim, chance.Range(0, 3));
        ASSERT_EQ(RunWatching(chance.Range(5.0f, 40.0f)), "") << "after a blow to " << victim;

        if (block % 2 == 0) {
            Starter().HideEnemiesOnCutscene();
            world.Run(chance.Range(1.0f, 6.0f));
            Starter().ShowEnemiesAfterCutscene(false);
        } else {
            Starter().StopEnemies();
            world.Resolve<IGameProgressService>().OnNewLifeStarts.Raise();
            world.Run(1);
            StartDay();
        }
        ASSERT_EQ(RunWatching(60), "") << "after block " << block;

        // However the block went, a noise beside each of them still sets it going.
        for (const std::string& name : names) {
            MakeNoise(PositionOf(name) + Vec3{0, 0, PositionOf(name).z > 0 ? -2.5f : 2.5f});
            EXPECT_TRUE(Walks(name, 60)) << name << " after block " << block;
        }
    }
}

}  // namespace
}  // namespace vorn
