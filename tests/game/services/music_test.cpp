/*
 * Checks the background music of a run over minutes of simulated time: silences and ambient tracks
 * alternate until a chase, a death or the end of the run steps in. The tests raise the signals of
 * a run on a stub that stands for three services, then watch the music player to see what is on
 * and for how long. The stub must be bound before the services are installed and the music
 * behaviour is spawned.
 */
#include "engine/audio/audio.h"
#include "game/core/interfaces/progress.h"
#include "game/core/interfaces/run.h"
#include "game/enemies/ai/interfaces/enemy.h"
#include "game/player/interfaces/player.h"
#include "game/services/interfaces/audio.h"
#include "game/support/game_world.h"

namespace vorn {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

/// The events of a run, for the test to raise.
class RunEvents final : public Component,
                        public IPlayerChaseDetector,
                        public IGameProgressService,
                        public IEnemiesStarter {
    // The overrides do nothing or return empty values. The tests use this class for the signals it
    // inherits.
    void Initialize(const std::vector<Ref<SceneObject>>&, CancellationToken) override {}
    void StopChase() override {}
    const IGameProgressItem* CurrentGame() const override { return nullptr; }
    void InitializeGame(CancellationToken) override {}
    Task<> OnStartLocation(Location, CancellationToken) override { return {}; }
    void OnStartNewDay() override {}
    const std::vector<Ref<SceneObject>>& EnemiesPlayChaseMusic() const override { return enemies; }
    Task<> StartEnemies(CancellationToken) override { return {}; }
    void StopEnemies() override {}
    void HideEnemiesOnCutscene() override {}
    Task<> ShowEnemiesAfterCutscene(bool) override { return {}; }
    void DisableAttack() override {}

    std::vector<Ref<SceneObject>> enemies;
};

class AmbientMusic : public testing::Test {
protected:
    AmbientMusic() {
        world.GetContainer().BindInstance<IPlayerChaseDetector>(run);
        world.GetContainer().BindInstance<IGameProgressService>(run);
        world.InstallServices();
        // At four frames a second, 100 simulated seconds take about 400 frames, and times are
        // measured in steps of a quarter second.
        world.SetFrameRate(4);
    }

    // The fields are a YAML map spliced in behind the component's name, and an empty map keeps its
    // defaults. Spawning comes before the signal so that the behaviour is there to hear it.
    void StartDay(const std::string& fields = "{}") {
        world.Spawn("- {template: kit/ambient_music, components: [AmbientMusicBehaviour: " + fields + "]}");
        run.OnNewLifeStarts.Raise();
    }

    /// The seconds until the music is on, or off; more than `kPatience` when that does not happen.
    double SecondsUntil(bool playing) {
        const double start = world.GetClock().Now();
        // The limit lies one second beyond kPatience, so a wait that runs out returns about 101
        // and passes a check for more than 100. If the state is already as asked, the result is
        // close to 0.
        std::ignore = world.RunUntil([&] { return music.Current().empty() != playing; }, kPatience + 1);
        return world.GetClock().Now() - start;
    }

    static constexpr double kPatience = 100;
    // Declared first, because run and music are initialised from it in order of declaration,
    // before the constructor's body runs.
    GameWorld world;
    RunEvents& run = world.Spawn("- name: Run").Add<RunEvents>();
    MusicPlayer& music = world.Get<Audio>().Music();
};

TEST_F(AmbientMusic, SilencesAndTracksTakeTurnsHoweverOftenTheLoopIsStarted) {
    StartDay();
    // These ten signals could each start the loop anew. Loops running side by side would cut the
    // silences short or overlap the tracks, and the intervals below would fall out of range.
    for (int day = 0; day < 5; ++day) {
        run.OnEndChase.Raise();
        run.OnNewLifeStarts.Raise();
    }
    // A track's last second of fading comes off the next silence.
    for (int turn = 0; turn < 6; ++turn) {
        EXPECT_THAT(SecondsUntil(true), AllOf(Ge(39), Le(79)));
        EXPECT_THAT(SecondsUntil(false), AllOf(Ge(21), Le(30)));
    }
}

TEST_F(AmbientMusic, AChaseTakesOverAndDoesNotComeBackWithTheVolume) {
    StartDay();
    SecondsUntil(true);
    run.OnStartChase.Raise();
    // Much longer than any ambient track, so the chase is seen not to hand back to the loop by
    // itself.
    world.Run(kPatience);
    EXPECT_EQ(music.Current(), "Chase");
    EXPECT_EQ(music.FadeVolume(), 1);

    run.OnEndChase.Raise();
    // Half the volume is gone after one second, so the fade takes about two. A new chase within it
    // must cancel it: three seconds later the old fade would have ended the music.
    world.Run(1);
    EXPECT_FLOAT_EQ(music.FadeVolume(), 0.5f);
    run.OnStartChase.Raise();
    world.Run(3);
    EXPECT_EQ(music.Current(), "Chase");

    run.OnEndChase.Raise();
    auto& pause = world.Resolve<IPauseController>();
    // The pause falls into the fade. Unpausing must not bring back the volume of a chase that is
    // over.
    pause.PauseGame(false, {});
    world.Run(3);
    pause.UnpauseGame(true);
    world.Run(3);
    EXPECT_EQ(music.Loudness(), 0);
}

TEST_F(AmbientMusic, ADeathStopsTheLoopAndTheEndOfTheRunLeavesTheMenusMusicAlone) {
    StartDay();
    run.OnPlayerIsDead.Raise();
    // The wait exceeds the longest silence of 79 seconds, so a loop still running would have been
    // heard.
    EXPECT_GT(SecondsUntil(true), kPatience);

    // The end of a chase can start the loop again, so EndGame has to stop it once more, and the
    // later chase must not replace the menu's playlist either.
    run.OnEndChase.Raise();
    world.Resolve<IGameRestarter>().EndGame();
    world.Resolve<IMusicController>().StartPlaylist("Menu");
    run.OnStartChase.Raise();
    world.Run(kPatience);
    EXPECT_EQ(music.Current(), "Menu");
}

TEST_F(AmbientMusic, WithoutTracksThereIsStillTheChase) {
    StartDay("{ambientMusicNames: []}");
    EXPECT_GT(SecondsUntil(true), kPatience);
    EXPECT_EQ(world.Logged("has no ambient music"), 1);
    run.OnStartChase.Raise();
    // The chase is on as soon as the signal is raised, with no frame in between.
    EXPECT_EQ(music.Current(), "Chase");
}

}  // namespace
}  // namespace vorn
