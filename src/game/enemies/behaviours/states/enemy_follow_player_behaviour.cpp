/*
 * Drives the chase with a loop that raises the player's feet position as the new target at a fixed
 * interval. BeginBehaviour starts that loop and, beside it, plays either the reaction or the run.
 * Losing sight lets a countdown drain inside the loop and a sighting fills it again; when it runs
 * out, OnEndBehaviour is raised. Reaching the target or leaving the state cancels the loop
 * instead.
 */
#include "engine/navigation/nav_agent.h"
#include "game/core/interfaces/time_adapter.h"
#include "game/enemies/ai/interfaces/perception.h"
#include "game/enemies/behaviours/enemy_behaviour.h"
#include "game/enemies/behaviours/states/core_behaviours.h"
#include "game/player/interfaces/player.h"

namespace vorn {
namespace {

/// The chase: runs to where the player is, until he has been out of sight for too long.
class EnemyFollowPlayerBehaviour final : public EnemyBehaviour, public IEnemyFollowPlayerBehaviour {
public:
    EnemyFollowPlayerBehaviour() : EnemyBehaviour(State::FollowPlayer) {}

    static void Describe(Schema<EnemyFollowPlayerBehaviour>& schema) {
        using Self = EnemyFollowPlayerBehaviour;
        schema.Field("secondsBetweenFollowingChecking", &Self::secondsBetweenFollowingChecking)
            .Field("secondsToForgetPlayer", &Self::secondsToForgetPlayer)
            .Field("minTimeBetweenSeePlayerReactions", &Self::minTimeBetweenSeePlayerReactions)
            .Inject(&Self::player, &Self::timeAdapter);
    }

    bool IsAgressiveBehaviour() const override { return true; }
    bool FollowingPlayer() const override { return updatingPlayerPosition; }

    Task<> BeginBehaviour(Ref<IEnemyAnimator> animator, CancellationToken token) override {
        EnemyBehaviour::BeginBehaviour(animator, token);
        // A source of its own lets StopFollowing end the loop without touching the token of the
        // state.
        const CancellationToken chasing = chase.Restart(token);
        // Not awaited, so positions keep coming during the reaction. The loop first reads the
        // countdown after a delay, by which time RememberPlayer has filled it.
        StartFollowingPlayer(chasing);
        RememberPlayer();
        // The count starts at 0, so with the default an enemy that has been about for less than 10
        // seconds begins to run without a reaction.
        if (lastTimeSeePlayerReaction >= minTimeBetweenSeePlayerReactions) {
            OnSeePlayerReaction.Raise();
            co_await animator->SeePlayerReaction(token);
            // Reset after the animation, because OnFrame goes on counting while it plays.
            lastTimeSeePlayerReaction = 0;
        } else {
            animator->StartWalking(true);
        }
        OnStartFollowingPlayer.Raise();
    }

    void SetBehaviourFinished() override { StopFollowing(); }

    Task<State> DoOnTargetReached(CancellationToken token) override {
        // Stops first, so that no further position is raised while the base works out the next
        // state.
        StopFollowing();
        return EnemyBehaviour::DoOnTargetReached(token);
    }

    Task<State> DoOnSeePlayer(CancellationToken token) override {
        RememberPlayer();
        return EnemyBehaviour::DoOnSeePlayer(token);
    }

    Task<State> DoOnStopSeeingPlayer(CancellationToken token) override {
        // Only marks the loss; the draining is left to the loop.
        playerLost = true;
        return EnemyBehaviour::DoOnStopSeeingPlayer(token);
    }

    Task<State> DoOnEndState(CancellationToken token) override {
        StopFollowing();
        RememberPlayer();
        return EnemyBehaviour::DoOnEndState(token);
    }

private:
    /// Only the frames in which the enemy is about count toward the next reaction.
    void OnFrame() override {
        lastTimeSeePlayerReaction =
            std::min(lastTimeSeePlayerReaction + GetClock().Step(), minTimeBetweenSeePlayerReactions);
    }

    void RememberPlayer() {
        playerLost = false;
        countdownToForgetPlayer = secondsToForgetPlayer;
    }

    // Clears the flag itself, since a cancelled loop does not get to the line that would.
    void StopFollowing() {
        updatingPlayerPosition = false;
        chase.Cancel();
    }

    Task<> StartFollowingPlayer(CancellationToken token) {
        updatingPlayerPosition = true;
        const Seconds interval{secondsBetweenFollowingChecking};
        const Ref<NavAgent> agent = Find<NavAgent>();
        // While the agent is on a link the target is left alone, and that wait takes nothing from
        // the countdown.
        do {
            while (agent->IsOnLink()) co_await timeAdapter->Delay(interval, token);
            OnTargetNewPositionFound.Raise(player->TargetBehaviour()->FeetPosition()->Position());
            co_await timeAdapter->Delay(interval, token);
            // With 4 seconds and an interval of 0.5, the loop ends after eight passes without
            // sight. One sighting in between restores the full 4.
            if (playerLost) countdownToForgetPlayer -= secondsBetweenFollowingChecking;
        } while (countdownToForgetPlayer > 0);
        // Cleared before the event, so that listeners already find FollowingPlayer false.
        updatingPlayerPosition = false;
        OnEndBehaviour.Raise();
    }

    float secondsBetweenFollowingChecking = 0.5f;
    float secondsToForgetPlayer = 4;
    float minTimeBetweenSeePlayerReactions = 10;
    Ref<IPlayer> player;
    Ref<ITimeAdapter> timeAdapter;

    bool updatingPlayerPosition = false;
    bool playerLost = true;
    float countdownToForgetPlayer = 0;
    /// Seconds since the last reaction, or since the enemy was made, up to `minTimeBetweenSeePlayerReactions`.
    float lastTimeSeePlayerReaction = 0;
    CancellationSource chase;
};

}  // namespace

void RegisterFollowPlayerBehaviour(TypeRegistry& types) { types.Add<EnemyFollowPlayerBehaviour>(); }

}  // namespace vorn
