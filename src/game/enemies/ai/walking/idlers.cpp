/*
 * Gives characters something to do between and after walks. RandomWander runs a loop: pause with
 * an idle clip, draw a nearby point, walk there, and pause again when the walker reports its
 * arrival. The other component uses the same arrival event to move an animator parameter about.
 * Both lean on the walker raising that event repeatedly while it stands near its goal, and the
 * wanderer's waiting flag keeps the repeats from starting more pauses.
 */
#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/contacts.h"
#include "game/core/interfaces/time_adapter.h"
#include "game/enemies/ai/enemy_ai_families.h"
#include "game/enemies/ai/interfaces/walking.h"

namespace vorn {
namespace {

/// A harmless character that strolls about, and idles between its walks.
class RandomWander final : public Component, public virtual ITriggerListener {
public:
    static void Describe(Schema<RandomWander>& schema) {
        schema.Required("animator", &RandomWander::animator)
            .Required("enemyWalker", &RandomWander::enemyWalker)
            .Required("pathCalculator", &RandomWander::pathCalculator)
            .Field("dampTimeForAnimator", &RandomWander::dampTimeForAnimator)
            .Field("dampDeltaTimeForAnimator", &RandomWander::dampDeltaTimeForAnimator)
            .Field("idleClips", &RandomWander::idleClips)
            .Field("wanderRadius", &RandomWander::wanderRadius)
            .Inject(&RandomWander::timeAdapter, &RandomWander::navigation);
    }

    // Touching a trigger in mid-walk sends the character elsewhere. During a pause the waiting
    // flag makes this do nothing.
    void OnOverlapBegan(Collider&) override { SetNewDestination(); }

private:
    static constexpr int kShortestPause = 2000;
    static constexpr int kLongestPause = 7000;
    /// After this many, the last point has to do.
    static constexpr int kMostDraws = 10;

    void OnCreated() override { enemyWalker->OnWalkingDestinationReached.Add(this, &RandomWander::DestinationReached); }
    // Enabling counts as an arrival, so the loop opens with a pause and not with a walk.
    void OnEnabled() override { DestinationReached(); }

    /// Every frame: a single damped step at the start of a walk would hardly move the clip's pace, and what it moved
    /// would stay on through the pause.
    void OnFrame() override {
        animator->SetFloat("walkSpeed", enemyWalker->Speed(), dampTimeForAnimator,
                           dampDeltaTimeForAnimator * GetClock().Step());
    }

    Task<> DestinationReached() {
        // Arrival can be reported in several frames running. Without this test each report would
        // start its own pause, and each pause its own walk.
        if (waiting || !IsLive()) co_return;
        {
            // The block ends the flag's life before SetNewDestination is called. That method
            // returns at once while waiting is set, so in a wider scope the character would never
            // walk again.
            const ScopedFlag pausing{waiting};
            enemyWalker->StopAbility();
            animator->SetInt("idleState", GetRandom().Range(0, idleClips));
            co_await timeAdapter->Delay(GetRandom().Range(kShortestPause, kLongestPause));
        }
        // IsLive is tested again in there, because the character may have gone during the seconds
        // of the pause.
        SetNewDestination();
    }

    void SetNewDestination() {
        if (waiting || !IsLive()) return;
        for (int draw = 0; draw < kMostDraws; ++draw) {
            const Vec3 point = RandomNavSphere(GetTransform().Position(), wanderRadius);
            // The path has to be handed over before its length can be asked for. A point 1.5 away
            // behind a wall may be 6 away on foot, and with a radius of 2 it is drawn again. If
            // the draws run out, the last path set is the one walked.
            enemyWalker->SetDestination(pathCalculator->CalculatePath(point), point);
            if (enemyWalker->RemainingDistanceToDestination() <= wanderRadius) break;
        }
        enemyWalker->BeginAbility();
    }

    Vec3 RandomNavSphere(Vec3 origin, float distance) {
        const Vec3 point = origin + GetRandom().InsideUnitSphere() * distance;
        // Snapping to the mesh can add up to distance once more, so with a radius of 2 the result
        // may lie nearly 4 away; the length test in SetNewDestination sorts such points out. With
        // no mesh in range the character's own position is returned.
        return navigation->NearestPoint(point, distance).value_or(origin);
    }

    Ref<Animator> animator;
    Ref<IEnemyWalker> enemyWalker;
    Ref<IPathCalculator> pathCalculator;
    float dampTimeForAnimator = 0.1f;
    // Scales the frame's step for the damping: at 2 the parameter settles as if time ran twice as
    // fast.
    float dampDeltaTimeForAnimator = 1;
    int idleClips = 1;
    float wanderRadius = 2;
    Ref<ITimeAdapter> timeAdapter;
    Ref<Navigation> navigation;
    bool waiting = false;
};

/// Lets a parameter drift among the idle variants while the walker is at its destination.
class EnemyIdleWithRandomAnimatorParameter final : public Component {
public:
    static void Describe(Schema<EnemyIdleWithRandomAnimatorParameter>& schema) {
        using Self = EnemyIdleWithRandomAnimatorParameter;
        schema.Required("parameterName", &Self::parameterName)
            .Field("animationsCount", &Self::animationsCount)
            .Required("animator", &Self::animator)
            .Required("enemyWalker", &Self::enemyWalker);
    }

private:
    static constexpr float kDamping = 0.3f;

    void OnStart() override {
        enemyWalker->OnWalkingDestinationReached.Add(this, &EnemyIdleWithRandomAnimatorParameter::DestinationReached);
    }

    void DestinationReached() {
        // EnemyWalkerNavigation raises the event in each frame spent near the goal, and each call
        // draws afresh and takes one damped step. The parameter therefore wanders between variants
        // and does not jump to one.
        const auto variant = static_cast<float>(GetRandom().Range(0, animationsCount));
        // The step is scaled down too: a frame of 0.02 seconds passes 0.006, which slows the drift
        // further.
        animator->SetFloat(parameterName, variant, kDamping, kDamping * GetClock().Step());
    }

    std::string parameterName;
    int animationsCount = 1;
    Ref<Animator> animator;
    Ref<IEnemyWalker> enemyWalker;
};

}  // namespace

void RegisterIdlers(TypeRegistry& types) { types.Add<RandomWander, EnemyIdleWithRandomAnimatorParameter>(); }

}  // namespace vorn
