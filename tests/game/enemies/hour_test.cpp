#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "game/core/interfaces/items_facade.h"
#include "game/core/interfaces/progress.h"
#include "game/core/interfaces/scenes.h"
#include "game/enemies/ai/zones/zone_waypoint_data.h"
#include "game/enemies/behaviours/interfaces/hits.h"
#include "game/enemies/cast_level.h"

namespace vorn {
namespace {

/// Watches a cast frame by frame: nobody may leave the mesh, or stand still while it means to walk.
class CastWatch {
public:
    CastWatch(TestWorld& world, std::vector<Ref<SceneObject>> cast) : world(world), cast(std::move(cast)) {}

    /// Runs that long, and answers the first fault that it sees.
    std::string RunWatching(double seconds) {
        watches.clear();
        std::string fault;
        std::ignore = world.RunUntil(
            [&] {
                for (const Ref<SceneObject>& enemy : cast) {
                    if (const std::string what = Fault(*enemy, watches[enemy]); !what.empty()) {
                        fault = fmt::format("{} {} at {:.1f} s", enemy->Name(), what, world.GetClock().Now());
                        return true;
                    }
                }
                return false;
            },
            seconds);
        return fault;
    }

    /// How far each has ever been from where it was first watched.
    const std::unordered_map<Ref<SceneObject>, float>& Roamed() const { return roamed; }

private:
    /// Those that stand to idle, check, react or sleep stop their walker first; but a few that meet at one waypoint can
    /// hold one another up for some seconds.
    static constexpr double kLongestStandWhileWalking = 8;

    struct Watch {
        Vec3 mark;
        double since;
    };

    std::string Fault(SceneObject& enemy, std::optional<Watch>& watch) {
        const double now = world.GetClock().Now();
        const Vec3 position = enemy.GetTransform().Position();
        const Vec3 start = starts.try_emplace(Ref<SceneObject>{enemy}, position).first->second;
        roamed[enemy] = std::max(roamed[enemy], Distance(start, position));

        auto& agent = enemy.Require<NavAgent>();
        auto& walker = enemy.Require<IEnemyWalker>();
        // A ladder is a link, not the mesh, and a sleeper's agent is switched off.
        const bool onItsFeet = enemy.IsActive() && agent.IsLive() && !agent.IsOnLink();
        if (onItsFeet && enemy.Require<IKillable>().IsAlive() && agent.DrivesPosition()) {
            const auto floor = world.Get<Navigation>().NearestPoint(position, 0.6f);
            if (!agent.IsOnMesh() || !floor || Distance(*floor, position) > 0.5f) return "is off the mesh";
        }
        const bool meansToWalk = onItsFeet && walker.Speed() > 0 && walker.RemainingDistanceToDestination() > 1;
        if (!watch || !meansToWalk || Distance(position, watch->mark) > 0.5f) watch = Watch{position, now};
        if (now - watch->since > kLongestStandWhileWalking) return "stands stuck on its way";
        return {};
    }

    TestWorld& world;
    std::vector<Ref<SceneObject>> cast;
    /// Of the current run, since a watch of the last one would count the time between them.
    std::unordered_map<Ref<SceneObject>, std::optional<Watch>> watches;
    std::unordered_map<Ref<SceneObject>, Vec3> starts;
    std::unordered_map<Ref<SceneObject>, float> roamed;
};

/// Besides the cast, a hunter that simply sleeps until a noise wakes it.
constexpr const char* kSleeper = R"(
- name: Sleeper
  template: enemies/hunter
  with: {figure: figures/vorn, start: West/Waypoint, state: Rest}
  components: [EnemyLocationChanger]
)";

/// The whole cast in the yard, through an hour of days, noises, blows and cutscenes.
class AnHour : public CastLevel {
protected:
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
};

TEST_F(AnHour, AmongRandomNoisesLeavesNobodyStuckOrOffTheMesh) {
    Begin(kWholeCast + kSleeper, fmt::format("{}", fmt::join(names, ", ")));
    CastWatch watch{world, Starter().EnemiesPlayChaseMusic()};
    world.SetFrameRate(30);
    Random chance{11};
    const double end = world.GetClock().Now() + 3600;
    for (int block = 0; world.GetClock().Now() < end; ++block) {
        for (int noise = 0; noise < 40; ++noise) {
            const Vec3 where{chance.Range(-19.0f, 19.0f), 0, chance.Range(-9.0f, 9.0f)};
            const auto intensity = static_cast<NoiseIntensity>(chance.Range(1, 5));
            const auto location = chance.Value() < 0.8f ? Location::Initial : static_cast<Location>(chance.Range(2, 6));
            MakeNoise(where, intensity, location);
            ASSERT_EQ(watch.RunWatching(chance.Range(1.0f, 20.0f)), "") << "in block " << block;
        }
        const std::string& victim = names[chance.Index(names.size())];
        Strike(victim, chance.Range(0, 3));
        ASSERT_EQ(watch.RunWatching(chance.Range(5.0f, 40.0f)), "") << "after a blow to " << victim;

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
        ASSERT_EQ(watch.RunWatching(60), "") << "after block " << block;

        // However the block went, a noise beside each of them still sets it going.
        for (const std::string& name : names) {
            MakeNoise(PositionOf(name) + Vec3{0, 0, PositionOf(name).z > 0 ? -2.5f : 2.5f});
            EXPECT_TRUE(Walks(name, 60)) << name << " after block " << block;
        }
    }
}

/// The shipped level with its cast, and a player who keeps out of it.
TEST(AnHourOnTheLevel, OfNoisesEverywhereLeavesNobodyStuckOrOffTheMesh) {
    GameWorld world;
    world.InstallServices();
    auto& loader = world.Resolve<ISceneLoaderService>();
    const Connection fillPool = loader.OnLoadScene.Connect(&world.Resolve<IItemsFacade>(), &IItemsFacade::OnStartGame);
    world.Finish(loader.LoadScene(2));
    world.Frames();
    // Without the main controller no codes are drawn, and the level's displays say so.
    world.TakeErrors("the code ''");
    world.Resolve<IZonesDataProvider>().OnStartGame();
    auto& player = world.Resolve<IPlayer>();
    world.Finish(player.Spawn(world.Object("GratingWakingPlace").GetTransform(), {}));
    player.TargetBehaviour()->SetIsVisible(false);
    player.SetCanBeCatched(false);

    auto& starter = world.First<IEnemiesStarter>();
    world.Finish(starter.StartEnemies({}));
    CastWatch watch{world, starter.EnemiesPlayChaseMusic()};
    world.SetFrameRate(30);
    const std::vector<Ref<ZoneWaypointData>> waypoints = world.GetScene().FindAll<ZoneWaypointData>();
    Random chance{5};
    for (int minute = 0; minute < 60; ++minute) {
        for (double spent = 0; spent < 60;) {
            const Vec3 where = waypoints[chance.Index(waypoints.size())]->Position();
            const Location location = world.Resolve<ILocationsManager>().GetLocationFromPosition(where);
            world.Resolve<INoiseManager>().OnNoise.Raise(where, location,
                                                         static_cast<NoiseIntensity>(chance.Range(1, 5)));
            const float wait = chance.Range(1.0f, 25.0f);
            ASSERT_EQ(watch.RunWatching(wait), "") << "in minute " << minute;
            spent += wait;
        }
        if (minute % 20 == 19) {
            starter.StopEnemies();
            world.Resolve<IGameProgressService>().OnNewLifeStarts.Raise();
            world.Finish(starter.StartEnemies({}));
        }
    }
    for (const auto& [enemy, distance] : watch.Roamed()) EXPECT_GT(distance, 3) << enemy->Name() << " never went far";
}

}  // namespace
}  // namespace vorn
