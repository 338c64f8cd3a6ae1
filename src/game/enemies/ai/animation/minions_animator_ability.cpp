/*
 * Plays out a minion's encounter with the player: the sighting, the stunning blow and the idle
 * spell after it. A sighting plays its clips, raises an alarm and sends the minion walking. A
 * catch stuns the player if he is still close, and BasicAI follows it with DisableTemp, which
 * switches the AI off and later on again. Flags held by the coroutines keep a sighting or a catch
 * from starting twice, and let a sighting give way to a catch.
 */
#include "game/enemies/ai/animation/minions_animator_ability.h"

#include "engine/physics/character_controller.h"
#include "game/core/interfaces/noise.h"
#include "game/core/interfaces/run.h"
#include "game/core/interfaces/settings.h"
#include "game/core/interfaces/time_adapter.h"
#include "game/enemies/ai/interfaces/death.h"
#include "game/player/interfaces/player.h"
#include "game/services/interfaces/audio.h"
#include "game/story/interfaces/cutscenes.h"

namespace vorn {
namespace {

constexpr int kWindUpMilliseconds = 350;
constexpr int kRecoverMilliseconds = 200;
constexpr float kStunReach = 2.8f;

}  // namespace

void MinionsAnimatorAbility::Describe(Schema<MinionsAnimatorAbility>& schema) {
    using Self = MinionsAnimatorAbility;
    schema.Base<EnemyAnimatorAbility>()
        .Field("seePlayerReactionClips", &Self::seePlayerReactionClips)
        .Field("clipConditions", &Self::clipConditions)
        .Field("runWhenSeePlayer", &Self::runWhenSeePlayer)
        .Field("reactionModifierVariableName", &Self::reactionModifierVariableName)
        .Field("seePlayerReactionModifiedClips", &Self::seePlayerReactionModifiedClips)
        .Field("disableTime", &Self::disableTime)
        .Field("hitPlayerSoundName", &Self::hitPlayerSoundName)
        .Inject(&Self::noiseManager, &Self::settings, &Self::gameRestarter, &Self::cutsceneManager)
        .Method("AnimationHitPlayerSound", &Self::AnimationHitPlayerSound)
        .Method("FallSound", &Self::FallSound);
}

// Without an IKillable the minion stays where it is. The overload that takes a pace is not
// overridden here, so SeePlayerReaction does not pass through this check.
void MinionsAnimatorAbility::StartWalking() {
    if (Find<IKillable>()) EnemyAnimatorAbility::StartWalking();
}

Task<> MinionsAnimatorAbility::CatchPlayer(Vec3, CancellationToken token) {
    if (!IsAlive() || catchingPlayer) co_return;
    const ScopedFlag catching{catchingPlayer};
    StopWalking();
    PlayCatchAnimation();
    co_await timeAdapter->Delay(kWindUpMilliseconds, token);
    // Read after the wind-up, so the blow is judged by where the player is now: at 2.5 from the
    // catch transform he is stunned, at 2.8 or more he has got away.
    const Vec3 victim = player->PlayerMovement()->CharacterController()->GetTransform().Position();
    if (BothAlive() && Distance(victim, TransformToCatchPlayer()->Position()) < kStunReach) {
        player->ItemsSelector()->Stop();
        player->Stun();
    }
}

Task<> MinionsAnimatorAbility::DisableTemp(float time, CancellationToken token) {
    {
        // Declared before the flag and so destroyed after it: listeners are told that the spell is
        // over when the flag has already been released.
        const ScopeExit announceEnd{[this] { OnTemporarilyDisabled.Raise(false); }};
        const ScopedFlag spent{disabled};
        OnTemporarilyDisabled.Raise(true);
        if (BothAlive()) {
            DisableAI();
            StopWalking();
            co_await WaitDisableTime(time, token);
        }
        // Also waited out when one of the two was dead and the long wait was skipped.
        co_await timeAdapter->Delay(kRecoverMilliseconds, token);
    }
    // The block above has to end first, because StartWalking is refused while the minion is
    // disabled. If either side is dead by now, the AI is left switched off.
    if (!BothAlive() || disabled) co_return;
    animator->CrossFade("Walk", kFade);
    StartWalking();
    EnableAI();
}

Task<> MinionsAnimatorAbility::WaitDisableTime(double time, CancellationToken token) {
    // Linked to the caller's token, so that the end of the game, a cutscene, the player's death
    // and an outside cancellation all end the wait through one source.
    const CancellationSource earlyEnd{token};
    const auto endEarly = [earlyEnd] { earlyEnd.Cancel(); };
    const std::array connections{
        gameRestarter->OnEndGame.Connect(this, endEarly),
        cutsceneManager->OnCutsceneBegin.Connect(this, endEarly),
        player->OnKilledByEnemy.Connect(this, endEarly),
        player->OnDeadByAccident.Connect(this, endEarly),
    };
    const double due = GetClock().Now() + time;
    // An early end merely makes the condition true, so the wait finishes normally and DisableTemp
    // goes on to its recovery. With the clock at 100 and a time of 30, it otherwise ends once the
    // clock has passed 130.
    co_await WaitUntil([&] { return GetClock().Now() > due || earlyEnd.IsCancelled() || !IsAlive(); });
}

Task<> MinionsAnimatorAbility::SeePlayerReaction(CancellationToken token) {
    if (seePlayerReactionPlaying || catchingPlayer) co_return;
    const ScopedFlag reacting{seePlayerReactionPlaying};
    // Taken before the reaction plays its own clips, so that the custom clip it broke into can be
    // played again afterwards.
    const ClipRef interruptedClip = currentClip;
    co_await PlayReactionClips(token);
    if (settings->DifficultyMode() != DifficultyMode::Ghost) {
        noiseManager->AddNoise(GetTransform().Position(), NoiseIntensity::Alarm);
    }
    if (interruptedClip && IsAlive()) co_await PlayClip(interruptedClip, token);

    // A catch that began during the clips now decides what the minion does, so neither the walk
    // nor the end of the reaction is announced.
    if (catchingPlayer) co_return;
    if (BothAlive()) {
        if (animator->GetBool("attacking")) co_return;
        StartWalking(runWhenSeePlayer);
    }
    seeplayerReactionEnds.Raise();
}

Task<> MinionsAnimatorAbility::PlayReactionClips(CancellationToken token) {
    // The ordinary list decides whether there is a reaction at all: if it is empty, the modified
    // clips are not played either.
    if (seePlayerReactionClips.empty()) co_return;
    const bool modified = !reactionModifierVariableName.empty() && animator->GetBool(reactionModifierVariableName);
    const std::vector<ClipRef>& clips = modified ? seePlayerReactionModifiedClips : seePlayerReactionClips;
    for (std::size_t index = 0; index < clips.size() && BothAlive(); ++index) {
        StopWalker();
        // Conditions are matched by index to whichever list was chosen. With three conditions, a
        // modified list of two clips plays both unconditionally.
        const bool conditional = clipConditions.size() == clips.size() && !clipConditions[index].empty();
        if (!conditional || animator->GetBool(clipConditions[index])) co_await PlayClip(clips[index], token);
    }
}

void MinionsAnimatorAbility::AnimationHitPlayerSound() {
    audioProvider->Play3DSoundAtPosition(hitPlayerSoundName, GetTransform().Position());
}

void MinionsAnimatorAbility::FallSound() {
    // Has to come before the new sound, which would otherwise be silenced with the rest.
    audioProvider->StopAll3DSoundOfTransform(GetTransform());
    audioProvider->Play3DSoundAtTransform("ChickenFall", GetTransform());
}

}  // namespace vorn
