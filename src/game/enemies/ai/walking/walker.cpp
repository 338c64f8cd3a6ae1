/*
 * Carries out an enemy's movement on a navigation agent and finds the paths for it. A caller gets
 * a path from the calculator, passes it to SetDestination and calls BeginAbility; from then on the
 * walker turns the body in each frame and raises OnWalkingDestinationReached near the goal.
 * Posture and the run flag choose the speed. Scripted moves take the body from the agent for a
 * while, and it must be handed back before ordinary walking goes on.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/tween/tweens.h"
#include "game/enemies/ai/enemy_ai_families.h"
#include "game/enemies/ai/interfaces/enemy_data.h"
#include "game/enemies/ai/interfaces/walking.h"
#include "game/enemies/ai/interfaces/zones.h"

namespace vorn {
namespace {

/// Stands between an enemy and its navigation agent, whose angular speed it uses as a blend rate.
class EnemyWalkerNavigation final : public Component, public IEnemyWalker {
public:
    static void Describe(Schema<EnemyWalkerNavigation>& schema) {
        schema.Field("capsuleCollider", &EnemyWalkerNavigation::capsuleCollider)
            .Required("agent", &EnemyWalkerNavigation::agent)
            .Field("minDistanceToReachTarget", &EnemyWalkerNavigation::minDistanceToReachTarget)
            .Field("runSpeed", &EnemyWalkerNavigation::runSpeed)
            .Field("walkSpeed", &EnemyWalkerNavigation::walkSpeed)
            .Field("crouchSlowSpeed", &EnemyWalkerNavigation::crouchSlowSpeed)
            .Field("crouchFastSpeed", &EnemyWalkerNavigation::crouchFastSpeed)
            .Inject(&EnemyWalkerNavigation::tweens);
    }

    Vec3 Destination() const override { return agent->Destination(); }
    Vec3 Position() const override { return GetTransform().Position(); }
    float Speed() const override { return agent->Speed(); }
    float RemainingDistanceToDestination() const override { return agent->RemainingDistance(); }
    bool IsRunning() const override { return run; }

    // Only the path counts here; the target point that comes with it is ignored.
    void SetDestination(const NavPath& path, Vec3) override { agent->SetPath(path); }
    /// Lets the agent plan the way itself.
    void SetDestination(Vec3 targetPos) { agent->SetDestination(targetPos); }

    void BeginAbility() override { BeginAbility(false); }

    void BeginAbility(bool running) override {
        walking = true;
        run = running;
        agent->SetStopped(false);
        // Posture outranks pace: with the default fields, a running enemy gets 3.5 upright but 0.7
        // while crouching.
        SetSpeed(crouching ? CrouchingSpeed() : UprightSpeed());
    }

    void StopAbility() override {
        walking = false;
        agent->SetStopped(true);
        // Without this the agent could glide on with the velocity it had.
        agent->SetVelocity({});
        SetSpeed(0);
    }

    void OnStartCrouching() override {
        crouching = true;
        // StopAbility sets the speed to 0, so a standing enemy is not given a speed by crouching
        // down. BeginAbility picks the crouching speed later from the flag.
        if (Speed() > 0) SetSpeed(CrouchingSpeed());
    }

    void OnStopCrouching() override {
        crouching = false;
        if (walking) SetSpeed(UprightSpeed());
    }

    void OnStartClimbing() override {
        // The climb itself is timed by the ladder's tween; this speed is for the agent and for
        // those who listen to OnWalkSpeedUpdated.
        if (Speed() > 0) SetSpeed(kLadderSpeed);
    }

    void OnStopClimbing() override {
        if (walking) SetSpeed(UprightSpeed());
    }

    void OnDie() override {
        if (capsuleCollider) capsuleCollider->SetComponentEnabled(false);
    }

    void OnResurrect() override {
        agent->SetComponentEnabled(true);
        if (capsuleCollider) capsuleCollider->SetComponentEnabled(true);
    }

    Task<> MoveToTransform(Ref<Transform> transformToMove, Location location) override {
        // Beyond 2 the enemy jumps to the place, while nearer it is seen walking there: 1.5 away
        // at a walkSpeed of 1 takes 1.5 seconds.
        if (Distance(Position(), transformToMove->Position()) > kLongestApproach) {
            MoveToTransformInstant(transformToMove);
        } else {
            co_await MoveToTransformSmooth(transformToMove);
        }
        // The location changes only once the body has arrived, after the awaited approach. Enemies
        // without a location changer skip it.
        if (const auto locationChanger = Find<ILocationChanger>()) locationChanger->SetLocation(location);
    }

    void MoveToTransformInstant(const Ref<Transform>& transformToMove) override {
        GetTransform().SetPose(transformToMove->Position(), transformToMove->Rotation());
        HandBackToAgent();
        // A climb or an approach under way would drag the enemy back.
        tweens->KillAll(GetTransform());
    }

    Task<> MoveToTransformSmooth(Ref<Transform> transformToMove) override {
        // The agent must let go first, or it would fight the tween over the position.
        agent->SetDrivesPosition(false);
        const float seconds = SecondsToWalkTo(transformToMove->Position());
        TweenSequence approach = tweens->Sequence();
        // Move and turn run side by side for the same time, so the enemy arrives already facing
        // the right way.
        approach.Append(tweens->MoveTo(GetTransform(), transformToMove->Position(), seconds))
            .Join(tweens->RotateTo(GetTransform(), transformToMove->Euler(), seconds));
        co_await DOAsync(approach);
        HandBackToAgent();
    }

    Task<> MoveToPosition(Vec3 position) override {
        return DOAsync(tweens->MoveTo(GetTransform(), position, SecondsToWalkTo(position)));
    }

private:
    static constexpr float kLadderSpeed = 0.4f;
    static constexpr float kLongestApproach = 2;

    void OnStart() override {
        const Ref<IEnemyProperties> properties = Find<IEnemyProperties>();
        // Without stats the configured speeds stay in force.
        if (!properties) return;
        const IEnemyStats& stats = *properties->CurrentStats();
        runSpeed = stats.RunSpeed();
        walkSpeed = stats.Speed();
        crouchSlowSpeed = stats.CrouchSlowSpeed();
        crouchFastSpeed = stats.CrouchFastSpeed();
        // Walking may have begun before the stats were read. Beginning again with the same pace
        // applies the new speeds.
        if (walking) BeginAbility(run);
    }

    void OnFrame() override {
        // Off the mesh there is no usable path, so neither the turn nor the arrival test is made.
        if (!walking || !agent->IsOnMesh()) return;
        // On a ladder the climb has the body.
        if (!agent->IsOnLink()) TurnToNextCorner();
        // Raised again in each frame until the walker is stopped or sent farther away. The idle
        // components rely on this, and other subscribers must allow for it.
        if (agent->RemainingDistance() < minDistanceToReachTarget) OnWalkingDestinationReached.Raise();
    }

    void TurnToNextCorner() {
        // Height is dropped, so on a slope the enemy turns without tilting. Standing right on the
        // corner leaves no heading, and the rotation stays as it is.
        const Vec3 heading = Normalized(Flattened(agent->SteeringTarget() - Position()));
        if (heading == Vec3{0}) return;
        // This is a share of the remaining turn, not an angle: an angular speed of 5 and a step of
        // 0.02 give 0.1, a tenth of what is left, so the turn slows as it closes.
        const float blend = agent->AngularSpeed() * GetClock().Step();
        GetTransform().SetRotation(Slerp(GetTransform().Rotation(), Facing(heading), blend));
    }

    float UprightSpeed() const { return run ? runSpeed : walkSpeed; }
    float CrouchingSpeed() const { return run ? crouchFastSpeed : crouchSlowSpeed; }
    float SecondsToWalkTo(Vec3 position) const {
        // The walking speed is used even for a runner. A speed of 0 would divide by zero, so the
        // move then takes no time.
        return walkSpeed > 0 ? Distance(Position(), position) / walkSpeed : 0;
    }

    // Speed changes in this class go through here, so that subscribers hear of each one.
    void SetSpeed(float speed) {
        agent->SetSpeed(speed);
        OnWalkSpeedUpdated.Raise(speed);
    }

    void HandBackToAgent() {
        agent->SetDrivesPosition(true);
        // The body was moved without the agent. Warping brings the agent to it; otherwise it would
        // go on from where it had last been.
        agent->Warp(Position());
    }

    Ref<Collider> capsuleCollider;
    Ref<NavAgent> agent;
    float minDistanceToReachTarget = 0.6f;
    float runSpeed = 3.5f;
    float walkSpeed = 1;
    float crouchSlowSpeed = 0.7f;
    float crouchFastSpeed = 0.7f;
    Ref<Tweens> tweens;
    bool walking = false;
    bool crouching = false;
    /// The last request; a stop does not clear it.
    bool run = false;
};

/// Finds the way to a target, or else to the nearest point of the mesh.
class PathCalculatorAbilityNavigation final : public Component, public IPathCalculator {
public:
    static void Describe(Schema<PathCalculatorAbilityNavigation>& schema) {
        schema.Required("agent", &PathCalculatorAbilityNavigation::agent)
            .Inject(&PathCalculatorAbilityNavigation::navigation);
    }

    void Init() override {}

    NavPath CalculatePath(Vec3 targetPosition) override {
        NavPath path;
        if (!agent->IsComponentEnabled() || agent->FindPath(targetPosition, path)) return path;
        if (const auto nearest = navigation->NearestPoint(targetPosition, kSampleDistance)) {
            agent->FindPath(*nearest, path);
        } else {
            Log().Info("NO hay camino de ninguna manera");
        }
        return path;
    }

private:
    static constexpr float kSampleDistance = 2.5f;

    Ref<NavAgent> agent;
    Ref<Navigation> navigation;
};

/// An ordered list of points, kept for the level.
class CheckPointsPath final : public Component {
public:
    static void Describe(Schema<CheckPointsPath>& schema) { schema.Field("path", &CheckPointsPath::path); }

    const std::vector<Ref<Transform>>& Path() const { return path; }

private:
    std::vector<Ref<Transform>> path;
};

}  // namespace

void RegisterWalker(TypeRegistry& types) {
    types.Add<EnemyWalkerNavigation, PathCalculatorAbilityNavigation, CheckPointsPath>();
}

}  // namespace vorn
