#include "engine/audio/audio.h"
#include "engine/scene/component.h"
#include "game/core/interfaces/progress.h"
#include "game/core/interfaces/run.h"
#include "game/core/interfaces/time_adapter.h"
#include "game/enemies/ai/interfaces/enemy.h"
#include "game/player/interfaces/player.h"
#include "game/services/interfaces/audio.h"
#include "game/services/service_families.h"

namespace vorn {
namespace {

class PlaylistMusicController final : public Component, public virtual IMusicController {
public:
    static void Describe(Schema<PlaylistMusicController>& schema) { schema.Inject(&PlaylistMusicController::audio); }

    void StartPlaylist(const std::string& musicName) override {
        audio->Music().Start(musicName);
        OnPlayMusic.Raise();
    }

    void ChangeMusic(const std::string& musicName) override {
        if (audio->Music().Current() != musicName) audio->Music().Start(musicName);
        FadeCurrentMusic(1, kFadeInSeconds);
    }

    void FadeCurrentMusic(float vol, float fadeTime) override { audio->Music().FadeTo(vol, fadeTime); }

    void StopMusic() override {
        audio->Music().Stop();
        OnStopMusic.Raise();
    }

private:
    static constexpr float kFadeInSeconds = 2;

    Ref<Audio> audio;
};

/// The music of a run: long silences and short tracks in turn, and the chase music while the player is chased.
class AmbientMusicBehaviour final : public Component {
public:
    static void Describe(Schema<AmbientMusicBehaviour>& schema) {
        schema.Field("ambientMusicNames", &AmbientMusicBehaviour::ambientMusicNames)
            .Required("chaseMusicName", &AmbientMusicBehaviour::chaseMusicName)
            .Field("musicRateMin", &AmbientMusicBehaviour::musicRateMin)
            .Field("musicRateMax", &AmbientMusicBehaviour::musicRateMax)
            .Field("minMusicDuration", &AmbientMusicBehaviour::minMusicDuration)
            .Field("maxMusicDuration", &AmbientMusicBehaviour::maxMusicDuration)
            .Inject(&AmbientMusicBehaviour::timeAdapter, &AmbientMusicBehaviour::gameRestarter,
                    &AmbientMusicBehaviour::chaseDetector, &AmbientMusicBehaviour::musicController,
                    &AmbientMusicBehaviour::gameProgressService);
    }

private:
    static constexpr float kTrackFadeSeconds = 1;
    static constexpr float kChaseFadeSeconds = 2;

    void OnLoaded(Reader& reader, const Node& fields) override {
        if (minMusicDuration < 1) reader.Fault(fields, "expected a minMusicDuration of at least 1");
    }

    void OnCreated() override {
        handlers.push_back(gameRestarter->OnEndGame.Connect(this, &AmbientMusicBehaviour::OnEndGame));
        handlers.push_back(chaseDetector->OnStartChase.Connect(this, &AmbientMusicBehaviour::OnStartChase));
        handlers.push_back(chaseDetector->OnEndChase.Connect(this, &AmbientMusicBehaviour::OnEndChase));
        handlers.push_back(gameProgressService->OnNewLifeStarts.Connect(this, &AmbientMusicBehaviour::OnStartGame));
        if (const Ref<IEnemiesStarter> enemies = GetScene().Find<IEnemiesStarter>()) {
            handlers.push_back(enemies->OnPlayerIsDead.Connect(this, &AmbientMusicBehaviour::OnStop));
        }
        musicController->OnPlayMusic.Add(this, &AmbientMusicBehaviour::CancelPendingStop);
    }

    void OnStartGame() {
        Log().Info("AmbientMusic - On Start Game");
        GameMusic();
    }

    void OnStop() {
        Log().Info("AmbientMusic - On Stop Game");
        tcs.Cancel();
    }

    void OnEndGame() {
        handlers.clear();
        OnStop();
    }

    void OnStartChase() {
        tcs.Cancel();
        Play(chaseMusicName);
    }

    void OnEndChase() {
        FadeOutAndStop(kChaseFadeSeconds);
        GameMusic();
    }

    /// Supersedes the loop that is running.
    Task<> GameMusic() {
        const CancellationToken token = tcs.Restart();
        if (ambientMusicNames.empty()) {
            Log().Warning("{} has no ambient music", DebugName());
            co_return;
        }
        while (true) {
            co_await timeAdapter->Delay(Seconds{GetRandom().Range(musicRateMin, musicRateMax)}, token);
            Play(ambientMusicNames[GetRandom().Index(ambientMusicNames.size())]);
            co_await timeAdapter->Delay(Seconds{GetRandom().Range(minMusicDuration, maxMusicDuration)}, token);
            FadeOutAndStop(kTrackFadeSeconds);
        }
    }

    void Play(const std::string& musicName) {
        CancelPendingStop();
        musicController->ChangeMusic(musicName);
    }

    /// Music that was only faded would come back with the volume, after a pause or a cutscene. Fades run on in a pause,
    /// and so does this wait.
    Task<> FadeOutAndStop(float seconds) {
        const CancellationToken token = pendingStop.Restart();
        musicController->FadeCurrentMusic(0, seconds);
        co_await WaitSeconds(seconds, TimeBase::Unscaled, token);
        musicController->StopMusic();
    }

    void CancelPendingStop() { pendingStop.Cancel(); }

    std::vector<std::string> ambientMusicNames;
    std::string chaseMusicName;
    /// In seconds; the upper bounds are never drawn.
    int musicRateMin = 40;
    int musicRateMax = 80;
    int minMusicDuration = 20;
    int maxMusicDuration = 30;

    Ref<ITimeAdapter> timeAdapter;
    Ref<IGameRestarter> gameRestarter;
    Ref<IPlayerChaseDetector> chaseDetector;
    Ref<IMusicController> musicController;
    Ref<IGameProgressService> gameProgressService;

    std::vector<Connection> handlers;
    /// The ambient loop's interruption signal: its token is live while the loop is playing. Each start of the loop
    /// supersedes the one before, and a stop or a chase cancels it.
    CancellationSource tcs;
    /// The wait between a fade-out and the stop of that music.
    CancellationSource pendingStop;
};

}  // namespace

void RegisterMusic(TypeRegistry& types) { types.Add<PlaylistMusicController, AmbientMusicBehaviour>(); }

}  // namespace vorn
