/*
 * Moves enemies through the places where plain walking fails: links between parts of the mesh, and
 * low passages. ClimbAbility watches the agent, takes the body from it at a link, tweens it to the
 * near end and then along the link, and gives it back. CrouchAbility is driven by trigger volumes
 * alone. Both report to the enemy's animator and walker, so pose and speed change together.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/physics/contacts.h"
#include "engine/tween/tweens.h"
#include "game/core/interfaces/run.h"
#include "game/core/interfaces/time_adapter.h"
#include "game/enemies/ai/enemy_ai_families.h"
#include "game/enemies/ai/interfaces/enemy_animator.h"
#include "game/enemies/ai/interfaces/walking.h"
#include "game/player/interfaces/player.h"

namespace vorn {
namespace {

/// The share of a ladder, at its top, over which a climber gets across the edge.
constexpr float kEdgeShare = 0.25f;

/// The ends of a link lie back from the wall, so the straight line between them would lead through it.
Vec3 AlongLadder(Vec3 begin, Vec3 end, float progress) {
    // Descents are computed as the mirrored ascent, so the rest can take begin as the lower end. A
    // tenth of the way down is nine tenths of the way up.
    if (begin.y > end.y) return AlongLadder(end, begin, 1 - progress);
    const Vec3 across = Flattened(end - begin);
    const float rise = end.y - begin.y;
    // A link wider than it is high is no ladder, and is crossed in a straight line.
    if (rise < Length(across)) return Lerp(begin, end, progress);
    // Height grows evenly while the sideways part waits for the top share. With a rise of 4 and 1
    // across, progress 0.5 is 2 up and still at the foot's side; 0.875 is 3.5 up and half across.
    return begin + kUp * (rise * progress) + across * InverseLerp(1 - kEdgeShare, 1, progress);
}

/// Takes over from the agent at every link of the mesh, and climbs it as a ladder.
class ClimbAbility final : public Component, public IClimb, public virtual ITriggerListener {
public:
    static void Describe(Schema<ClimbAbility>& schema) {
        schema.Required("agent", &ClimbAbility::agent)
            .Field("climbSpeed", &ClimbAbility::climbSpeed)
            .Inject(&ClimbAbility::timeAdapter, &ClimbAbility::gameRestarter, &ClimbAbility::player,
                    &ClimbAbility::tweens);
    }

    void StartAbility() override { checkingLadder = true; }

    Task<> ClimbLadder(NavLinkEnds link) override {
        const Vec3 position = GetTransform().Position();
        const float toStart = Distance(position, link.start);
        const float toEnd = Distance(position, link.end);
        // The nearer end is where the climb begins, so one link serves both directions.
        const Vec3 begin = toStart < toEnd ? link.start : link.end;
        const Vec3 end = toStart > toEnd ? link.start : link.end;
        // From here on the tweens own the position; an agent still driving it would pull against
        // them.
        agent->SetDrivesPosition(false);
        FaceLadder();

        const CancellationSource climb;
        // The copy captured here and the local must share one state, since the checks further down
        // read the local.
        const auto cancel = [this, climb] {
            if (agent->IsOnLink() && !climb.IsCancelled()) climb.Cancel();
        };
        const Ref<IEnemyPlayerKiller> killer = Find<IEnemyPlayerKiller>();
        const Connection onKill = killer ? killer->OnKillPlayerBegin.Connect(this, cancel) : Connection{};
        const Connection onRunEnd = gameRestarter->OnEndGame.Connect(this, cancel);

        co_await DOAsync(tweens->MoveTo(GetTransform(), begin, kApproachSeconds), climb.Token());
        if (!climb.IsCancelled()) {
            // Compares the height from before the approach with the far end: true means climbing
            // up.
            enemyAnimator->StartClimbing(position.y < end.y);
            enemyWalker->OnStartClimbing();
            // climbSpeed multiplies the distance, so a larger value is slower: 4 metres at 1.5
            // take 6 seconds.
            const Tween ascent = tweens->Drive(
                GetTransform(), Distance(begin, end) * climbSpeed,
                [this, begin, end](float progress) { GetTransform().SetPosition(AlongLadder(begin, end, progress)); });
            co_await DOAsync(ascent.SetEase(Ease::Linear), climb.Token());
        }
        // A cancelled climb leaves the link uncompleted and the agent not driving the body.
        // HandBackToAgent in EnemyWalkerNavigation is what turns driving on again.
        if (climb.IsCancelled()) co_return;
        // The link is closed before the agent gets the body back, so that it resumes from the far
        // side.
        agent->CompleteLink();
        agent->SetDrivesPosition(true);
        enemyAnimator->StopClimbing();
        enemyWalker->OnStopClimbing();
    }

    void OnOverlapBegan(Collider& other) override {
        if (!other.HasTag("Climb")) return;
        lastLaddderTrigger = other;
        // The volume may be entered only after the climb has begun, when the turn made at its
        // start had no ladder to face.
        if (agent->IsOnLink()) FaceLadder();
    }

    void OnOverlapEnded(Collider& other) override {
        // Volumes can overlap. Leaving an older one must not forget the one entered since.
        if (lastLaddderTrigger == &other) lastLaddderTrigger = nullptr;
    }

private:
    static constexpr float kApproachSeconds = 0.3f;
    static constexpr int kRestMilliseconds = 20;

    void OnStart() override {
        enemyAnimator = GetObject().Require<IEnemyAnimator>();
        enemyWalker = GetObject().Require<IEnemyWalker>();
        // Otherwise the agent would cross links by itself and leave nothing to climb.
        agent->SetCrossesLinks(false);
        StartAbility();
    }

    void OnFrame() override {
        if (checkingLadder && agent->IsOnLink() && player->Alive()) ClimbCurrentLink();
    }

    Task<> ClimbCurrentLink() {
        // Closes the gate that OnFrame tests, so that one link does not start a climb in each
        // frame. The scope exit opens it again however the climb ends, but only after the short
        // rest that follows.
        checkingLadder = false;
        const ScopeExit reopen{[this] { StartAbility(); }};
        // The link is dereferenced without a test; OnFrame starts this only while the agent is on
        // one.
        co_await ClimbLadder(*agent->CurrentLink());
        co_await timeAdapter->Delay(kRestMilliseconds);
    }

    void FaceLadder() {
        // With no volume touched, the enemy keeps the facing it has. Otherwise it takes the
        // volume's own rotation, going up or down alike.
        if (!lastLaddderTrigger) return;
        tweens->RotateTo(GetTransform(), lastLaddderTrigger->GetTransform().Euler(), kApproachSeconds);
    }

    Ref<NavAgent> agent;
    /// Seconds for a metre.
    float climbSpeed = 1.5f;
    Ref<ITimeAdapter> timeAdapter;
    Ref<IGameRestarter> gameRestarter;
    Ref<IPlayer> player;
    Ref<Tweens> tweens;
    Ref<IEnemyAnimator> enemyAnimator;
    Ref<IEnemyWalker> enemyWalker;
    Ref<Collider> lastLaddderTrigger;
    bool checkingLadder = false;
};

/// Keeps the enemy down while it is inside any volume tagged "Crouch".
class CrouchAbility final : public Component, public ICrouch, public virtual ITriggerListener {
public:
    void StartAbility() override {
        colliders.clear();
        StandUp();
    }

    void OnOverlapBegan(Collider& other) override {
        if (!other.HasTag("Crouch")) return;
        // Each volume is held once, and the enemy rises only when the list is empty. Going from A
        // into an overlapping B and then leaving A keeps it down, because B is still listed.
        if (std::ranges::count(colliders, Ref<Collider>{other}) == 0) colliders.emplace_back(other);
        GetObject().Require<IEnemyAnimator>().StartCrouching();
        GetObject().Require<IEnemyWalker>().OnStartCrouching();
    }

    void OnOverlapEnded(Collider& other) override {
        if (!other.HasTag("Crouch")) return;
        std::erase(colliders, Ref<Collider>{other});
        if (colliders.empty()) StandUp();
    }

private:
    void StandUp() {
        GetObject().Require<IEnemyWalker>().OnStopCrouching();
        GetObject().Require<IEnemyAnimator>().StopCrouching();
    }

    std::vector<Ref<Collider>> colliders;
};

}  // namespace

void RegisterLaddersAndCrawls(TypeRegistry& types) { types.Add<ClimbAbility, CrouchAbility>(); }

}  // namespace vorn
