/*
 * Decides in each frame whether an enemy sees the player, and turns the enemy's head accordingly.
 * The player's side supplies a point to aim at, a collider to hit and a visibility flag that other
 * code sets. SeeTargetAbility combines distance, angle and a ray into one answer, stores it for
 * SeeTarget() and raises OnTargetSeen or OnTargetLost. HeadLookBehaviour listens to those events
 * and acts only when the answer changes.
 */
#include "engine/animation/head_look_at.h"
#include "engine/physics/physics.h"
#include "game/enemies/ai/enemy_ai_families.h"
#include "game/enemies/ai/interfaces/enemy_animator.h"
#include "game/enemies/ai/interfaces/perception.h"
#include "game/player/interfaces/player.h"

namespace vorn {
namespace {

// The two belong together: a sight ray is aimed at checkPosition and counts only if the first
// thing it hits is collider. Moving the point out of the collider's outline would make the player
// unseen from some sides.
struct TargetColliderCheckPosition {
    static void Describe(Schema<TargetColliderCheckPosition>& schema) {
        schema.Required("collider", &TargetColliderCheckPosition::collider)
            .Required("checkPosition", &TargetColliderCheckPosition::checkPosition);
    }

    Ref<Collider> collider;
    Ref<Transform> checkPosition;
};

/// What enemies look at, on the player.
class TargetBehaviour final : public Component, public ITarget {
public:
    static void Describe(Schema<TargetBehaviour>& schema) {
        schema.Required("feetPos", &TargetBehaviour::feetPos)
            .Required("targetCollidersCheckPositionFree", &TargetBehaviour::targetCollidersCheckPositionFree);
    }

    bool IsVisible() const override { return visible; }
    void SetIsVisible(bool value) override { visible = value; }
    Ref<Transform> CheckPosition() const override { return targetCollidersCheckPositionFree.checkPosition; }
    Ref<Transform> FeetPosition() const override { return feetPos; }
    // The type is qualified because, inside this class, the plain name Collider means this method.
    Ref<vorn::Collider> Collider() const override { return targetCollidersCheckPositionFree.collider; }

private:
    Ref<Transform> feetPos;
    TargetColliderCheckPosition targetCollidersCheckPositionFree;
    // A switch, not a measurement: nothing in this class works it out. While it is false, neither
    // the sight test nor the catcher's reach test can succeed, however clear the ray.
    bool visible = true;
};

class SeeTargetAbility final : public Component, public IEnemySeeTarget {
public:
    static void Describe(Schema<SeeTargetAbility>& schema) {
        schema.Field("layersToCheck", &SeeTargetAbility::layersToCheck)
            .Required("originTransform", &SeeTargetAbility::originTransform)
            .Field("maxDistance", &SeeTargetAbility::maxDistance)
            .Field("minAngle", &SeeTargetAbility::minAngle)
            .Field("maxAngle", &SeeTargetAbility::maxAngle)
            .Field("lookAt", &SeeTargetAbility::lookAt)
            .Field("debugs", &SeeTargetAbility::debugs)
            .Inject(&SeeTargetAbility::player, &SeeTargetAbility::physics);
    }

    bool SeeTarget() const override { return seeTarget; }
    Ref<Transform> OriginPoint() const override { return originTransform; }
    void BeginAbility() override { looking = true; }
    void StopAbility() override { looking = false; }

private:
    /// This near, the player is noticed from behind too.
    static constexpr float kCloseRange = 1.5f;

    void OnFrame() override {
        // Folds three cases into one null: the ability is stopped, there is no player, or the
        // player has no target.
        const Ref<ITarget> target = looking && player ? player->TargetBehaviour() : nullptr;
        if (!target) {
            seeTarget = false;
            return;
        }
        const bool seen = CanSee(*target);
        // The head component and the events follow the result in each frame, not just on a change,
        // so subscribers must put up with repeats.
        if (lookAt) lookAt->SetComponentEnabled(seen);
        (seen ? OnTargetSeen : OnTargetLost).Raise();
        // Stored after the events, so a subscriber that calls SeeTarget() from its handler still
        // gets the previous frame's answer.
        seeTarget = seen;
    }

    bool CanSee(const ITarget& target) {
        const Vec3 eyes = originTransform->Position();
        const Vec3 toTarget = target.CheckPosition()->Position() - eyes;
        const bool close = Length(toTarget) < kCloseRange;
        // Closeness waives the angle but not the ray. A player 1.2 behind the eyes passes this
        // line, yet a wall between them still hides him.
        if (!close && !IsInView(toTarget)) return false;

        // The ray runs for maxDistance rather than stopping at the check position, so it can still
        // meet the collider when the point lies a little in front of the surface.
        const auto hit = physics->CastRay({eyes, Normalized(toTarget)}, maxDistance, layersToCheck, Triggers::Ignore);
        if (!hit) return false;
        // Whatever is hit first decides, so any other collider on the checked layers blocks the
        // view, including another one of the player's own.
        const bool clear = hit->collider == target.Collider();
        const bool seen = clear && target.IsVisible();
        if (debugs) {
            if (close) Log().Info("ve al player porque está muy cerca");
            if (close && seen) Log().Info("Called OnTargetSeen");
            if (!clear) Log().Info("No ve al player poruqe hay algo en medio:{}", hit->collider->GetObject().Name());
        }
        return seen;
    }

    bool IsInView(Vec3 toTarget) const {
        const float angle = AngleBetween(toTarget, originTransform->Forward());
        // With the defaults, a player 10 away and 60 degrees off the forward axis is in view. At
        // 120 degrees off, or 16 away, he is not.
        return angle >= minAngle && angle <= maxAngle && Length(toTarget) < maxDistance;
    }

    LayerMask layersToCheck = LayerMask::All();
    Ref<Transform> originTransform;
    float maxDistance = 15;
    float minAngle = -90;
    float maxAngle = 90;
    Ref<HeadLookAt> lookAt;
    bool debugs = false;
    Ref<IPlayer> player;
    Ref<Physics> physics;
    bool looking = false;
    bool seeTarget = false;
};

/// Turns the enemy's head to the player's camera while he is in sight.
class HeadLookBehaviour final : public Component {
public:
    static void Describe(Schema<HeadLookBehaviour>& schema) {
        schema.Required("lookAt", &HeadLookBehaviour::lookAt)
            .Required("seeTarget", &HeadLookBehaviour::seeTarget)
            .Inject(&HeadLookBehaviour::player);
    }

private:
    void OnStart() override {
        // Puts the component in the state that looking = false stands for. StopLooking does
        // nothing while the flag is false, so it could not do this later.
        lookAt->SetComponentEnabled(false);
        seeTarget->OnTargetSeen.Add(this, &HeadLookBehaviour::BeginLooking);
        seeTarget->OnTargetLost.Add(this, &HeadLookBehaviour::StopLooking);
        // A disabled AI may no longer report a lost target, so the head is released by this event
        // as well.
        GetObject().Require<IEnemyAnimator>().OnDisableAI.Add(this, &HeadLookBehaviour::StopLooking);
    }

    void BeginLooking() {
        // The guard turns the repeated OnTargetSeen into a single start, and the camera is fetched
        // only at that moment.
        if (!looking) LookAt(player->PlayerCamera()->Transform());
    }

    void StopLooking() {
        if (looking) LookAt(nullptr);
    }

    // The one place where flag, target and component change, which keeps them in step. The target
    // is set before the component is enabled, so it does not start on an old one.
    void LookAt(const Ref<Transform>& target) {
        looking = static_cast<bool>(target);
        lookAt->SetTarget(target);
        lookAt->SetComponentEnabled(looking);
    }

    Ref<HeadLookAt> lookAt;
    Ref<IEnemySeeTarget> seeTarget;
    Ref<IPlayer> player;
    bool looking = false;
};

}  // namespace

void RegisterSight(TypeRegistry& types) { types.Add<TargetBehaviour, SeeTargetAbility, HeadLookBehaviour>(); }

}  // namespace vorn
