/*
 * Takes an enemy out of action, by a death that may be temporary or by a cure that replaces it. A
 * death is announced through events, and a timed one then counts down and revives the enemy. A
 * cure marks the enemy as not alive, stops it and swaps it for another object. The two meet when a
 * countdown ends: an enemy cured in the meantime is not resurrected.
 */
#include "engine/scene/component.h"
#include "engine/tween/tweens.h"
#include "game/core/interfaces/run.h"
#include "game/core/interfaces/scenes.h"
#include "game/enemies/ai/enemy_ai_families.h"
#include "game/enemies/ai/enemy_status.h"
#include "game/enemies/ai/interfaces/death.h"
#include "game/enemies/ai/interfaces/enemy.h"
#include "game/enemies/ai/interfaces/walking.h"
#include "game/player/interfaces/player.h"
#include "game/services/interfaces/audio.h"
#include "game/story/interfaces/cutscenes.h"

namespace vorn {
namespace {

class KillableEnemy final : public Component, public IKillable {
public:
    static void Describe(Schema<KillableEnemy>& schema) {
        schema.Inject(&KillableEnemy::player, &KillableEnemy::gameRestarter, &KillableEnemy::cutsceneManager)
            .Method("CancelDie", &KillableEnemy::CancelDie);
    }

    bool IsAlive() const override { return alive; }
    // Changes the flag alone and raises no event, unlike Die. The cure relies on this to put an
    // enemy down without announcing a kill.
    void SetIsAlive(bool value) override { alive = value; }
    void Init(CancellationToken) override { alive = true; }
    void CancelDie() override { OnCancelDie.Raise(); }

    void Die(bool activeRagdoll) override {
        // Cleared before the events, so their handlers already find the enemy dead.
        alive = false;
        OnBeKilled.Raise();
        if (activeRagdoll) OnActiveRagdoll.Raise();
    }

    Task<> Die(bool activeRagdoll, float diedTime) override {
        alive = false;
        OnBeKilled.Raise();
        OnBeTemporarilyKilled.Raise(diedTime);
        if (activeRagdoll) OnActiveRagdoll.Raise();

        co_await CountDown(diedTime);
        // Something else may have set the enemy alive during the wait, through Init or SetIsAlive,
        // and then there is nobody left to revive. A cured enemy stays down.
        if (alive || StatusOf(GetObject()).IsCured()) co_return;
        OnBeResurrected.Raise();
        alive = true;
    }

private:
    // Returns when the time is up or an event cuts it short; Die goes on to the revival in both
    // cases. A cutscene that begins meanwhile adds its length: 10 seconds with a cutscene of 4
    // become 14. The handlers refer to locals of this coroutine, so the connections are locals too
    // and end with it.
    Task<> CountDown(double remaining) {
        bool endedEarly = false;
        const auto endEarly = [&endedEarly] { endedEarly = true; };
        const auto prolong = [this, &remaining] {
            const auto cutscene = cutsceneManager->FindCutscene(cutsceneManager->LastCutscenePlayedName());
            if (cutscene) remaining += cutscene->Duration();
        };
        const std::array connections{
            gameRestarter->OnEndGame.Connect(this, endEarly),        player->OnKilledByEnemy.Connect(this, endEarly),
            player->OnDeadByAccident.Connect(this, endEarly),        OnCancelDie.Connect(this, endEarly),
            cutsceneManager->OnCutsceneBegin.Connect(this, prolong),
        };
        // The test comes before the wait, so a time of 0 still lasts one frame, while a negative
        // one returns at once.
        while (remaining >= 0 && !endedEarly) {
            co_await NextFrame();
            remaining -= GetClock().Step();
        }
    }

    Ref<IPlayer> player;
    Ref<IGameRestarter> gameRestarter;
    Ref<ICutsceneManager> cutsceneManager;
    Event<> OnCancelDie;
    bool alive = true;
};

/// A cure squashes the enemy, and something harmless pops up in its place.
class EnemyCurableReplace final : public Component, public IEnemyCurable {
public:
    static void Describe(Schema<EnemyCurableReplace>& schema) {
        schema.Required("templateToReplace", &EnemyCurableReplace::templateToReplace)
            .Field("cureAudioName", &EnemyCurableReplace::cureAudioName)
            .Inject(&EnemyCurableReplace::factory, &EnemyCurableReplace::audioProvider, &EnemyCurableReplace::tweens);
    }

    bool IsCured() const override { return !canCure; }

    void Cure() override {
        // The exchange lets the replacement run just once, however often Cure is called. IsCured
        // is true from that moment, before the squash has played.
        if (std::exchange(canCure, false)) Replace();
    }

private:
    static constexpr float kSwollenScale = 1.2f;
    static constexpr float kSquashedScale = 0.5f;
    // Applies to each of the two steps, so the swelling and the squashing take 0.2 seconds
    // together.
    static constexpr float kSquashSeconds = 0.1f;
    static constexpr Punch kPop{.strength = Vec3{0.3f}};
    static constexpr float kPopSeconds = 0.2f;

    Task<> Replace() {
        Transform& body = GetTransform();
        // The enemy is put out of action before the first wait, so that it does not walk or act
        // while it is being squashed.
        if (const auto killable = Find<IKillable>()) killable->SetIsAlive(false);
        if (const auto walker = Find<IEnemyWalker>()) walker->StopAbility();
        GetObject().Require<IAI>().StopAI();
        audioProvider->Play3DSoundAtPosition(cureAudioName, body.Position());

        TweenSequence squash = tweens->Sequence();
        squash.Append(tweens->ScaleTo(body, Vec3{kSwollenScale}, kSquashSeconds))
            .Append(tweens->ScaleTo(body, Vec3{kSquashedScale}, kSquashSeconds));
        co_await DOAsync(squash);

        const Ref<SceneObject> replacement = factory->InstantiateTemplate(templateToReplace);
        // Needs the old body's transform, so it comes before the enemy is deactivated. The
        // template must have a walker.
        replacement->Require<IEnemyWalker>().MoveToTransformInstant(body);
        GetObject().SetActive(false);
        // Runs on the replacement, since the old body is inactive by now.
        co_await DOAsync(tweens->PunchScale(replacement->GetTransform(), kPop, kPopSeconds));
    }

    TemplateRef templateToReplace;
    std::string cureAudioName;
    Ref<IVantorelFactory> factory;
    Ref<IAudioProvider> audioProvider;
    Ref<Tweens> tweens;
    bool canCure = true;
};

}  // namespace

void RegisterDeaths(TypeRegistry& types) { types.Add<KillableEnemy, EnemyCurableReplace>(); }

}  // namespace vorn
