/*
 * Plays a timeline as a named cutscene and lets the caller wait for its end, cut it short or have
 * another cutscene take its place. Play starts the timeline and then waits in WaitForEnd for
 * whichever comes first, the timer or a skip. The promise in tcs links that wait with Skip and
 * also marks the cutscene as playing. PlayAlternativeCutscene is a separate step for the caller to
 * make: it asks a condition component, which may run another cutscene through the manager and
 * answers whether it did.
 */
#include "engine/render/environment.h"
#include "engine/timeline/timeline_player.h"
#include "game/enemies/ai/interfaces/death.h"
#include "game/story/cutscenes/cutscene_subtitles.h"
#include "game/story/interfaces/cutscenes.h"
#include "game/story/story_families.h"

namespace vorn {
namespace {

/// May play something else in place of the cutscene on its object.
class IAlternativeCutscene : public virtual Tracked {
public:
    /// Answers whether it did.
    virtual Task<bool> PlayAlternativeCutsceneIfConditionAchieved(bool keepActiveOnEnd, bool showGameOnEnd,
                                                                  CancellationToken token) = 0;
};

class Cutscene final : public Component, public ICutscene {
public:
    static void Describe(Schema<Cutscene>& schema) {
        schema.Required("cutsceneAnimation", &Cutscene::cutsceneAnimation)
            .Required("cutSceneName", &Cutscene::cutSceneName)
            .Field("canSkip", &Cutscene::canSkip)
            .Field("isGamePlayCutScene", &Cutscene::isGamePlayCutScene)
            .Field("restartEnemiesAfterCutscene", &Cutscene::restartEnemiesAfterCutscene)
            .Field("useGameTime", &Cutscene::useGameTime)
            .Field("skyboxMaterial", &Cutscene::skyboxMaterial)
            .Field("skyboxColor", &Cutscene::skyboxColor)
            .Field("subtitles", &Cutscene::subtitles);
    }

    const std::string& CutSceneName() const override { return cutSceneName; }
    Ref<vorn::Transform> Transform() const override { return GetTransform(); }
    Ref<ICutsceneSubtitles> Subtitles() const override { return subtitles; }
    bool IsGamePlayCutScene() const override { return isGamePlayCutScene; }
    bool RestartEnemiesAfterCutscene() const override { return restartEnemiesAfterCutscene; }
    bool CanSkip() const override { return canSkip; }
    bool UseGameTime() const override { return useGameTime; }
    AssetRef<Sky> SkyboxMaterial() const override { return skyboxMaterial; }
    Color SkyboxColor() const override { return skyboxColor; }
    float Duration() const override { return static_cast<float>(cutsceneAnimation->Duration()); }
    bool IsPlaying() const override { return tcs.has_value(); }

    Task<> Play(float fadeOutDuration, CancellationToken token) override {
        // The setting picks the clock of the timeline only; WaitForEnd counts wall time in both
        // cases.
        cutsceneAnimation->SetUnscaled(!useGameTime);
        cutsceneAnimation->Play();
        // The wait ends early by the length of the fade, so OnEndCutscene is raised while the fade
        // still has time to run. A timeline of 10 seconds with a fade of 4 waits 6 seconds; one of
        // 3 seconds would give -1 and is held at 0.
        co_await WaitForEnd(std::max(0.0f, Duration() - fadeOutDuration), token);
        OnEndCutscene.Raise();
    }

    Task<bool> PlayAlternativeCutscene(bool keepActiveOnEnd, bool showGameOnEnd, CancellationToken token) override {
        const auto alternative = Find<IAlternativeCutscene>();
        // False leaves it to the caller to play this cutscene, since nothing here calls Play.
        if (!alternative) co_return false;
        co_return co_await alternative->PlayAlternativeCutsceneIfConditionAchieved(keepActiveOnEnd, showGameOnEnd,
                                                                                   token);
    }

    void Skip() override {
        // Does nothing when no play is waiting or when an earlier skip has already completed the
        // promise. CanSkip is not consulted here, so honouring it is up to the caller.
        if (!tcs || !tcs->IsPending()) return;
        // Last of all, because whoever waits goes on inside this call and may start the next cutscene.
        const ScopeExit endWait{[skipped = *tcs] { skipped.Complete(); }};
        // The timeline and subtitles stop before endWait completes the promise. endWait holds its
        // own copy, because completing it lets WaitForEnd go on and empty tcs.
        cutsceneAnimation->Stop();
        if (subtitles) subtitles->StopSubtitles();
    }

private:
    /// On wall time, so that no pause stretches it.
    Task<> WaitForEnd(float seconds, CancellationToken token) {
        const Promise<> skipped;
        // The member and the local share one promise: Skip completes it through the member, and
        // the wait below watches it through the local.
        tcs = skipped;
        const CancellationSource timer{token};
        // Runs on every way out of this coroutine. It marks the cutscene as no longer playing and
        // cancels the timer, so that the sleep does not linger after a skip has won.
        const ScopeExit finish{[&] {
            tcs.reset();
            timer.Cancel();
        }};
        // Raised once tcs is set, so a listener already sees IsPlaying answer true.
        OnCutsceneBegin.Raise();
        co_await FirstOf({Sleep(seconds, timer.Token()), skipped.GetTask()});
    }

    Task<> Sleep(float seconds, CancellationToken token) { co_await WaitSeconds(seconds, TimeBase::Wall, token); }

    Ref<TimelinePlayer> cutsceneAnimation;
    std::string cutSceneName;
    bool canSkip = false;
    bool isGamePlayCutScene = false;
    bool restartEnemiesAfterCutscene = false;
    bool useGameTime = false;
    AssetRef<Sky> skyboxMaterial;
    Color skyboxColor = Environment::Look{}.ambientSky;
    Ref<ICutsceneSubtitles> subtitles;

    /// Completed by a skip; empty while nothing plays.
    std::optional<Promise<>> tcs;
};

/// Plays another cutscene when one of the enemies that this one shows is dead.
class AlternativeCutsceneEnemiesAliveCondition final : public Component, public IAlternativeCutscene {
public:
    static void Describe(Schema<AlternativeCutsceneEnemiesAliveCondition>& schema) {
        using Self = AlternativeCutsceneEnemiesAliveCondition;
        schema.Required("alternativeCutscene", &Self::alternativeCutscene)
            .Field("enemiesToBeAlive", &Self::enemiesToBeAlive)
            .Inject(&Self::cutsceneManager);
    }

    Task<bool> PlayAlternativeCutsceneIfConditionAchieved(bool keepActiveOnEnd, bool showGameOnEnd,
                                                          CancellationToken token) override {
        // With no enemies listed, all_of is true and the original cutscene stays. Each entry is
        // dereferenced, so the list must not hold empty references.
        if (std::ranges::all_of(enemiesToBeAlive, [](const auto& enemy) { return enemy->IsAlive(); })) co_return false;
        // Goes through the manager by name instead of calling Play on the reference, and awaits
        // it, so true is answered only after that call has finished.
        co_await cutsceneManager->PlayCutscene(alternativeCutscene->CutSceneName(), kFadeOutSeconds, keepActiveOnEnd,
                                               showGameOnEnd, token);
        co_return true;
    }

private:
    static constexpr float kFadeOutSeconds = 4;

    Ref<ICutscene> alternativeCutscene;
    std::vector<Ref<IKillable>> enemiesToBeAlive;
    Ref<ICutsceneManager> cutsceneManager;
};

}  // namespace

void RegisterCutscenes(TypeRegistry& types) { types.Add<Cutscene, AlternativeCutsceneEnemiesAliveCondition>(); }

}  // namespace vorn
