/*
 * Runs an enemy as a state machine with one current behaviour. Events from its walker, eyes, ears
 * and the behaviour itself become questions that go through Ask, and an answer naming another
 * state switches the behaviour. StartAI puts the enemy on duty and StopAI takes it off; between
 * them, awake says whether it may act, and a change of interruptions voids answers still being
 * awaited. OnCreated must have run before StartAI, since it finds the abilities and links the
 * animator's signals for switching them off and on.
 */
#include "game/enemies/ai/controller/basic_ai.h"

#include "engine/navigation/nav_path.h"
#include "engine/physics/physics.h"
#include "game/enemies/ai/controller/enemy_data.h"
#include "game/enemies/ai/enemy_status.h"
#include "game/enemies/ai/zones/zone_trigger.h"
#include "game/player/input/interfaces/input_manager.h"
#include "game/player/input/interfaces/input_views.h"

namespace vorn {

void BasicAI::Describe(Schema<BasicAI>& schema) {
    schema.Required("beginWithState", &BasicAI::beginWithState)
        .Field("stateTransitions", &BasicAI::stateTransitions)
        .Inject(&BasicAI::gameInputControllerManager);
}

// What is fetched with Require has to be on the enemy. The path calculator and the interactor are
// optional, and the code that uses them tests for null.
void BasicAI::OnCreated() {
    const SceneObject& self = GetObject();
    enemyWalker = self.Require<IEnemyWalker>();
    seeTarget = self.Require<IEnemySeeTarget>();
    playerCatcher = self.Require<IEnemyPlayerCatcher>();
    animator = self.Require<IEnemyAnimator>();
    listenNoiseAbility = self.Require<IEnemyListenNoiseAbility>();
    followPlayer = Find<IEnemyFollowPlayerBehaviour>();
    pathCalculator = Find<IPathCalculator>();
    interactableDetectorAbilities = self.FindAll<IEnemyInteractableDetector>();
    enemyInteractor = Find<IEnemyInteractor>();
    killable = Find<IKillable>();

    enemyWalker->OnWalkingDestinationReached.Add(this, &BasicAI::ManageDestinationReached);
    animator->OnDisableAI.Add(this, &BasicAI::DisableAbilities);
    animator->OnEnableAI.Add(this, &BasicAI::EnableAbilities);
    listenNoiseAbility->OnHearNoise.Add(this, &BasicAI::OnHearNoise);
    listenNoiseAbility->OnHearAlarm.Add(this, &BasicAI::OnHearAlarm);

    SetTransitionsBetweenStates();
    InitRagdoll();
}

// Each row is handed to the behaviour of its fromState, so that behaviour must be on the enemy
// even if the state is not entered in play.
void BasicAI::SetTransitionsBetweenStates() {
    for (const StateTransitionState& row : stateTransitions) {
        GetBehaviourFromState(row.fromState)->SetOnTransition(row.transition, row.toState);
    }
}

void BasicAI::InitRagdoll() {
    if (killable) killable->OnBeKilled.Add(this, &BasicAI::OnDie);
    if (const auto ragdoll = Find<IRagdoll>()) ragdoll->Initialize();
}

Ref<IEnemyBehaviour> BasicAI::GetBehaviourFromState(State state) const {
    switch (state) {
        case State::Patrol:
            return GetObject().Require<IEnemyPatrolBehaviour>();
        case State::FollowPlayer:
            return GetObject().Require<IEnemyFollowPlayerBehaviour>();
        case State::GoToCheckLocation:
            return GetObject().Require<IEnemyGoToCheckLocationBehaviour>();
        case State::AggressiveGoToCheckLocation:
            return GetObject().Require<IEnemyAggressiveGoToCheckLocationBehaviour>();
        case State::LookForPlayer:
            return GetObject().Require<IEnemyLookForPlayerBehaviour>();
        // States without a case of their own, in the transition table as well as in answers, end
        // up at the rest behaviour.
        default:
            return GetObject().Require<IEnemyRestBehaviour>();
    }
}

Task<> BasicAI::StartAI(CancellationToken token) {
    return StartAI({beginWithState->State(), beginWithState->BeginInTransform()}, std::move(token));
}

Task<> BasicAI::StartAI(EnemyStatePosition initialStateAndPosition, CancellationToken token) {
    if (IsEnemyCured(GetObject())) co_return;
    ct = token;
    onDuty = true;
    // Keeps the enemy from opening its eyes or answering events during the move below, while the
    // new count discards answers from before the restart.
    awake = false;
    ++interruptions;
    LeaveBehaviour();

    const Ref<Transform> start = initialStateAndPosition.BeginInTransform();
    // Being given its own transform means that the enemy carries on where it stands. It then skips
    // the crouch and zone set-up that belongs to a fresh starting place.
    const bool resuming = start == &GetTransform();
    if (resuming) {
        co_await enemyWalker->MoveToTransformSmooth(start);
    } else {
        co_await enemyWalker->MoveToTransform(start, Location::Initial);
    }
    // StopAI may have been called during the move.
    if (!onDuty) co_return;

    // Noted before Revive, because the ragdoll and the choice of state below still depend on it. A
    // dead enemy starts on patrol, whatever state was asked for.
    const bool wasDead = !IsEnemyAlive(GetObject());
    if (wasDead) Revive();
    if (killable) killable->Init(token);
    if (const auto ragdoll = Find<IRagdoll>(); ragdoll && wasDead) ragdoll->RestoreRagdoll();
    animator->StandUp();
    animator->Init(enemyWalker);
    animator->OnStopVoices.AddOnce(this, &BasicAI::StopVoices);
    listenNoiseAbility->BeginAbility();
    if (!resuming) {
        if (const auto crouch = Find<ICrouch>()) crouch->StartAbility();
        EnterStartZone(*start);
    }

    currentBehaviour = GetBehaviourFromState(wasDead ? State::Patrol : initialStateAndPosition.State());
    ListenToBehaviour();
    // Must be set before the behaviour begins, or its request to open the eyes would be ignored by
    // OpenEyes.
    awake = true;
    co_await BeginCurrentBehaviour();
    // Checks duty and life again, as either may have been lost while the behaviour was beginning.
    EnableAbilities();
    if (const auto enclosable = Find<IEnclosableEnemy>()) enclosable->Enclose();
    catchingPlayer = false;
    seeingPlayer = false;
}

void BasicAI::EnterStartZone(const Transform& start) {
    const Ref<IEnemyZoneDetector> zoneDetector = Find<IEnemyZoneDetector>();
    if (!zoneDetector) return;
    const SceneObject& place = start.GetObject();
    // A waypoint counts as inside a zone if it carries ZoneWaypointData and has a ZoneTrigger
    // above it. In other cases null is forced, which replaces the zone the detector held before.
    const Ref<ZoneTrigger> zone = place.Find<ZoneWaypointData>() ? place.FindInParents<ZoneTrigger>() : nullptr;
    zoneDetector->ForceZone(zone);
    // Otherwise the detector would never hear again of a zone that the enemy was standing in already.
    if (!zone) GetWorld().Get<Physics>().ArriveAfresh(GetObject());
}

void BasicAI::StopAI() {
    // Comes first, so that a StartAI still waiting for its move gives up, and a later resurrection
    // does not put the enemy back to work.
    onDuty = false;
    // A level may stop an enemy that has never been active, and so has not found its abilities.
    if (animator) Halt();
    OnStopped.Raise();
}

void BasicAI::Halt() {
    // Cleared before the behaviour is left, so that events raised while it finishes are not
    // answered.
    awake = false;
    LeaveBehaviour();
    DisableAbilities();
    animator->OnStopVoices.Remove(this, &BasicAI::StopVoices);
    animator->StopWalking();
    GetObject().ForEach<IAbility>([](IAbility& ability) { ability.StopAbility(); });
}

void BasicAI::GoBlind() {
    if (!animator) return;
    CloseEyes();
    // Before its first start an enemy has nothing to go back to.
    if (currentBehaviour) ChangeBehaviour(State::Patrol);
}

void BasicAI::OnDie() {
    killable->OnBeResurrected.AddOnce(this, &BasicAI::OnResurrect);
    Halt();
    // Called directly, because Halt has just removed the subscription through which the animator
    // would have asked for it.
    StopVoices();
}

// Used both by a resurrection and by a restart of a dead enemy. Dropping the one-time subscription
// keeps a restart from being followed by OnResurrect as well.
void BasicAI::Revive() {
    killable->OnBeResurrected.Remove(this, &BasicAI::OnResurrect);
    animator->OnResurrect();
}

void BasicAI::OnResurrect() {
    Revive();
    // An enemy that was stopped while dead gets up, but stays idle until the next StartAI.
    if (!onDuty) return;
    awake = true;
    animator->OnStopVoices.AddOnce(this, &BasicAI::StopVoices);
    listenNoiseAbility->BeginAbility();
    // The patrol needs its agent in order to plan a way.
    enemyWalker->OnResurrect();
    ChangeBehaviour(State::Patrol);
    WakeAbilities();
}

void BasicAI::ChangeBehaviour(State state) {
    // Looked up before the old behaviour is left. The new one is assigned after LeaveBehaviour,
    // whose loop may itself see the current behaviour change.
    const Ref<IEnemyBehaviour> next = GetBehaviourFromState(state);
    LeaveBehaviour();
    currentBehaviour = next;
    ListenToBehaviour();
    BeginCurrentBehaviour();
}

void BasicAI::ListenToBehaviour() {
    // Assigning replaces the former connections, so this can be called again for the same
    // behaviour without its events being handled twice.
    behaviourConnections = {
        currentBehaviour->OnTargetNewPositionFound.Connect(this, &BasicAI::SetNewTargetPosition),
        currentBehaviour->OnEndBehaviour.Connect(this, &BasicAI::OnCurrentBehaviourEnd),
        currentBehaviour->OnOpenEyes.Connect(this, &BasicAI::OpenEyes),
        currentBehaviour->OnCloseEyes.Connect(this, &BasicAI::CloseEyes),
    };
}

// If finishing A makes B current, the loop runs again and finishes B; it ends once finishing a
// behaviour leaves the current one unchanged. With no behaviour yet, it does not run at all.
void BasicAI::LeaveBehaviour() {
    // Finishing a behaviour can release an answer that makes another one current, which has to be left as well.
    for (Ref<IEnemyBehaviour> left; left != currentBehaviour;) {
        left = currentBehaviour;
        behaviourConnections = {};
        left->SetBehaviourFinished();
    }
}

void BasicAI::EnableAbilities() {
    if (onDuty && currentBehaviour && IsEnemyAlive(GetObject())) WakeAbilities();
}

void BasicAI::WakeAbilities() {
    awake = true;
    ListenToBehaviour();
    OpenEyes();
    seeTarget->OnTargetLost.AddOnce(this, &BasicAI::OnLostTargetPlayer);
    // Undoes the walker's OnDie from DisableAbilities.
    enemyWalker->OnResurrect();
    animator->Init(enemyWalker);
    for (const Ref<IEnemyInteractableDetector>& detector : interactableDetectorAbilities) {
        detector->BeginAbility();
        detector->OnInteractionDetected.AddOnce(this, &BasicAI::OnInteractionDetected);
    }
    BeginCurrentBehaviour();
}

void BasicAI::DisableAbilities() {
    awake = false;
    // An answer asked for before this point must not change the behaviour after the enemy has been
    // switched off, even if it has been woken again by then.
    ++interruptions;
    seeTarget->OnTargetLost.Remove(this, &BasicAI::OnLostTargetPlayer);
    for (const Ref<IEnemyInteractableDetector>& detector : interactableDetectorAbilities) {
        detector->StopAbility();
        detector->OnInteractionDetected.Remove(this, &BasicAI::OnInteractionDetected);
    }
    CloseEyes();
    // Used to switch the walker off, so it also runs for an enemy that is alive, such as a minion
    // that is disabled for a while.
    enemyWalker->OnDie();
    // Finished but kept as the current one, so that WakeAbilities can begin it again.
    if (currentBehaviour) currentBehaviour->SetBehaviourFinished();
}

void BasicAI::OpenEyes() {
    if (!awake) return;
    seeTarget->BeginAbility();
    seeTarget->OnTargetSeen.AddOnce(this, &BasicAI::OnSeeTargetPlayer);
    playerCatcher->BeginAbility();
    playerCatcher->OnCatchPlayer.AddOnce(this, &BasicAI::CatchPlayer);
}

void BasicAI::CloseEyes() {
    playerCatcher->StopAbility();
    playerCatcher->OnCatchPlayer.Remove(this, &BasicAI::CatchPlayer);
    seeTarget->StopAbility();
    seeTarget->OnTargetSeen.Remove(this, &BasicAI::OnSeeTargetPlayer);
}

void BasicAI::SetNewTargetPosition(Vec3 target) {
    // Without a path calculator the walker gets an empty path along with the bare target.
    enemyWalker->SetDestination(pathCalculator ? pathCalculator->CalculatePath(target) : NavPath{}, target);
}

// Puts an event to the current behaviour and waits for the state it wants. The argument types are
// taken from the question alone; type_identity_t keeps the passed values out of the deduction, so
// they merely have to convert.
template <class... Args>
Task<> BasicAI::Ask(Task<State> (IEnemyBehaviour::*question)(Args...), std::type_identity_t<Args>... args) {
    if (!awake) co_return;
    const int askedAt = interruptions;
    const State answer = co_await ((*currentBehaviour).*question)(args...);
    // If the count was 4 when asked and DisableAbilities has since made it 5, the answer is out of
    // date and is dropped. Naming the state that is already current changes nothing, so the
    // behaviour is not restarted.
    if (askedAt == interruptions && answer != currentBehaviour->MyState()) ChangeBehaviour(answer);
}

Task<> BasicAI::OnSeeTargetPlayer() {
    if (seeingPlayer || !awake) co_return;
    // Held until the behaviour has answered, which also makes CatchPlayer refuse: the reaction to
    // seeing the player is finished before a catch can start.
    const ScopedFlag answering{seeingPlayer};
    OnPlayerSeen.Raise(this, seeTarget->OriginPoint()->Position());
    // Seeing and losing the player take turns: each handler removes its own subscription and adds
    // the other's.
    seeTarget->OnTargetLost.AddOnce(this, &BasicAI::OnLostTargetPlayer);
    seeTarget->OnTargetSeen.Remove(this, &BasicAI::OnSeeTargetPlayer);
    co_await Ask(&IEnemyBehaviour::DoOnSeePlayer, ct);
}

void BasicAI::OnLostTargetPlayer() {
    seeTarget->OnTargetLost.Remove(this, &BasicAI::OnLostTargetPlayer);
    seeTarget->OnTargetSeen.AddOnce(this, &BasicAI::OnSeeTargetPlayer);
    Ask(&IEnemyBehaviour::DoOnStopSeeingPlayer, ct);
}

void BasicAI::OnHearNoise(Vec3 position, Location location) {
    if (HeedsNoises()) Ask(&IEnemyBehaviour::DoOnHearNoise, position, location, ct);
}

void BasicAI::OnHearAlarm(Vec3 position, Location location) {
    if (HeedsNoises()) Ask(&IEnemyBehaviour::DoOnAlarm, position, location, ct);
}

void BasicAI::ManageDestinationReached() { Ask(&IEnemyBehaviour::DoOnTargetReached, ct); }

void BasicAI::OnCurrentBehaviourEnd() { Ask(&IEnemyBehaviour::DoOnEndState, ct); }

Task<> BasicAI::OnInteractionDetected(Ref<IInteractableByEnemy> interactable, Vec3 lastHitNormal, bool) {
    if (!enemyInteractor || enemyInteractor->Interacting()) co_return;
    // A running enemy does not break its stride for an interaction, so it is neither stopped here
    // nor set walking again below.
    if (!enemyWalker->IsRunning()) animator->StopToInteract();
    co_await Interact(interactable, lastHitNormal);
    if (awake && !enemyWalker->IsRunning()) animator->StartWalking();
}

Task<> BasicAI::Interact(Ref<IInteractableByEnemy> interactable, Vec3 normal) {
    // Hearing is off for the length of the interaction, so that a noise does not pull the enemy
    // away halfway.
    listenNoiseAbility->StopAbility();
    co_await enemyInteractor->Interact(interactable, normal, ct);
    listenNoiseAbility->BeginAbility();
}

Task<> BasicAI::CatchPlayer(Ref<Transform> catchTransform) {
    if (catchingPlayer || seeingPlayer || !awake) co_return;
    const ScopedFlag catching{catchingPlayer};
    playerCatcher->StopAbility();
    // Cuts the behaviour off, so that its new targets or its end do not move the enemy or change
    // its state during the catch.
    behaviourConnections = {};
    // Has to be set before the animator's CatchPlayer, which may measure the player's distance
    // from this transform, as a minion's does.
    animator->SetTransformToCatchPlayer(catchTransform);

    const Vec3 eyes = seeTarget->OriginPoint()->Position();
    // An enemy with a killer ends the encounter for good, with its abilities off from the start.
    // One without it makes its catch and is then out of action for a while.
    if (const auto killer = Find<IEnemyPlayerKiller>()) {
        gameInputControllerManager->GameInputController()->PauseGameInputView()->Hide(ct);
        DisableAbilities();
        co_await killer->Kill(animator, eyes, ct);
    } else {
        co_await animator->CatchPlayer(eyes, ct);
        co_await animator->DisableTemp(ct);
    }
    // Still asleep after a kill, a stop or a death, unless something has woken the enemy
    // meanwhile. Its events then have to stay disconnected.
    if (!awake) co_return;
    ListenToBehaviour();
    playerCatcher->BeginAbility();
}

void BasicAI::StopVoices() {
    if (const auto voices = Find<IVoiceEventsReceiver>()) voices->StopVoices();
}

}  // namespace vorn
