#pragma once

#include "engine/scene/component.h"
#include "game/player/interfaces/movement.h"

namespace vorn {

class ItemsGrabberAnimator;
class Tweens;

/// Drives the animator of the player's body, and plays his scripted moves.
class PlayerAnimator final : public Component, public virtual IPlayerAnimator {
public:
    static void Describe(Schema<PlayerAnimator>& schema);

    /// That of the arms, not the body's.
    Ref<vorn::Animator> Animator() const override;

    void Walk(float walkSpeed) override { currentSpeed = walkSpeed; }
    void Idle() override { currentSpeed = 0; }
    void Climb() override;
    void EndClimb() override;
    void SetStanding(bool standing);
    void SetFallen(bool fallen);

    /// Takes body and camera through the poses, whatever is in the way.
    Task<> MoveByPath(const std::vector<Ref<Transform>>& transformsPath, const CancellationToken& token);
    Task<> LookAt(Vec3 position, const CancellationToken& token);

private:
    void OnLateFrame() override;

    Ref<Transform> cameraTransform;
    Ref<CharacterController> characterController;
    Ref<vorn::Animator> animator;
    Ref<ItemsGrabberAnimator> itemsGrabberAnimator;
    Ref<Tweens> tweens;
    float currentSpeed = 0;
};

}  // namespace vorn
