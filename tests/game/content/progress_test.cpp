#include "game/core/interfaces/progress.h"

#include "game/player/interfaces/player.h"
#include "game/support/game_world.h"

// The level uses the service with one mission: of the two, only it tells the ambient music that a day has begun.

namespace vorn {
namespace {

/// Nobody is chasing anybody here.
class NoChase final : public Component, public IPlayerChaseDetector {
    void Initialize(const std::vector<Ref<SceneObject>>&, CancellationToken) override {}
    void StopChase() override {}
};

/// Counts the days whose ambient music began, under the shipped services with `overrides` laid over them.
int DaysWithMusic(const std::string& overrides) {
    GameWorld world{overrides};
    world.GetContainer().BindInstance<IPlayerChaseDetector>(world.Spawn("- name: Chase").Add<NoChase>());
    world.InstallServices();
    world.Spawn("- {template: kit/ambient_music}");
    auto& progress = world.Resolve<IGameProgressService>();
    progress.InitializeGame({});
    progress.OnStartNewDay();
    world.Run(1.5);
    return world.Logged("AmbientMusic - On Start Game");
}

TEST(LevelProgress, OnlyTheServiceWithOneMissionStartsTheDaysMusic) {
    EXPECT_EQ(DaysWithMusic(""), 1);
    EXPECT_EQ(DaysWithMusic(R"(
Template:
  services/progress:
    components:
      - GameProgressServiceSeveralMissions:
          progressItems: [{chapterName: mission_relight, startLocation: 1}]
)"),
              0);
}

}  // namespace
}  // namespace vorn
