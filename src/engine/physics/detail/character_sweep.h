#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/physics/detail/proxy.h"

namespace vorn::detail {

/// What a character can walk over.
struct Gait {
    btScalar stepHeight = 0;
    /// The cosine of the steepest slope that can be walked.
    btScalar leastUpness = 0;
    /// The gap kept between the capsule and everything else.
    btScalar skin = 0;
};

/// A collider that stood in a character's way.
struct Touch {
    Proxy* proxy = nullptr;
    Impact impact;
};

/// One move of an upright capsule among a few colliders: up, then sideways along walls and over steps, then down.
/// Nothing is ever pushed back from a surface that it merely rests against, which is why corners do not jitter.
class CharacterSweep {
public:
    /// `groundHeight` is where the capsule last stood, if it did. Touches are appended to `touches`.
    CharacterSweep(const Shape& shape, const Gait& gait, std::optional<btScalar> groundHeight,
                   std::span<Proxy* const> neighbours, std::vector<Touch>& touches);

    /// Frees the capsule from what has moved into it, or what it has grown into.
    void Untangle();
    void Move(const btVector3& motion);

    const btVector3& Position() const { return capsule.pose.getOrigin(); }
    /// The height of the point that the capsule stands on after the move, if it stands.
    std::optional<btScalar> GroundHeight() const { return groundHeight; }
    std::span<const Touch> Touches() const { return touches; }

private:
    std::optional<Touch> Advance(const btVector3& motion);
    void Slide(btVector3 motion);
    void Walk(const btVector3& motion);
    bool SlideAlongWalls(const btVector3& motion);
    bool StepOver(const btVector3& motion);
    void Descend(btScalar distance);
    bool CanStandOn(const Touch& touch) const;

    Convex capsule;
    Gait gait;
    std::optional<btScalar> groundHeight;
    std::span<Proxy* const> neighbours;
    std::vector<Touch>& touches;
};

}  // namespace vorn::detail
