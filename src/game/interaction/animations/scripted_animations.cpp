/*
 * Provides two ready-made plays on top of `PlayAnimation`. `DummyAnimation` prepares the player,
 * attaches the camera to its own transform, runs one clip on the rig and ends at the pose the
 * camera has reached. `BasicTeleportAnimation` fixes its end pose first and then goes straight
 * from preparation to the end.
 */
#include "engine/animation/animator.h"
#include "engine/physics/character_controller.h"
#include "game/core/interfaces/time_adapter.h"
#include "game/interaction/animations/play_animation.h"
#include "game/interaction/interaction_families.h"
#include "game/player/interfaces/player.h"

namespace vorn {

namespace {

class IDummyAnimation : public virtual Tracked {};

/// Sits on a bone of an animated rig. The camera rides it for one clip, and the player's middle ends where it arrives.
class DummyAnimation final : public PlayAnimation, public IDummyAnimation {
public:
    static void Describe(Schema<DummyAnimation>& schema) {
        schema.Base<PlayAnimation>()
            .Required("animator", &DummyAnimation::animator)
            .Required("customAnimation", &DummyAnimation::customAnimation);
    }

    Task<> EndAnimation(CancellationToken token) override {
        // Must be read before the base method runs, because that one frees the camera and then
        // moves it to the stored pose.
        SetEndPose(*player->PlayerCamera()->Transform());
        return PlayAnimation::EndAnimation(token);
    }

private:
    Task<> Perform(CancellationToken token) override {
        co_await PreparePlayerForAnimation(token);
        const auto movement = player->PlayerCamera()->CameraMovement();
        co_await movement->AttachToTransformAndCopy(GetTransform(), {}, preparePlayerForAnimationTime, token);
        co_await PlayDummy(token);
    }

    Task<> PlayDummy(CancellationToken token) {
        SwitchRig(true);
        // Switches the rig off on every way out, cancellation included. The animator is tested
        // because it may have been destroyed during the wait. `EndAnimation` is awaited inside
        // this scope, so the end pose is read while the rig is still on.
        const ScopeExit rest{[this] {
            if (animator) SwitchRig(false);
        }};
        animator->Play(customAnimation->Name());
        // The end is timed by the clip's length, not reported by the animator: a clip of 3 s gives
        // a wait of 3 s.
        co_await timeAdapter->Delay(Seconds{customAnimation->Length()}, token);
        co_await EndAnimation(token);
    }

    void SwitchRig(bool on) {
        animator->SetComponentEnabled(on);
        animator->Rebind();
    }

    Ref<Animator> animator;
    ClipRef customAnimation;
};

/// Plays nothing: it holds the player where he stands, or puts his middle at its own pose.
class BasicTeleportAnimation final : public PlayAnimation {
public:
    static void Describe(Schema<BasicTeleportAnimation>& schema) {
        schema.Base<PlayAnimation>().Field("usePlayerPosition", &BasicTeleportAnimation::usePlayerPosition);
    }

private:
    Task<> Perform(CancellationToken token) override {
        // Chosen before the preparation, so the player returns to where he stood when the play
        // began. The controller's transform is used because the end pose is applied to the
        // character controller.
        SetEndPose(usePlayerPosition ? player->PlayerMovement()->CharacterController()->GetTransform()
                                     : GetTransform());
        co_await PreparePlayerForAnimation(token);
        co_await EndAnimation(token);
    }

    bool usePlayerPosition = true;
};

}  // namespace

void RegisterScriptedAnimations(TypeRegistry& types) { types.Add<DummyAnimation, BasicTeleportAnimation>(); }

}  // namespace vorn
