/*
 * Drives an enemy's animator and keeps walker, nav agent and player in step with it. Each frame
 * the walker's speed feeds the walk animation, and orders to walk, sleep, catch or kill switch the
 * walker along with the clip. The shot and hit methods are coroutines: `Die` lays the enemy down
 * and waits, then `BackFromDeath` sets it walking again. Meanwhile `down` and `disabled` keep
 * `MayWalk` false. `StandUp` ends those waits early through `timedDeaths`. `Init` has to supply
 * the walker before the enemy can walk.
 */
#include "game/enemies/ai/animation/enemy_animator_ability.h"

#include "engine/navigation/nav_agent.h"
#include "game/core/interfaces/time_adapter.h"
#include "game/enemies/ai/enemy_status.h"
#include "game/enemies/ai/interfaces/death.h"
#include "game/enemies/ai/interfaces/walking.h"
#include "game/player/input/interfaces/input_manager.h"
#include "game/player/input/interfaces/input_views.h"
#include "game/player/interfaces/player.h"
#include "game/services/interfaces/audio.h"

namespace vorn {
namespace {

constexpr float kAttackFade = 0.1f;
constexpr float kRestFade = 0.3f;
/// Below this, the walk of an enemy that has stopped snaps to a stand.
constexpr float kLeastWalkSpeed = 0.1f;
constexpr int kReactionMilliseconds = 1000;
constexpr int kCatchMilliseconds = 500;
// Added to the length of the animator's state before `KillPlayer` ends.
constexpr int kAfterKillMilliseconds = 2000;
constexpr float kPoseSecondsBeforeRagdoll = 5;
constexpr float kComeToSeconds = 0.5f;
constexpr float kEndDizzySeconds = 2;

}  // namespace

void EnemyAnimatorAbility::Describe(Schema<EnemyAnimatorAbility>& schema) {
    using Self = EnemyAnimatorAbility;
    schema.Required("animator", &Self::animator)
        .Field("killPosition", &Self::killPosition)
        .Field("followKillPositionOffset", &Self::followKillPositionOffset)
        .Field("hitSoundName", &Self::hitSoundName)
        .Field("enemyCapsuleCollider", &Self::enemyCapsuleCollider)
        .Field("getUpClip", &Self::getUpClip)
        .Field("getPoisonedClip", &Self::getPoisonedClip)
        .Field("explodeClip", &Self::explodeClip)
        .Field("idleStates", &Self::idleStates)
        .Field("dampTimeForAnimator", &Self::dampTimeForAnimator)
        .Field("dampDeltaTimeForAnimator", &Self::dampDeltaTimeForAnimator)
        .Field("dieSoundName", &Self::dieSoundName)
        .Inject(&Self::player, &Self::audioProvider, &Self::timeAdapter, &Self::gameInputControllerManager)
        .Method("DisableAI", &Self::DisableAI)
        .Method("EnableAI", &Self::EnableAI)
        .Method("HitPlayerSound", &Self::HitPlayerSound)
        .Method("PlaySound", &Self::PlaySound)
        .Method("AnimationOnHitPlayer", &Self::AnimationOnHitPlayer)
        .Method("AnimationOnCatchPlayer", &Self::AnimationOnCatchPlayer)
        .Method("OnFinishCatch", &Self::OnFinishCatch)
        .Method("UpdateAnimatorSpeed", &Self::UpdateAnimatorSpeed);
}

void EnemyAnimatorAbility::Init(const Ref<IEnemyWalker>& walker) {
    enemyWalker = walker;
    // The plain `StartWalking` reuses this flag, so a freshly set up enemy walks until it is told
    // to run.
    running = false;
    animator->SetBool("attacking", false);
    animator->SetBool("isAlive", true);
}

void EnemyAnimatorAbility::OnFrame() {
    const float speed = enemyWalker ? enemyWalker->Speed() : 0;
    // Damping only creeps towards 0, and `Sleep` refuses while "walkSpeed" is above 0. So once the
    // walker stands still, a rest of 0.08 is set to 0, while 0.4 is still damped.
    if (speed == 0 && animator->GetFloat("walkSpeed") < kLeastWalkSpeed) {
        animator->SetFloat("walkSpeed", 0);
    } else {
        animator->SetFloat("walkSpeed", speed, dampTimeForAnimator, dampDeltaTimeForAnimator * GetClock().Step());
    }
}

bool EnemyAnimatorAbility::IsAlive() const { return IsEnemyAlive(GetObject()); }

bool EnemyAnimatorAbility::BothAlive() const { return player->Alive() && IsAlive(); }

// The gate for the walking orders: it needs a walker, and an enemy that is alive, on duty, not
// disabled and not down.
bool EnemyAnimatorAbility::MayWalk() const {
    return enemyWalker && !disabled && !down && IsAlive() && IsEnemyOnDuty(GetObject());
}

// The collider is optional, but the object must have a `NavAgent`.
void EnemyAnimatorAbility::SetBodyEnabled(bool value) {
    if (enemyCapsuleCollider) enemyCapsuleCollider->SetComponentEnabled(value);
    GetObject().Require<NavAgent>().SetComponentEnabled(value);
}

void EnemyAnimatorAbility::StopWalker() {
    if (enemyWalker) enemyWalker->StopAbility();
}

void EnemyAnimatorAbility::StopToInteract() {
    StopWalker();
    animator->SetFloat("idleState", 0);
}

void EnemyAnimatorAbility::StopWalking() {
    animator->SetBool("attacking", false);
    animator->SetInt("idleState", GetRandom().Range(0, idleStates));
    StopWalker();
}

// Unlike the plain form, it also needs a living player, remembers the pace and counts as an order.
// The count lets a custom animation notice that the enemy has been sent elsewhere.
void EnemyAnimatorAbility::StartWalking(bool run) {
    if (!MayWalk() || !player->Alive()) return;
    running = run;
    ++walkOrders;
    // The qualified name picks this class's version, even if a derived class has its own.
    EnemyAnimatorAbility::StartWalking();
}

void EnemyAnimatorAbility::StartWalking() {
    if (!MayWalk()) return;
    // The agent has to be on before the walker begins to use it.
    SetBodyEnabled(true);
    enemyWalker->BeginAbility(running);
}

void EnemyAnimatorAbility::StartClimbing(bool climbUp) {
    animator->CrossFade("Climb", kFade);
    animator->SetFloat("climbDirection", climbUp ? 1 : -1);
    animator->SetBool("climb", true);
}

void EnemyAnimatorAbility::Sleep() {
    // A moving enemy is refused, since it would otherwise play the sleep while its walk is still
    // running out.
    if (animator->GetFloat("walkSpeed") > 0) {
        Log().Info("ha intentado dormir cuando esta andando...");
        return;
    }
    SetBodyEnabled(false);
    StopWalker();
    animator->Play("Sleep");
    // Starts the count of `GetUpCage` afresh, so its next call plays "GetUp" again.
    animator->SetInt("Nervous", 0);
}

void EnemyAnimatorAbility::Rest() { animator->CrossFade("Rest", kRestFade); }

Task<> EnemyAnimatorAbility::GetUp(CancellationToken token) {
    StopWalker();
    animator->CrossFade("GetUp", kFade);
    co_await timeAdapter->Delay(Seconds{getUpClip->Length()}, token);
    // The enemy may have died or been disabled while the clip ran.
    if (!MayWalk()) co_return;
    SetBodyEnabled(true);
    auto& agent = GetObject().Require<NavAgent>();
    agent.SetDrivesPosition(true);
    // Puts the agent where the object now stands, so that it does not steer from an outdated
    // position.
    agent.Warp(GetTransform().Position());
    enemyWalker->BeginAbility();
}

// Only the first call after a sleep plays the clip. "Nervous" goes from 0 to 1 with "GetUp", then
// to 2 and on without it.
void EnemyAnimatorAbility::GetUpCage() {
    SetBodyEnabled(true);
    const int nervous = animator->GetInt("Nervous");
    if (nervous == 0) animator->CrossFade("GetUp", kFade);
    animator->SetInt("Nervous", nervous + 1);
}

Task<> EnemyAnimatorAbility::SeePlayerReaction(CancellationToken token) {
    {
        // The inner block clears the flag before the event below is raised, so listeners find the
        // reaction over. It is cleared as well if the wait throws.
        const ScopedFlag reacting{seePlayerReactionPlaying};
        StopOnSeePlayer();
        co_await timeAdapter->Delay(kReactionMilliseconds, token);
        StartWalking(true);
        if (!IsAlive()) StopWalker();
    }
    seeplayerReactionEnds.Raise();
}

// Takes control from the player. `CatchPlayer` starts the items selector again itself; moving and
// looking are not switched back on there.
void EnemyAnimatorAbility::HoldPlayer(const CancellationToken& token) {
    player->ItemsSelector()->Stop();
    gameInputControllerManager->GameInputController()->PauseGameInputView()->Hide(token);
    player->SetCanMove(false);
    player->SetCanLook(false);
}

void EnemyAnimatorAbility::FacePlayer() {
    const Vec3 camera = player->PlayerCamera()->Transform()->Position();
    // Aims at the camera's place but at the enemy's own height, so it turns without tilting.
    GetTransform().LookAt({camera.x, GetTransform().Position().y, camera.z});
}

void EnemyAnimatorAbility::PlayCatchAnimation() {
    OnTryCatchPlayer.Raise();
    animator->SetBool("attacking", true);
    // Climbing is tested before crouching, so it wins if both flags are set.
    if (animator->GetBool("climb")) {
        animator->Play("AttackClimbing");
    } else if (animator->GetBool("crouch")) {
        animator->Play("CrouchAttack");
    } else {
        animator->CrossFade("Attack", kAttackFade);
    }
}

void EnemyAnimatorAbility::PlayAttackAnimation() {
    if (animator->GetBool("climb")) {
        animator->Play("AttackClimbing");
    } else if (animator->GetBool("crouch")) {
        animator->CrossFade("CrouchAttack", kAttackFade);
    } else {
        // "DownAttack" is for a player who is not standing and has no room to stand; either one
        // being true gives "Attack".
        animator->CrossFade(player->IsStanding() || player->CanStandup() ? "Attack" : "DownAttack", kAttackFade);
    }
}

Task<> EnemyAnimatorAbility::CatchPlayer(Vec3 positionToLookAt, CancellationToken token) {
    // The animator's flag is checked too, because `GoDown` clears it before the kill itself is
    // carried out.
    if (!BothAlive() || !animator->GetBool("isAlive")) co_return;
    OnStopVoices.Raise();
    HoldPlayer(token);
    FacePlayer();
    GetObject().Require<IEnemySeeTarget>().StopAbility();
    StopWalker();
    PlayCatchAnimation();
    player->LookAt(positionToLookAt, token);
    co_await timeAdapter->Delay(kCatchMilliseconds, token);
    // The player can die during the half second, and must not get the items back then.
    if (player->Alive()) player->ItemsSelector()->Begin();
}

Task<> EnemyAnimatorAbility::KillPlayer(Vec3, CancellationToken token) {
    if (!player->Alive()) co_return;
    // An empty token, so cancelling the kill does not cancel the hiding of the pause button view.
    HoldPlayer({});
    // A climbing enemy keeps its direction, as turning it would take it out of line with what it
    // climbs.
    if (!animator->GetBool("climb")) FacePlayer();
    StopWalker();
    PlayAttackAnimation();
    player->JumpScare(killPosition->Position() + followKillPositionOffset, token);
    // The length is in seconds: a state of 1.2 becomes 1200, and the wait is 3200 milliseconds in
    // all.
    const int stateMilliseconds = static_cast<int>(animator->CurrentState().length * 1000);
    co_await timeAdapter->Delay(stateMilliseconds + kAfterKillMilliseconds, token);
    StopClimbing();
}

// The part common to all deaths. It sets `down` first, so that a walking order arriving during the
// next steps is refused by `MayWalk`. The kill itself is left to the caller.
void EnemyAnimatorAbility::GoDown() {
    down = true;
    OnStopVoices.Raise();
    DisableAI();
    StopWalking();
    animator->SetBool("isAlive", false);
}

// A death with no `BackFromDeath` after it. An empty clip is allowed and leaves out the animation.
void EnemyAnimatorAbility::DieForGood(const ClipRef& clip) {
    if (!BothAlive()) return;
    GoDown();
    if (clip) animator->CrossFade(clip->Name(), kFade);
    GetObject().Require<IKillable>().Die(false);
}

void EnemyAnimatorAbility::Explode() {
    // The walker is told before `GoDown` stops it, and only when `DieForGood` will really go
    // ahead.
    if (BothAlive() && enemyWalker) enemyWalker->OnDie();
    DieForGood(explodeClip);
}

void EnemyAnimatorAbility::GetPoisoned() { DieForGood(getPoisonedClip); }

void EnemyAnimatorAbility::OnDie() {
    animator->SetComponentEnabled(false);
    PlaySound(dieSoundName);
}

void EnemyAnimatorAbility::OnResurrect() {
    animator->SetComponentEnabled(true);
    if (enemyCapsuleCollider) enemyCapsuleCollider->SetComponentEnabled(true);
}

// Ends a timed death at once. The cancelling comes first, so that a waiting death cannot go on and
// change the animator afterwards.
void EnemyAnimatorAbility::StandUp() {
    timedDeaths.Restart();
    // A cancelled coroutine never reaches its own `SetPose` with false, so the poses still set are
    // cleared from this list.
    for (const std::string& parameter : std::exchange(poseParameters, {})) animator->SetBool(parameter, false);
    // An enemy that was not down keeps its current animation.
    if (!std::exchange(down, false)) return;
    animator->SetComponentEnabled(true);
    animator->Play("Walk");
}

void EnemyAnimatorAbility::SetPose(const std::string& animatorParameter, bool value) {
    animator->SetBool(animatorParameter, value);
    // Removing the name first keeps at most one entry for each, even when a pose is set twice.
    std::erase(poseParameters, animatorParameter);
    if (value) poseParameters.push_back(animatorParameter);
}

// The delay before the ragdoll counts only if there is one. Without it the animator stays on and
// goes on showing the death.
Task<> EnemyAnimatorAbility::Die(float secondsToWaitBeforeRagdoll, bool ragdoll, float diedTime) {
    const CancellationToken token = timedDeaths.Token();
    GoDown();
    if (ragdoll) {
        co_await timeAdapter->Delay(Seconds{secondsToWaitBeforeRagdoll}, token);
        animator->SetComponentEnabled(false);
    }
    co_await GetObject().Require<IKillable>().Die(ragdoll, diedTime);
    // The kill above does not receive the token, so a cancellation during it has to be looked for
    // here.
    token.ThrowIfCancelled();
    // Throwing also ends the calling shot or hit method, so no recovery is played on a cured
    // enemy.
    if (IsEnemyCured(GetObject())) throw Cancelled{};
}

Task<> EnemyAnimatorAbility::BackFromDeath(float secondsToWait) {
    co_await timeAdapter->Delay(Seconds{secondsToWait}, timedDeaths.Token());
    if (!BothAlive()) co_return;
    // Cleared before the check of `disabled`, so a disabled enemy is no longer held back by `down`
    // once it is enabled. `StartWalking` below needs it cleared as well.
    down = false;
    if (disabled) co_return;
    animator->SetComponentEnabled(true);
    animator->CrossFade("Walk", kFade);
    EnableAI();
    StartWalking();
}

Task<> EnemyAnimatorAbility::GetDeadlyShot(ClipRef clipDead, ClipRef clipRecover, bool ragdoll, float diedTime) {
    return GetDeadlyShot(clipDead->Name(), std::move(clipRecover), ragdoll, diedTime);
}

// Takes name and clip by value, because the coroutine outlives the call. The recovery clip must be
// set, and its length is the wait before walking.
Task<> EnemyAnimatorAbility::GetDeadlyShot(std::string deadAnimatorStateName, ClipRef clipRecover, bool ragdoll,
                                           float diedTime) {
    if (!BothAlive()) co_return;
    animator->Play(deadAnimatorStateName);
    co_await Die(0, ragdoll, diedTime);
    if (!player->Alive()) co_return;
    animator->Play(clipRecover->Name());
    co_await BackFromDeath(clipRecover->Length());
}

Task<> EnemyAnimatorAbility::GetDeadlyShot(bool ragdoll, float diedTime) {
    if (!BothAlive()) co_return;
    co_await Die(0, ragdoll, diedTime);
    if (player->Alive()) co_await BackFromDeath(kComeToSeconds);
}

Task<> EnemyAnimatorAbility::GetDeadlyShot(std::string animatorParameter, bool ragdoll, float diedTime) {
    if (!BothAlive()) co_return;
    SetPose(animatorParameter, true);
    // With a ragdoll, the pose is held for 5 seconds before physics takes over.
    co_await Die(kPoseSecondsBeforeRagdoll, ragdoll, diedTime);
    if (player->Alive()) co_await timeAdapter->Delay(Seconds{kComeToSeconds}, timedDeaths.Token());
    // Cleared even if the player has died; `BackFromDeath` then stops at its own check.
    SetPose(animatorParameter, false);
    co_await BackFromDeath(0);
}

Task<> EnemyAnimatorAbility::GetHit(std::string animatorParameter, bool ragdoll, float diedTime) {
    if (!BothAlive()) co_return;
    SetPose(animatorParameter, true);
    co_await Die(0, ragdoll, diedTime);
    SetPose(animatorParameter, false);
    if (!player->Alive()) co_return;
    // Plays for 2 seconds before the enemy walks again.
    animator->CrossFade("EndDizzy", kFade);
    co_await BackFromDeath(kEndDizzySeconds);
}

// Not a coroutine: the clip starts at the call, and only the waiting is left to the returned task.
Task<> EnemyAnimatorAbility::PlayClip(ClipRef clip, CancellationToken token) {
    animator->CrossFade(clip->Name(), kFade);
    return timeAdapter->Delay(Seconds{clip->Length()}, std::move(token));
}

Task<> EnemyAnimatorAbility::GetBodyShot(float) { co_return; }

Task<bool> EnemyAnimatorAbility::PlayCustomAnimation(std::vector<ClipRef> clips, bool walk) {
    // A time of 0 means that each clip runs for its own length.
    return PlayCustomAnimation(std::move(clips), walk, 0);
}

Task<bool> EnemyAnimatorAbility::PlayCustomAnimation(std::vector<ClipRef> clips, bool walk, float time) {
    return StopAtTransformAndPlayCustomAnimation(GetTransform(), std::move(clips), walk, time);
}

// Walks to the place, then plays the clips in turn. The result is false if a sighting, a death or
// a new walking order cuts it short.
Task<bool> EnemyAnimatorAbility::StopAtTransformAndPlayCustomAnimation(Ref<Transform> transformWhereStop,
                                                                       std::vector<ClipRef> clips, bool walk,
                                                                       float animationTime) {
    auto& walker = GetObject().Require<IEnemyWalker>();
    const auto interrupted = [this] { return seePlayerReactionPlaying || down; };
    // Compares with the count at the start: if that was 4 and `StartWalking` with a pace raises it
    // to 5, the enemy has been sent on.
    const auto sentOn = [this, before = walkOrders] { return walkOrders != before; };
    walker.StopAbility();
    if (interrupted()) co_return false;
    co_await walker.MoveToTransformSmooth(transformWhereStop);

    for (const ClipRef& clip : clips) {
        // Looked at between clips, so an interruption during one takes effect when its wait is
        // over.
        if (interrupted() || sentOn()) co_return false;
        walker.StopAbility();
        animator->CrossFade(clip->Name(), kFade);
        currentClip = clip;
        // With clips of 2 and 3 seconds, a time of 0 waits 2 and then 3, while a time of 4 waits 4
        // for each.
        co_await timeAdapter->Delay(Seconds{animationTime == 0 ? clip->Length() : animationTime});
        currentClip = {};
    }
    if (interrupted()) co_return false;
    // An order given during the last clip already has the enemy moving, and starting at a walk
    // here would override its pace.
    if (walk && !sentOn() && IsEnemyOnDuty(GetObject())) walker.BeginAbility(false);
    co_return true;
}

void EnemyAnimatorAbility::HitPlayerSound() { audioProvider->PlaySound(hitSoundName); }

void EnemyAnimatorAbility::PlaySound(const std::string& soundName) {
    audioProvider->Play3DSoundAtTransform(soundName, GetTransform());
}

void EnemyAnimatorAbility::AnimationOnHitPlayer() { player->GetHit(); }

void EnemyAnimatorAbility::AnimationOnCatchPlayer() { player->Catch(killPosition, followKillPositionOffset); }

void EnemyAnimatorAbility::OnFinishCatch() {
    // A player who died in the catch is not released.
    if (player->Alive()) player->Free();
}

void EnemyAnimatorAbility::UpdateAnimatorSpeed(float) { Log().Info("UpdateAnimatorSpeed"); }

}  // namespace vorn
