#pragma once

#include "engine/animation/animator.h"
#include "game/enemies/ai/interfaces/enemy_animator.h"

namespace vorn {

class Collider;
class IAudioProvider;
class IGameInputControllerManager;
class IPlayer;
class ITimeAdapter;

/// Drives an enemy's animator, and starts and stops its walker with it. The graph needs the states "Walk", "Attack",
/// "CrouchAttack", "DownAttack", "AttackClimbing", "Climb", "Sleep", "GetUp", "Rest" and "EndDizzy", and one named
/// after each clip that is handed in.
class EnemyAnimatorAbility : public Component, public IEnemyAnimator {
public:
    static void Describe(Schema<EnemyAnimatorAbility>& schema);

    Ref<IEnemyWalker> EnemyWalker() const override { return enemyWalker; }
    Ref<Transform> TransformToCatchPlayer() const override { return transformToCatchPlayer; }
    void SetTransformToCatchPlayer(const Ref<Transform>& value) override { transformToCatchPlayer = value; }
    Ref<vorn::Animator> Animator() const override { return animator; }

    void Init(const Ref<IEnemyWalker>& walker) override;
    void StopToInteract() override;
    void StopOnSeePlayer() override { StopToInteract(); }
    void StopWalking() override;
    /// Both are refused while the enemy is stopped, down or disabled; this one also once the player is dead.
    void StartWalking(bool run) override;
    void StartWalking() override;
    void StartCrouching() final { animator->SetBool("crouch", true); }
    void StopCrouching() final { animator->SetBool("crouch", false); }
    void StartClimbing(bool climbUp) final;
    void StopClimbing() final { animator->SetBool("climb", false); }

    void Sleep() override;
    void Rest() final;
    Task<> GetUp(CancellationToken token) final;
    void GetUpCage() final;

    Task<> SeePlayerReaction(CancellationToken token) override;
    Task<> CatchPlayer(Vec3 positionToLookAt, CancellationToken token) override;
    Task<> KillPlayer(Vec3 position, CancellationToken token) final;

    void Explode() override;
    void GetPoisoned() override;
    void OnDie() final;
    void OnResurrect() final;
    void StandUp() final;
    Task<> GetHit(std::string animatorParameter, bool ragdoll, float diedTime) override;
    /// A hook for the kinds that fall to a shot in the body; here it is over at once.
    virtual Task<> GetBodyShot(float diedTime);
    Task<> GetDeadlyShot(ClipRef clipDead, ClipRef clipRecover, bool ragdoll, float diedTime) override;
    Task<> GetDeadlyShot(std::string animatorParameter, bool ragdoll, float diedTime) override;
    Task<> GetDeadlyShot(std::string deadAnimatorStateName, ClipRef clipRecover, bool ragdoll, float diedTime) override;
    Task<> GetDeadlyShot(bool ragdoll, float diedTime) override;

    Task<bool> PlayCustomAnimation(std::vector<ClipRef> clips, bool walk) final;
    Task<bool> PlayCustomAnimation(std::vector<ClipRef> clips, bool walk, float time) final;
    Task<bool> StopAtTransformAndPlayCustomAnimation(Ref<Transform> transformWhereStop, std::vector<ClipRef> clips,
                                                     bool walk, float animationTime) final;

    Event<> seeplayerReactionEnds;

protected:
    /// As a fraction of the new state's length.
    static constexpr float kFade = 0.2f;

    bool IsAlive() const;
    bool BothAlive() const;
    void StopWalker();
    void PlayCatchAnimation();
    /// The kill, by the pose the enemy is in.
    virtual void PlayAttackAnimation();
    /// A clip event of the catch.
    virtual void OnFinishCatch();
    void DisableAI() { OnDisableAI.Raise(); }
    void EnableAI() { OnEnableAI.Raise(); }
    /// Fades to the clip's state and waits its length.
    Task<> PlayClip(ClipRef clip, CancellationToken token);

    Ref<vorn::Animator> animator;
    Ref<IPlayer> player;
    Ref<IAudioProvider> audioProvider;
    Ref<ITimeAdapter> timeAdapter;
    /// The custom clip that is playing, if any.
    ClipRef currentClip;
    bool seePlayerReactionPlaying = false;
    bool disabled = false;

private:
    void OnFrame() override;

    bool MayWalk() const;
    void SetBodyEnabled(bool value);
    void HoldPlayer(const CancellationToken& token);
    void FacePlayer();

    void GoDown();
    void DieForGood(const ClipRef& clip);
    /// Ends when the enemy is alive again. Like every wait of a timed death, it is cancelled by `StandUp`.
    Task<> Die(float secondsToWaitBeforeRagdoll, bool ragdoll, float diedTime);
    Task<> BackFromDeath(float secondsToWait);
    void SetPose(const std::string& animatorParameter, bool value);

    void HitPlayerSound();
    void PlaySound(const std::string& soundName);
    void AnimationOnHitPlayer();
    void AnimationOnCatchPlayer();
    void UpdateAnimatorSpeed(float speed);

    Ref<Transform> killPosition;
    Vec3 followKillPositionOffset;
    std::string hitSoundName = "Slap";
    Ref<Collider> enemyCapsuleCollider;
    ClipRef getUpClip;
    ClipRef getPoisonedClip;
    ClipRef explodeClip;
    int idleStates = 1;
    float dampTimeForAnimator = 0.1f;
    float dampDeltaTimeForAnimator = 1;
    std::string dieSoundName;
    Ref<IGameInputControllerManager> gameInputControllerManager;

    Ref<IEnemyWalker> enemyWalker;
    Ref<Transform> transformToCatchPlayer;
    /// The parameters that hold the enemy in a pose of a timed death.
    std::vector<std::string> poseParameters;
    CancellationSource timedDeaths;
    /// Counts the times that a behaviour has set the pace. Custom clips from before the last leave the walker alone,
    /// or a noise heard while he sits down would leave him standing where he stopped.
    int walkOrders = 0;
    bool running = false;
    /// From the blow until the enemy is on its feet again, which is longer than it is dead.
    bool down = false;
};

}  // namespace vorn
