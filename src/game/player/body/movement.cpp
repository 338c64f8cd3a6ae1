/*
 * Moves the player's body, either walking or climbing, through one shared base. `Move` only stores
 * the input; `OnLateFrame` then calls `Walk` in each frame while there is input and `Rest` when
 * there is none. The derived modes turn the input into a velocity, pass it to `Advance`, and
 * report the pace through `Animate`. Separately, a trigger listener tells an `IClimber` when a
 * climbing volume is entered or left.
 */
#include "game/player/body/movement.h"

#include "engine/physics/character_controller.h"
#include "game/enemies/ai/interfaces/zones.h"
#include "game/player/interfaces/player.h"

namespace vorn {

namespace {

// Diagonal input of (1, 1) has length 1.41 and is scaled down to 1, while a length of 0.5 stays as
// it is. The lower bound of 1 also keeps a zero direction from being divided by zero.
Vec3 AtMostUnit(Vec3 direction) { return direction / std::max(1.0f, Length(direction)); }

/// What walking and climbing share: the gate, and the input that holds until it is stopped.
class MovementMode : public Component, public virtual IPlayerMovement {
public:
    static void Describe(Schema<MovementMode>& schema) {
        schema.Required("characterController", &MovementMode::characterController)
            .Required("zoneDetector", &MovementMode::zoneDetector)
            .Inject(&MovementMode::player);
    }

    bool CanMove() const override { return canMove; }
    void SetCanMove(bool value) override { canMove = value; }
    Ref<vorn::CharacterController> CharacterController() const override { return characterController; }
    Ref<IZoneDetector> ZoneDetector() const override { return zoneDetector; }

    void Move(BidimensionalInput input) override {
        // Input that comes while the gate is shut is dropped, but input stored before that
        // survives and moves the body again once the gate opens, unless `StopMovement` clears it.
        if (canMove) movementInput = input;
    }

    void StopMovement() override {
        movementInput.reset();
        playerAnimator->Idle();
    }

    void SetCharacterControllerPositionAndRotation(Vec3 position, Vec3 rotation) override {
        Body().SetPose(position, FromEuler(rotation));
    }

    void SetCharaterHeightAndStepOffset(float height, float stepOffset) override {
        characterController->SetHeight(height);
        characterController->SetStepOffset(stepOffset);
    }

protected:
    virtual void Walk(BidimensionalInput input) = 0;
    virtual void Rest() {}

    Transform& Body() const { return characterController->GetTransform(); }
    // Takes units per second; the step turns them into the distance for this frame.
    void Advance(Vec3 velocity) { characterController->Move(velocity * GetClock().Step()); }

    /// A body that did not get anywhere stands still, whatever the pace asked of it.
    void Animate(float pace) {
        // The velocity is the controller's own, so `Advance` has to come first in the frame for
        // this to judge the current move.
        if (pace > 0 && Length(characterController->Velocity()) > 0) {
            playerAnimator->Walk(pace);
        } else {
            playerAnimator->Idle();
        }
    }

    Ref<IPlayer> player;

private:
    void OnInjected() override { playerAnimator = GetObject().Require<IPlayerAnimator>(); }

    void OnLateFrame() override {
        // No pace goes to the animator either, so it keeps the last one until `StopMovement` sets
        // it idle.
        if (!canMove) return;
        if (movementInput) {
            Walk(*movementInput);
        } else {
            Rest();
        }
    }

    Ref<vorn::CharacterController> characterController;
    Ref<IZoneDetector> zoneDetector;
    Ref<IPlayerAnimator> playerAnimator;
    // Empty means no input. A value stays from frame to frame, so `Move` need not be repeated.
    std::optional<BidimensionalInput> movementInput;
    bool canMove = true;
};

/// Walks on the ground. The body falls at a constant speed, and not at all while the gate is shut.
class PlayerMovement final : public MovementMode {
public:
    static void Describe(Schema<PlayerMovement>& schema) {
        schema.Base<MovementMode>().Field("gravity_factor", &PlayerMovement::gravityFactor);
    }

private:
    void Walk(BidimensionalInput input) override {
        const Vec3 direction = AtMostUnit(Body().Forward() * input.vertical + Body().Right() * input.horizontal);
        const Vec3 velocity = Flattened(direction) * player->Speed();
        // The fall is added after the speed is applied, so a faster player does not fall faster:
        // at the default factor he sinks 9 units per second.
        Advance(velocity - kUp * gravityFactor);
        // The pace is the sum of both axes, so full diagonal input gives 2 and straight ahead
        // gives 1. With a speed of zero it is 0, whatever the input.
        Animate(Length(velocity) > 0 ? std::abs(input.horizontal) + std::abs(input.vertical) : 0);
    }

    // Without this a body in the air would hang there as soon as the input stops.
    void Rest() override { Advance(-kUp * gravityFactor); }

    float gravityFactor = 9;
};

/// Moves along the line of sight, without falling.
class PlayerMovementClimb final : public MovementMode {
    static constexpr float kSpeed = 2;
    static constexpr float kLeastAnimatedInput = 0.1f;

    void Walk(BidimensionalInput input) override {
        // The camera's direction and not the body's, so looking up while pressing forward climbs
        // and looking down descends.
        const Vec3 ahead = player->PlayerCamera()->Transform()->Forward();
        Advance(AtMostUnit(Body().Right() * input.horizontal + ahead * input.vertical) * kSpeed);
        const float pace = std::abs(input.vertical);
        // Sideways input moves the body but does not count here: with only horizontal input the
        // pace is 0 and the animation idles.
        Animate(pace > kLeastAnimatedInput ? pace : 0);
    }
};

/// The player climbs inside volumes tagged "Climb". Leaving any of them ends it, so they should not overlap.
class ClimbAreasDetector final : public Component, public virtual ITriggerListener {
    // May find nothing, hence the checks of `climber` below.
    void OnInjected() override { climber = GetObject().FindInParents<IClimber>(); }

    void OnOverlapBegan(Collider& other) override {
        if (climber && other.HasTag("Climb")) climber->Climb();
    }

    void OnOverlapEnded(Collider& other) override {
        if (climber && other.HasTag("Climb")) climber->EndClimb();
    }

    Ref<IClimber> climber;
};

}  // namespace

void RegisterPlayerMovement(TypeRegistry& types) {
    types.Add<PlayerMovement, PlayerMovementClimb, ClimbAreasDetector>();
}

}  // namespace vorn
