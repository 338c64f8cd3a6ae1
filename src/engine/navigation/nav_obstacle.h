#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace vorn {

/// Marks something that may move or go away, such as a door. The colliders at and below it are left out of the
/// navigation mesh; instead it cuts its box out of the mesh while it is switched on and carving.
class NavObstacle final : public Component, private MoveListener {
public:
    static void Describe(Schema<NavObstacle>& schema);

    bool IsCarving() const { return carving; }
    void SetCarving(bool value);
    Shape GetShape() const;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnMoved(Transform&) override;
    void UpdateCut();
    Task<> CutOnceStill();

    bool carving = true;
    Vec3 center;
    /// Without a size, the shape is that of the first collider at or below the object.
    std::optional<Vec3> size;
    bool moving = false;
};

}  // namespace vorn
