#pragma once

#include "engine/scene/component.h"
#include "game/enemies/ai/interfaces/death.h"
#include "game/enemies/ai/interfaces/enemy.h"
#include "game/enemies/ai/interfaces/enemy_animator.h"
#include "game/enemies/ai/interfaces/walking.h"
#include "game/enemies/behaviours/interfaces/behaviour.h"
#include "game/enemies/behaviours/interfaces/enemy_doors.h"

namespace vorn {

class EnemyInitialStatePosition;
class IGameInputControllerManager;

/// An enemy's controller. It hands what the abilities beside it perceive to the current behaviour, switches behaviour
/// on the answer, and runs the catch. Its flows outlive a stop, since a kill stops its own controller.
class BasicAI : public Component, public IAI, public IEnemyDuty {
public:
    static void Describe(Schema<BasicAI>& schema);

    Vec3 Position() const override { return enemyWalker->Position(); }
    bool SeePlayer() const override { return seeingPlayer; }
    Ref<IEnemyBehaviour> EnemyBehaviour() const override { return currentBehaviour; }
    bool IsOnDuty() const override { return onDuty; }

    Task<> StartAI(CancellationToken token) override;
    /// From the enemy's own transform this is a resume, which keeps its location, its zone and its crouch.
    Task<> StartAI(EnemyStatePosition initialStateAndPosition, CancellationToken token) override;
    Task<> RestartAI() override { return StartAI(ct); }
    void StopAI() override;
    void ResumeWhenRevived() override { onDuty = true; }
    void GoBlind() override;

    /// Also while the enemy is stopped, dead or disabled: it then goes on in that behaviour when it is up again.
    void ChangeBehaviour(State state);
    void OnDie();
    void OnResurrect();

protected:
    BasicAI() = default;

    void OnCreated() override;
    virtual Task<> OnInteractionDetected(Ref<IInteractableByEnemy> interactable, Vec3 lastHitNormal, bool isOpenDoor);

    void OpenEyes();
    void CloseEyes();
    void SetNewTargetPosition(Vec3 target);
    Task<> BeginCurrentBehaviour() { return currentBehaviour->BeginBehaviour(animator, ct); }
    /// The enemy is deaf meanwhile, or it would go to check the noise of its own door.
    Task<> Interact(Ref<IInteractableByEnemy> interactable, Vec3 normal);

private:
    void SetTransitionsBetweenStates();
    void InitRagdoll();
    /// Throws when the enemy has none.
    Ref<IEnemyBehaviour> GetBehaviourFromState(State state) const;
    void ListenToBehaviour();
    void LeaveBehaviour();
    void Revive();
    void EnterStartZone(const Transform& start);

    /// Refused while the enemy is stopped or dead.
    void EnableAbilities();
    void WakeAbilities();
    void DisableAbilities();
    void Halt();

    /// Asks the current behaviour, and switches to its answer unless the enemy was put out of action in between.
    template <class... Args>
    Task<> Ask(Task<State> (IEnemyBehaviour::*question)(Args...), std::type_identity_t<Args>... args);
    Task<> OnSeeTargetPlayer();
    void OnLostTargetPlayer();
    bool HeedsNoises() const { return followPlayer && !followPlayer->FollowingPlayer(); }
    void OnHearNoise(Vec3 position, Location location);
    void OnHearAlarm(Vec3 position, Location location);
    void ManageDestinationReached();
    void OnCurrentBehaviourEnd();
    Task<> CatchPlayer(Ref<Transform> catchTransform);
    void StopVoices();

    Ref<EnemyInitialStatePosition> beginWithState;
    std::vector<StateTransitionState> stateTransitions;
    Ref<IGameInputControllerManager> gameInputControllerManager;

    Ref<IEnemyBehaviour> currentBehaviour;
    Ref<IEnemyFollowPlayerBehaviour> followPlayer;
    Ref<IEnemySeeTarget> seeTarget;
    std::vector<Ref<IEnemyInteractableDetector>> interactableDetectorAbilities;
    Ref<IEnemyInteractor> enemyInteractor;
    Ref<IEnemyWalker> enemyWalker;
    Ref<IPathCalculator> pathCalculator;
    Ref<IEnemyAnimator> animator;
    Ref<IEnemyListenNoiseAbility> listenNoiseAbility;
    Ref<IEnemyPlayerCatcher> playerCatcher;
    Ref<IKillable> killable;

    CancellationToken ct;
    /// To the four events of the current behaviour.
    std::array<Connection, 4> behaviourConnections;
    /// Counts the stops, deaths and disables, so that a flow can tell whether one came during its wait.
    int interruptions = 0;
    bool onDuty = false;
    /// False while the enemy is stopped, dead or disabled: it then perceives nothing.
    bool awake = false;
    bool catchingPlayer = false;
    bool seeingPlayer = false;
};

}  // namespace vorn
