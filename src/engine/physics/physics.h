#pragma once

#include <limits>

#include "engine/physics/contacts.h"
#include "engine/physics/rigid_body.h"

namespace vorn {

/// Whether a cast is stopped by trigger volumes.
enum class Triggers { Hit, Ignore };

/// Where a cast first met a collider.
struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    /// How far the cast had gone.
    float distance = 0;
};

/// Moves the bodies, reports collisions and overlaps, and answers casts. Whatever was changed or moved before a cast
/// counts for it.
class Physics final : public System {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    explicit Physics(World& world);
    ~Physics() override;

    /// Every cast answers the nearest hit and skips the colliders that it starts inside. Directions need no unit
    /// length.
    std::optional<RayHit> CastRay(const Ray& ray, float maxDistance = kUnlimited, LayerMask layers = LayerMask::All(),
                                  Triggers triggers = Triggers::Hit);
    std::optional<RayHit> CastLine(Vec3 from, Vec3 to, LayerMask layers = LayerMask::All(),
                                   Triggers triggers = Triggers::Hit);
    /// Sweeps a `Shape::Capsule`, `Shape::Sphere` or `Shape::Box`.
    std::optional<RayHit> CastShape(const Shape& shape, Vec3 direction, float maxDistance,
                                    LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Hit);

    /// Makes two colliders pass through each other unnoticed, or meet again.
    void SetIgnored(Collider& first, Collider& second, bool ignored);
    /// For a spawn: at the next report the colliders at and below the object leave every volume that they were in, and
    /// enter those that they are in then, the same ones included.
    void ArriveAfresh(SceneObject& object);

    /// For the components of physics.
    detail::Space& GetSpace() { return *space; }

private:
    struct Impact {
        Ref<Collider> receiver;
        Collision collision;
    };
    struct Overlap {
        Ref<Collider> volume;
        Ref<Collider> visitor;
        bool began = false;
    };

    void Step();
    void ReportCollisions();
    void ReportOverlaps();

    std::unique_ptr<detail::Space> space;
    std::vector<Impact> impacts;
    std::vector<Overlap> overlaps;
};

}  // namespace vorn
