/*
 * Keeps the enemy in place for a timed spell with its own clips and voice. BeginBehaviour starts
 * them and waits on a promise that either the countdown or a cancellation completes. The flag
 * inDrugs then tells the two apart: SetBehaviourFinished clears it before cancelling, so a spell
 * that is broken off raises no OnEndBehaviour.
 */
#include "engine/animation/animator.h"
#include "game/core/interfaces/run.h"
#include "game/core/interfaces/time_adapter.h"
#include "game/enemies/behaviours/behaviour_families.h"
#include "game/enemies/behaviours/enemy_behaviour.h"
#include "game/player/interfaces/player.h"
#include "game/services/interfaces/audio.h"

namespace vorn {
namespace {

/// Reels on the spot with closed eyes for a while. The controller has no slot for it.
class EnemyInDrugsBehaviour final : public EnemyBehaviour, public IEnemyInDrugsBehaviour {
public:
    EnemyInDrugsBehaviour() : EnemyBehaviour(State::InDrugs) {}

    static void Describe(Schema<EnemyInDrugsBehaviour>& schema) {
        using Self = EnemyInDrugsBehaviour;
        schema.Field("secondsInDrugs", &Self::secondsInDrugs)
            .Field("inDrugsVoice", &Self::inDrugsVoice)
            .Field("inDrugsClips", &Self::inDrugsClips)
            .Inject(&Self::player, &Self::timeAdapter, &Self::gameRestarter, &Self::audioService);
    }

    Task<> BeginBehaviour(Ref<IEnemyAnimator> animator, CancellationToken token) override {
        // Ends a spell that may still be running. It must come before the flag is set, so that the
        // old wait, when released, finds it false and does not report an end.
        SetBehaviourFinished();
        inDrugs = true;
        EnemyBehaviour::BeginBehaviour(animator, token);
        animator->StopWalking();
        animator->PlayCustomAnimation(inDrugsClips, true, secondsInDrugs);
        OnCloseEyes.Raise();
        audioService->Play3DSoundAtTransform(inDrugsVoice, GetTransform());
        co_await WaitForEndOfSpell(token);
        // Reached on either outcome, because a cancelled spell completes the wait too.
        audioService->Stop3DSoundOfTransform(inDrugsVoice, GetTransform());
        if (inDrugs) OnEndBehaviour.Raise();
    }

    void SetBehaviourFinished() override {
        inDrugs = false;
        spell.Cancel();
    }

private:
    Task<> WaitForEndOfSpell(CancellationToken token) {
        const auto stop = [this] { SetBehaviourFinished(); };
        // Held in a local, so the three events can end the spell for as long as this wait lasts.
        const std::array connections{
            gameRestarter->OnEndGame.Connect(this, stop),
            player->OnCatched.Connect(this, stop),
            player->OnDeadByAccident.Connect(this, stop),
        };
        // Copies share one state, so the lambda and CountDown complete the very promise awaited
        // below.
        const Promise<> over;
        const CancellationToken running = spell.Restart(token);
        // A cancelled delay does not get as far as completing the promise in CountDown; without
        // this the wait would not end.
        const Connection cutShort = running.OnCancel([over] { over.Complete(); });
        CountDown(over, running);
        co_await over.GetTask();
    }

    Task<> CountDown(Promise<> over, CancellationToken token) {
        co_await timeAdapter->Delay(Seconds{secondsInDrugs}, token);
        over.Complete();
    }

    float secondsInDrugs = 6;
    std::string inDrugsVoice;
    std::vector<ClipRef> inDrugsClips;
    Ref<IPlayer> player;
    Ref<ITimeAdapter> timeAdapter;
    Ref<IGameRestarter> gameRestarter;
    Ref<IAudioProvider> audioService;
    CancellationSource spell;
    bool inDrugs = false;
};

}  // namespace

void RegisterInDrugsBehaviour(TypeRegistry& types) { types.Add<EnemyInDrugsBehaviour>(); }

}  // namespace vorn
