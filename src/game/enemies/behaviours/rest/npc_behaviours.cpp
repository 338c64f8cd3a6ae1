/*
 * Gives harmless characters their rounds and their fright at the player, and one enemy a rest that
 * it spends walking. The manager watches named events, works out which destination of its chain is
 * due and hands it to the `IDestinationSettable` on its own object. `WithDestination` just stores
 * it and asks for the walk at the next arrival, so an achieved event changes where a character
 * goes next, not where it is heading now. The two harmless behaviours meet the player alike: close
 * the eyes, play a clip, then let `EnemyBehaviour` answer the next state.
 */
#include "engine/animation/animator.h"
#include "game/core/interfaces/noise.h"
#include "game/enemies/behaviours/behaviour_families.h"
#include "game/enemies/behaviours/rest/rest_behaviour.h"
#include "game/interaction/interfaces/named_events.h"

namespace vorn {
namespace {

struct DestinationCheckableEvents {
    static void Describe(Schema<DestinationCheckableEvents>& schema) {
        schema.Required("destination", &DestinationCheckableEvents::destination)
            .Field("events", &DestinationCheckableEvents::events);
    }

    void Show(bool value) const { destination->GetObject().SetActive(value); }

    Ref<Transform> destination;
    std::vector<std::string> events;
};

/// Sends its character to the last destination of a chain up to which all events are achieved, and shows that
/// destination's object. At the end of the chain it fails them all, so that the round starts again.
class NPCDestinationsManager final : public Component {
public:
    static void Describe(Schema<NPCDestinationsManager>& schema) {
        schema.Required("destinationsWithEventsToCheck", &NPCDestinationsManager::destinationsWithEventsToCheck)
            .Inject(&NPCDestinationsManager::checkableEventsProvider);
    }

    void GoToNextDestination() {
        // The loop stays bound to the events of the entry that was due at its start, even if
        // `Reevaluate` moves `nextDestinationEvents` while it runs.
        for (const std::string& name : nextDestinationEvents->events) checkableEventsProvider->Achieve(name);
        // An entry without events achieves nothing above, so its destination has to be handed over
        // here.
        HandOverDestination();
    }

private:
    void OnLoaded(Reader& reader, const Node& fields) override {
        // `OnCreated` and `PassCompleteEntries` take the front of the chain unchecked, so an empty
        // one has to be reported at loading.
        if (destinationsWithEventsToCheck.empty()) reader.Fault(fields, "the chain needs at least one destination");
    }

    void OnCreated() override {
        for (const DestinationCheckableEvents& entry : destinationsWithEventsToCheck) {
            for (const std::string& name : entry.events) {
                checkableEventsProvider->OnAchieve(name).Add(this, &NPCDestinationsManager::Reevaluate);
            }
            entry.Show(false);
        }
        // Points into the vector, which must therefore not be resized from here on.
        nextDestinationEvents = &destinationsWithEventsToCheck.front();
        nextDestinationEvents->Show(true);
    }

    void Reevaluate() {
        const bool chainComplete = PassCompleteEntries();
        nextDestinationEvents->Show(true);
        HandOverDestination();
        if (!chainComplete) return;
        // `Reevaluate` listens to achievements, not to failures, so this does not restart the
        // evaluation. The last destination stays shown and due until an event is achieved again.
        for (const DestinationCheckableEvents& entry : destinationsWithEventsToCheck) {
            for (const std::string& name : entry.events) checkableEventsProvider->Fail(name);
        }
    }

    /// Answers whether it has passed them all.
    bool PassCompleteEntries() {
        // Take entries A, B and C. With the events of A and B achieved but not those of C, the
        // loop hides all three, stops at C and leaves B due. If B is incomplete, A is due, even
        // when C's events are achieved. A is also the answer when nothing is achieved.
        nextDestinationEvents = &destinationsWithEventsToCheck.front();
        for (const DestinationCheckableEvents& entry : destinationsWithEventsToCheck) {
            entry.Show(false);
            if (!checkableEventsProvider->AllAchieved(entry.events)) return false;
            nextDestinationEvents = &entry;
        }
        return true;
    }

    void HandOverDestination() {
        GetObject().Require<IDestinationSettable>().SetNextDestination(nextDestinationEvents->destination);
    }

    std::vector<DestinationCheckableEvents> destinationsWithEventsToCheck;
    Ref<ICheckableEventsProvider> checkableEventsProvider;
    const DestinationCheckableEvents* nextDestinationEvents = nullptr;
};

/// Makes a behaviour walk on, at each arrival, to the destination that it was last given.
template <class Behaviour>
class WithDestination : public Behaviour, public IDestinationSettable {
public:
    void SetNextDestination(const Ref<Transform>& destinationTransform) final {
        nextDestination = destinationTransform;
    }

    Task<State> DoOnTargetReached(CancellationToken token) final {
        // The position is read on arrival, so a destination that has moved is met where it now
        // stands. It is kept afterwards: until another is set, the next arrival asks for the same
        // place again. `this->` is needed because the events come from a base that depends on the
        // template parameter.
        if (nextDestination) {
            this->OnTargetNewPositionFound.Raise(nextDestination->Position());
            this->OnOpenEyes.Raise();
        }
        return Behaviour::DoOnTargetReached(token);
    }

protected:
    using Behaviour::Behaviour;

private:
    Ref<Transform> nextDestination;
};

/// A harmless character on its rounds.
class NPCGoToCheckLocationBehaviour final : public WithDestination<EnemyBehaviour>,
                                            public IEnemyGoToCheckLocationBehaviour,
                                            public IScary {
public:
    NPCGoToCheckLocationBehaviour() : WithDestination(State::GoToCheckLocation) {}

    Task<> BeginBehaviour(Ref<IEnemyAnimator> animator, CancellationToken token) override {
        EnemyBehaviour::BeginBehaviour(animator, token);
        animator->StartWalking(false);
        OnOpenEyes.Raise();
        return {};
    }

    Task<State> DoOnSeePlayer(CancellationToken token) override {
        OnCloseEyes.Raise();
        co_await GetScared(token);
        co_return co_await EnemyBehaviour::DoOnSeePlayer(token);
    }

    Task<> GetScared(CancellationToken token) override {
        // Callers can also come through `IScary`. One that arrives during the reaction returns at
        // once, without waiting for it to end.
        if (gettingScared) co_return;
        const ScopedFlag scared{gettingScared};
        co_await enemyAnimator->SeePlayerReaction(token);
    }

private:
    bool gettingScared = false;
};

/// A harmless character that keeps watch while it rests, and raises the alarm at the sight of the player.
class NPCRestBehaviour final : public RestBehaviour {
public:
    static void Describe(Schema<NPCRestBehaviour>& schema) {
        schema.Field("scareRestingClips", &NPCRestBehaviour::scareRestingClips).Inject(&NPCRestBehaviour::noiseManager);
    }

    Task<> BeginBehaviour(Ref<IEnemyAnimator> animator, CancellationToken token) override {
        EnemyBehaviour::BeginBehaviour(animator, token);
        animator->Rest();
        OnOpenEyes.Raise();
        return {};
    }

    Task<State> DoOnSeePlayer(CancellationToken token) override {
        OnCloseEyes.Raise();
        co_await enemyAnimator->PlayCustomAnimation(scareRestingClips, true);
        // The alarm is raised after the clip, at the place where the character then stands.
        noiseManager->AddNoise(GetTransform().Position(), NoiseIntensity::Alarm);
        co_return co_await EnemyBehaviour::DoOnSeePlayer(token);
    }

private:
    std::vector<ClipRef> scareRestingClips;
    Ref<INoiseManager> noiseManager;
};

/// Busy rather than asleep: walks its chain of destinations with open eyes.
class EnemyRestDoingStuffBehabiour final : public WithDestination<GetUpOnNoiseBehaviour> {
public:
    static void Describe(Schema<EnemyRestDoingStuffBehabiour>& schema) {
        schema.Required("destinationsManager", &EnemyRestDoingStuffBehabiour::destinationsManager);
    }

    Task<> BeginBehaviour(Ref<IEnemyAnimator> animator, CancellationToken token) override {
        EnemyBehaviour::BeginBehaviour(animator, token);
        animator->Sleep();
        OnOpenEyes.Raise();
        animator->StartWalking(false);
        // Each begin of this rest marks the events of the due entry as achieved, which can move
        // the chain on.
        destinationsManager->GoToNextDestination();
        return {};
    }

private:
    Ref<NPCDestinationsManager> destinationsManager;
};

}  // namespace

void RegisterNpcBehaviours(TypeRegistry& types) {
    types.Add<NPCDestinationsManager, NPCGoToCheckLocationBehaviour, NPCRestBehaviour, EnemyRestDoingStuffBehabiour>();
}

}  // namespace vorn
