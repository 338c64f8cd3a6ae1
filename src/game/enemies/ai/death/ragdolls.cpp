/*
 * Switches an enemy's bones between animation and physics, and blends them back after a fall.
 * EnemyRagdoll listens to the IKillable on its object and passes the events through its base class
 * to the bones, where RagdollBone makes its rigid body kinematic or free. The blend does not go
 * through that path: it finds the bones itself and writes to their transforms. It needs
 * RecordAnimationData first, then StartLerping, then LerpToAnimation as often as the pose should
 * advance.
 */
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tweens.h"
#include "game/enemies/ai/death/rag_doll_ability.h"
#include "game/enemies/ai/enemy_ai_families.h"

namespace vorn {
namespace {

/// Falls and gets up with the deaths of its enemy.
class EnemyRagdoll final : public RagDollAbility {
public:
    void Initialize() override {
        // The base collects the bones before the events are connected, so a collapse finds the
        // list filled and each bone's pose saved. Require makes an IKillable on the same object a
        // precondition.
        RagDollAbility::Initialize();
        auto& killableEnemy = GetObject().Require<IKillable>();
        killableEnemy.OnActiveRagdoll.AddOnce(this, &EnemyRagdoll::Collapse);
        killableEnemy.OnBeResurrected.AddOnce(this, &EnemyRagdoll::RestoreRagdoll);
    }

private:
    // Picks the EnableRagdoll without a reason, which frees the bones; the overload that takes a
    // DieReason has an empty body in the base class.
    void Collapse() { EnableRagdoll(); }
};

class RagdollBone final : public Component, public IBone {
public:
    static void Describe(Schema<RagdollBone>& schema) { schema.Field("boneType", &RagdollBone::boneType); }

    Ref<Transform> BoneTransform() const override { return GetTransform(); }
    vorn::BoneType BoneType() const { return boneType; }
    void SetBoneType(vorn::BoneType value) { boneType = value; }
    bool Kinematic() const override { return Body().IsKinematic(); }
    void SetKinematic(bool value) override { Body().SetKinematic(value); }
    void PushForce(Vec3 force, ForceMode forceMode) override { Body().AddForce(force, forceMode); }

    void Initialize() override {
        // The pose is local, so a later restore puts the bone back relative to its parent,
        // wherever the enemy has moved since. Calling this on a fallen body would make the fallen
        // pose the one to restore.
        originalPosition = GetTransform().LocalPosition();
        originalEuler = GetTransform().LocalEuler();
        SetKinematic(true);
        GetObject().SetTag("Body");
        GetObject().SetLayer(GetWorld().GetProject().LayerNamed("Ragdoll"));
    }

    void RestoreBone() override {
        // Takes the body away from physics before the pose is written, so the simulation does not
        // go on moving the bone afterwards.
        SetKinematic(true);
        GetTransform().SetLocalPosition(originalPosition);
        GetTransform().SetLocalEuler(originalEuler);
    }

private:
    // Looked up at each use, so a bone needs a RigidBody on its own object.
    RigidBody& Body() const { return GetObject().Require<RigidBody>(); }

    vorn::BoneType boneType = vorn::BoneType::Body;
    Vec3 originalPosition;
    Vec3 originalEuler;
};

/// The local pose of a bone in the animation, and where the ragdoll left it.
struct AnimationInitialBoneTransformData {
    explicit AnimationInitialBoneTransformData(const Ref<Transform>& bone)
        : bone(bone), position(bone->LocalPosition()), rotation(bone->LocalRotation()) {}

    Ref<Transform> bone;
    Vec3 position;
    Quat rotation;
    Vec3 ragdollPosition;
    Quat ragdollRotation;
};

/// Blends the bones from where they fell back to a recorded pose. Only the events of clips drive it.
class ResurrectFromRagdollToAnimation final : public Component {
public:
    static void Describe(Schema<ResurrectFromRagdollToAnimation>& schema) {
        using Self = ResurrectFromRagdollToAnimation;
        schema.Field("blendSpeed", &Self::blendSpeed)
            .Field("wakeupAnimation", &Self::wakeupAnimation)
            .Field("animator", &Self::animator)
            .Field("ragdollAbility", &Self::ragdollAbility)
            .Inject(&Self::tweens)
            .Method("RecordAnimationData", &Self::RecordAnimationData)
            .Method("StartLerping", &Self::StartLerping)
            .Method("FinishLerping", &Self::FinishLerping)
            .Method("LerpToAnimation", &Self::LerpToAnimation);
    }

private:
    static constexpr float kBlendSeconds = 1;

    void RecordAnimationData() {
        // A new recording replaces the last one; without this each bone would be listed twice
        // after a second call. The constructor of the entry reads the local pose at this moment.
        wakeupAnimationData.clear();
        for (const Ref<IBone>& bone : GetObject().FindAllInChildren<IBone>()) {
            wakeupAnimationData.emplace_back(bone->BoneTransform());
        }
    }

    void StartLerping() {
        blendSpeed = 0;
        // The tween changes only the fraction, from 0 towards 1 within kBlendSeconds. The bones
        // themselves move when LerpToAnimation is called.
        tweens->Drive(*this, kBlendSeconds, [this](float progress) { blendSpeed = progress; }).OnComplete(this, [this] {
            FinishLerping();
        });
        for (AnimationInitialBoneTransformData& data : wakeupAnimationData) {
            // The entry holds only the transform, so the bone is found again through its object.
            // Once kinematic, it stays where the blend puts it instead of being pulled on by
            // physics.
            data.bone->GetObject().Require<IBone>().SetKinematic(true);
            data.ragdollPosition = data.bone->LocalPosition();
            data.ragdollRotation = data.bone->LocalRotation();
        }
        lerping = true;
    }

    void FinishLerping() { lerping = false; }

    void LerpToAnimation() {
        for (const AnimationInitialBoneTransformData& data : wakeupAnimationData) {
            // Starts from the pose captured in StartLerping, not from the current one, so repeated
            // calls with the same fraction give the same result. With a local x of 2 after the
            // fall and 6 in the recording, a fraction of 0.25 gives 3.
            data.bone->SetLocalPosition(Lerp(data.ragdollPosition, data.position, blendSpeed));
            data.bone->SetLocalRotation(Slerp(data.ragdollRotation, data.rotation, blendSpeed));
        }
    }

    /// 0 is the ragdoll's pose, and 1 or more the animation's.
    float blendSpeed = 10;
    ClipRef wakeupAnimation;
    Ref<Animator> animator;
    Ref<RagDollAbility> ragdollAbility;
    Ref<Tweens> tweens;
    std::vector<AnimationInitialBoneTransformData> wakeupAnimationData;
    bool lerping = false;
};

}  // namespace

// EnemyRagdoll, RagdollBone and ResurrectFromRagdollToAnimation sit in the unnamed namespace, so
// they can be named, and therefore registered, only in this source file.
void RegisterRagdolls(TypeRegistry& types) {
    types.Add<RagDollAbility, EnemyRagdoll, RagdollBone, ResurrectFromRagdollToAnimation>();
}

}  // namespace vorn
