#include "engine/physics/detail/convex.h"

#include <BulletCollision/NarrowPhaseCollision/btContinuousConvexCollision.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>

namespace vorn::detail {
namespace {

/// Bullet rounds a box's edges by its margin, so the margin is kept too small to see.
constexpr btScalar kBoxMargin = 0.002;
constexpr float kLeastHalfExtent = 0.0025f;
/// Sizes that differ by less than this are rounding errors of a rotated or scaled hierarchy.
constexpr btScalar kSizeTolerance = 1e-4;
/// The sine of the shallowest angle at which a sweep still counts as running into a surface.
constexpr btScalar kLeastApproach = 1e-4;

btVector3 UsableHalfExtents(const Shape& shape) { return ToBullet(glm::max(shape.halfExtents, kLeastHalfExtent)); }

btVector3 SearchDirection(const Convex& from, const Convex& to) { return to.pose.getOrigin() - from.pose.getOrigin(); }

}  // namespace

Convex::Convex(const Shape& shape) : pose(ToBullet(shape.center, shape.rotation)) { Resize(shape); }

bool Convex::HasSizeOf(const Shape& shape) const {
    return kind == shape.kind && halfExtents.distance2(UsableHalfExtents(shape)) < kSizeTolerance * kSizeTolerance;
}

void Convex::Resize(const Shape& shape) {
    kind = shape.kind;
    halfExtents = UsableHalfExtents(shape);
    const btScalar radius = halfExtents.x();
    switch (kind) {
        case ShapeKind::Box:
            geometry = &storage.emplace<btBoxShape>(halfExtents);
            geometry->setMargin(kBoxMargin);
            break;
        case ShapeKind::Sphere:
            geometry = &storage.emplace<btSphereShape>(radius);
            break;
        case ShapeKind::Capsule:
            geometry = &storage.emplace<btCapsuleShape>(radius, 2 * std::max(halfExtents.y() - radius, 0.0));
            break;
    }
}

btDbvtVolume Convex::Bounds() const {
    btVector3 low;
    btVector3 high;
    geometry->getAabb(pose, low, high);
    return btDbvtVolume::FromMM(low, high);
}

// Bullet measures between the shapes' cores: a sphere's centre, a capsule's axis, a box without its margin.
bool Convex::Overlaps(const Convex& other) const {
    btGjkEpaSolver2::sResults cores;
    if (!btGjkEpaSolver2::Distance(geometry, pose, other.geometry, other.pose, SearchDirection(*this, other), cores)) {
        return true;
    }
    return cores.distance < geometry->getMargin() + other.geometry->getMargin();
}

std::optional<btVector3> Convex::WayOutOf(const Convex& other) const {
    const btVector3 guess = SearchDirection(*this, other);
    btGjkEpaSolver2::sResults result;
    if (btGjkEpaSolver2::Distance(geometry, pose, other.geometry, other.pose, guess, result) &&
        result.distance > kSizeTolerance) {
        const btScalar depth = geometry->getMargin() + other.geometry->getMargin() - result.distance;
        if (depth <= 0) return std::nullopt;
        return (result.witnesses[0] - result.witnesses[1]) * (depth / result.distance);
    }
    if (!btGjkEpaSolver2::Penetration(geometry, pose, other.geometry, other.pose, guess, result)) return std::nullopt;
    return result.witnesses[1] - result.witnesses[0];
}

std::optional<Impact> Convex::Sweep(const btVector3& motion, const Convex& other, btScalar clearance) const {
    btVoronoiSimplexSolver simplexSolver;
    btGjkEpaPenetrationDepthSolver depthSolver;
    btContinuousConvexCollision cast{geometry, other.geometry, &simplexSolver, &depthSolver};
    btConvexCast::CastResult result;
    result.m_allowedPenetration = -clearance;
    const btTransform end{pose.getBasis(), pose.getOrigin() + motion};
    if (!cast.calcTimeOfImpact(pose, end, other.pose, other.pose, result)) return std::nullopt;
    if (-result.m_normal.dot(motion) <= kLeastApproach * motion.length()) return std::nullopt;
    return Impact{result.m_fraction, result.m_hitPoint, result.m_normal};
}

std::optional<Impact> Convex::MeetLine(const btVector3& from, const btVector3& to) const {
    // The box that holds the shape is a quick first test, and for a box the whole of it.
    btScalar fraction = 1;
    btVector3 inward;
    if (!btRayAabb(pose.invXform(from), pose.invXform(to), -halfExtents, halfExtents, fraction, inward)) {
        return std::nullopt;
    }
    if (kind == ShapeKind::Box) {
        const bool startsInside = inward.isZero();
        if (startsInside) return std::nullopt;
        return Impact{fraction, from.lerp(to, fraction), pose.getBasis() * -inward};
    }

    const Convex tip{Shape::Sphere(ToVec3(from), 0)};
    if (tip.Overlaps(*this)) return std::nullopt;
    std::optional<Impact> impact = tip.Sweep(to - from, *this, -tip.halfExtents.x());
    if (impact) impact->point = from.lerp(to, impact->fraction);
    return impact;
}

}  // namespace vorn::detail
