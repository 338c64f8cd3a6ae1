/*
 * Two ways to sleep on the spot. One enemy gets up through `GetUpOnNoiseBehaviour`, which leaves
 * it two decisions: what to switch off when disturbed, and whether to walk to the noise. The other
 * has no get-up step and answers a noise at once. A separate component follows the sleep events of
 * the rest on its own object and shows or hides a scene object.
 */
#include "game/enemies/ai/interfaces/zones.h"
#include "game/enemies/behaviours/behaviour_families.h"
#include "game/enemies/behaviours/rest/rest_behaviour.h"

namespace vorn {
namespace {

/// Sleeps where it stands.
class EnemyRestBehaviour final : public GetUpOnNoiseBehaviour {
public:
    static void Describe(Schema<EnemyRestBehaviour>& schema) {
        schema.Field("wakeUpNoiseMaker", &EnemyRestBehaviour::wakeUpNoiseMaker);
    }

    Task<> BeginBehaviour(Ref<IEnemyAnimator> animator, CancellationToken token) override {
        if (wakeUpNoiseMaker) wakeUpNoiseMaker->SetActive(true);
        EnemyBehaviour::BeginBehaviour(animator, token);
        OnStartSleeping.Raise();
        animator->Sleep();
        OnCloseEyes.Raise();
        return {};
    }

private:
    void OnDisturbed() override {
        if (wakeUpNoiseMaker) wakeUpNoiseMaker->SetActive(false);
    }

    // A noise from elsewhere still wakes the sleeper, but it walks there only if the noise is in
    // its own location. Without a location changer it gets up, opens its eyes and asks for no
    // walk.
    bool GoesToNoiseIn(Location location) const override {
        const Ref<ILocationChanger> locationChanger = Find<ILocationChanger>();
        if (!locationChanger) Log().Warning("{} wakes without knowing its location", DebugName());
        return locationChanger && locationChanger->Location() == location;
    }

    /// Active while the enemy sleeps, such as a creaking board beside its bed.
    Ref<SceneObject> wakeUpNoiseMaker;
};

/// Sleeps where it stands, and grows more nervous with each noise. Only its next state opens its eyes.
class MinionsRestBehaviour final : public RestBehaviour {
public:
    Task<> BeginBehaviour(Ref<IEnemyAnimator> animator, CancellationToken token) override {
        EnemyBehaviour::BeginBehaviour(animator, token);
        animator->Sleep();
        OnCloseEyes.Raise();
        return {};
    }

    Task<State> DoOnHearNoise(Vec3 noisePosition, Location noiseLocation, CancellationToken token) override {
        // No `wakingUp` guard applies here, so each noise handled gets this reaction, and the next
        // state is asked for without awaiting it.
        enemyAnimator->GetUpCage();
        return EnemyBehaviour::DoOnHearNoise(noisePosition, noiseLocation, token);
    }
};

class ActiveObjectWhileSleeping final : public Component {
public:
    static void Describe(Schema<ActiveObjectWhileSleeping>& schema) {
        schema.Required("objectToActive", &ActiveObjectWhileSleeping::objectToActive);
    }

private:
    void OnStart() override {
        auto& restBehaviour = GetObject().Require<IEnemyRestBehaviour>();
        restBehaviour.OnStartSleeping.Add(this, &ActiveObjectWhileSleeping::Show);
        // A noise can raise this before the get-up clip, and leaving the rest raises it again, so
        // `Hide` must bear being called twice.
        restBehaviour.OnStopSleeping.Add(this, &ActiveObjectWhileSleeping::Hide);
    }

    void Show() { objectToActive->SetActive(true); }
    void Hide() { objectToActive->SetActive(false); }

    Ref<SceneObject> objectToActive;
};

}  // namespace

void RegisterSleepingRests(TypeRegistry& types) {
    types.Add<EnemyRestBehaviour, MinionsRestBehaviour, ActiveObjectWhileSleeping>();
}

}  // namespace vorn
