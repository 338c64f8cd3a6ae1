#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace vorn {

class Tweens;

/// Keeps its object at the player's eyes, or at whatever it is told to follow instead.
class FollowTransformSmooth final : public Component {
public:
    static void Describe(Schema<FollowTransformSmooth>& schema);

    /// While attached, it keeps the offset and faces where its target does.
    bool Attached() const { return attached; }

    Task<> AttachToTransform(Ref<Transform> target, Vec3 offset, float attachTime, CancellationToken token);
    /// Also turns to the target's rotation on the way.
    Task<> AttachToTransformAndCopy(Ref<Transform> target, Vec3 offset, float attachTime, CancellationToken token);
    /// Leaves `Attached` as it is.
    Task<> SetTransformToFollow(Ref<Transform> target, Vec3 offset, float attachTime, CancellationToken token);
    /// Back to the eyes. An attachment under way comes to nothing.
    void Disattach();

    /// Moves the eyes, in their parent's space.
    void SetTransformToFollowPosition(Vec3 position) { transformToFollow->SetLocalPosition(position); }
    void JumpToTarget();

private:
    void OnLoaded(Reader&, const Node&) override { currentTransformToFollow = transformToFollow; }
    void OnLateFrame() override;

    TweenSequence Approach(const Ref<Transform>& target, Vec3 offset, float seconds);
    Task<> AttachAfter(Tween arrival, CancellationToken token);
    void SmoothTowards(Vec3 goal, float seconds);

    Ref<Transform> transformToFollow;
    float smoothTime = 0.1f;
    Ref<Tweens> tweens;

    Ref<Transform> currentTransformToFollow;
    Vec3 velocity;
    Vec3 followOffset;
    Tween approach;
    /// Counts the calls of `Disattach`.
    int releases = 0;
    bool attached = false;
};

/// Keeps its object at the head of the dead player's ragdoll.
class FollowRagdoll final : public Component {
public:
    static void Describe(Schema<FollowRagdoll>& schema);

    void StartCamera();

private:
    void OnFixedStep() override;

    Ref<Transform> transformToFollow;
    Ref<Tweens> tweens;
};

/// Keeps its object turned towards a transform.
class LookAtTransform final : public Component {
public:
    static void Describe(Schema<LookAtTransform>& schema);

    void SetTransformToFollow(const Ref<Transform>& target) { transformToFollow = target; }

private:
    void OnLateFrame() override;

    Ref<Transform> transformToFollow;
};

}  // namespace vorn
