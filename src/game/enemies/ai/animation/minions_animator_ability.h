#pragma once

#include "game/enemies/ai/animation/enemy_animator_ability.h"

namespace vorn {

class ICutsceneManager;
class IGameRestarter;
class INoiseManager;
class ISettings;

/// The driver of a minion, which raises the alarm when it sees the player, stuns him, and is then spent for a while.
class MinionsAnimatorAbility final : public EnemyAnimatorAbility {
public:
    using EnemyAnimatorAbility::StartWalking;

    static void Describe(Schema<MinionsAnimatorAbility>& schema);

    void StartWalking() override;
    Task<> SeePlayerReaction(CancellationToken token) override;
    Task<> CatchPlayer(Vec3 positionToLookAt, CancellationToken token) override;
    Task<> DisableTemp(float time, CancellationToken token) override;
    Task<> DisableTemp(CancellationToken token) override { return DisableTemp(disableTime, std::move(token)); }

private:
    Task<> PlayReactionClips(CancellationToken token);
    Task<> WaitDisableTime(double time, CancellationToken token);
    void AnimationHitPlayerSound();
    void FallSound();

    std::vector<ClipRef> seePlayerReactionClips;
    /// For each clip, a parameter that must be true for it to play, or "". Ignored unless there is one for each.
    std::vector<std::string> clipConditions;
    bool runWhenSeePlayer = true;
    /// While this parameter is true, the modified clips replace the ordinary ones.
    std::string reactionModifierVariableName;
    std::vector<ClipRef> seePlayerReactionModifiedClips;
    float disableTime = 30;
    std::string hitPlayerSoundName;
    Ref<INoiseManager> noiseManager;
    Ref<ISettings> settings;
    Ref<IGameRestarter> gameRestarter;
    Ref<ICutsceneManager> cutsceneManager;
    bool catchingPlayer = false;
};

}  // namespace vorn
