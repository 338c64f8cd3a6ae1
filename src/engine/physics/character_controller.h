#pragma once

#include "engine/physics/contacts.h"

namespace vorn {

/// An upright capsule that is moved by hand and never into anything: it slides along walls and takes steps and slopes.
/// It has no gravity of its own. Writing its transform puts it there unchecked.
class CharacterController final : public CapsuleCollider, public virtual IMover {
public:
    static void Describe(Schema<CharacterController>& schema);

    /// Moves as far as it can, and then tells the object's `IControllerListener`s of each collider that it touched.
    /// Does nothing while the controller is switched off.
    void Move(Vec3 motion);
    /// How far the last move really went, over the length of its frame. Zero in a pause.
    Vec3 Velocity() const { return velocity; }
    /// Whether the last move came down on something to stand on.
    bool IsGrounded() const { return groundHeight.has_value(); }

    void SetStepOffset(float value) { stepOffset = value; }

    Shape GetShape() const override;

private:
    void OnDisabled() override;
    void ReportHits();

    float stepOffset = 0.3f;
    /// In degrees.
    float slopeLimit = 50;
    float skinWidth = 0.02f;

    Vec3 velocity;
    std::optional<double> groundHeight;
    std::vector<ControllerHit> hits;
};

}  // namespace vorn
