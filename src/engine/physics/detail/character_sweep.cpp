#include "engine/physics/detail/character_sweep.h"

#include "engine/physics/detail/collider_index.h"

namespace vorn::detail {
namespace {

constexpr int kMostSlides = 4;
constexpr btScalar kLeastMotion = 1e-5;
/// A collider is in the way only if the move would cut this deep into the skin. That hides the seams between boxes.
constexpr btScalar kGraze = 0.003;
/// How far from a touched edge the face behind it is felt for.
constexpr btScalar kProbeReach = 0.02;

btVector3 Upward(btScalar distance) { return {0, distance, 0}; }
btVector3 Level(const btVector3& vector) { return {vector.x(), 0, vector.z()}; }
bool IsNegligible(const btVector3& motion) { return motion.length2() < kLeastMotion * kLeastMotion; }
btVector3 AlongPlane(const btVector3& motion, const btVector3& normal) { return motion - normal * motion.dot(normal); }

/// Lifts a level motion just enough to follow a rising slope, so that slopes cost no speed.
btVector3 UpSlope(const btVector3& motion, const btVector3& normal) {
    return motion + Upward(std::max(-motion.dot(normal) / normal.y(), 0.0));
}

}  // namespace

CharacterSweep::CharacterSweep(const Shape& shape, const Gait& gait, std::optional<btScalar> groundHeight,
                               std::span<Proxy* const> neighbours, std::vector<Touch>& touches)
    : capsule(shape), gait(gait), groundHeight(groundHeight), neighbours(neighbours), touches(touches) {}

void CharacterSweep::Untangle() {
    const std::size_t earlierTouches = touches.size();
    for (const Proxy* other : neighbours) {
        // A loose body gives way instead.
        if (other->shelf == Shelf::Loose || !Intersect(other->bounds, capsule.Bounds())) continue;
        const std::optional<btVector3> wayOut = capsule.WayOutOf(other->convex);
        // The way out is swept like any move, so that a closing door cannot press the capsule through a wall.
        if (wayOut && !IsNegligible(*wayOut)) Slide(*wayOut + wayOut->normalized() * gait.skin);
    }
    touches.resize(earlierTouches);
}

void CharacterSweep::Move(const btVector3& motion) {
    if (motion.y() > 0) Slide(Upward(motion.y()));
    Walk(Level(motion));
    groundHeight.reset();
    if (motion.y() < 0) Descend(-motion.y());
}

/// Moves in a straight line as far as possible, and answers what ended the move early.
std::optional<Touch> CharacterSweep::Advance(const btVector3& motion) {
    if (IsNegligible(motion)) return std::nullopt;
    const btDbvtVolume reach = Swept(capsule.Bounds(), motion, gait.skin);
    std::optional<Touch> first;
    for (Proxy* other : neighbours) {
        if (!Intersect(other->bounds, reach) || !capsule.Sweep(motion, other->convex, gait.skin - kGraze)) continue;
        const std::optional<Impact> impact = capsule.Sweep(motion, other->convex, gait.skin);
        if (impact && (!first || impact->fraction < first->impact.fraction)) first = Touch{other, *impact};
    }
    capsule.pose.getOrigin() += motion * (first ? first->impact.fraction : 1);
    if (first) touches.push_back(*first);
    return first;
}

void CharacterSweep::Slide(btVector3 motion) {
    for (int slide = 0; slide < kMostSlides; ++slide) {
        const std::optional<Touch> touch = Advance(motion);
        if (!touch) return;
        motion = AlongPlane(motion * (1 - touch->impact.fraction), touch->impact.normal);
    }
}

void CharacterSweep::Walk(const btVector3& motion) {
    const btVector3 start = Position();
    const bool metWall = SlideAlongWalls(motion);
    if (!metWall || gait.stepHeight <= 0) return;

    const btVector3 slidTo = Position();
    const std::size_t touchesOfSlide = touches.size();
    capsule.pose.setOrigin(start);
    const bool stepped = StepOver(motion);
    const bool gotFurther = (Position() - slidTo).dot(motion.normalized()) > kLeastMotion;
    if (stepped && gotFurther) return;
    capsule.pose.setOrigin(slidTo);
    touches.resize(touchesOfSlide);
}

/// Answers whether anything too steep to walk was in the way.
bool CharacterSweep::SlideAlongWalls(const btVector3& motion) {
    btVector3 heading = motion;
    btVector3 slope = Upward(1);
    std::optional<btVector3> lastWall;
    btScalar left = 1;
    for (int slide = 0; slide < kMostSlides; ++slide) {
        const std::optional<Touch> touch = Advance(UpSlope(heading * left, slope));
        if (!touch) break;
        left *= 1 - touch->impact.fraction;
        const btVector3& normal = touch->impact.normal;
        if (normal.y() >= gait.leastUpness) {
            slope = normal;
            continue;
        }

        // Steep slopes and overhangs count as upright walls: sliding must neither climb nor duck.
        if (IsNegligible(Level(normal))) return true;
        const btVector3 wall = Level(normal).normalized();
        const bool pressedIntoWall = motion.dot(wall) < 0;
        heading = AlongPlane(motion, wall);
        const bool cornered = lastWall && heading.dot(*lastWall) < -kLeastMotion * heading.length();
        if (!pressedIntoWall || cornered) return true;
        lastWall = wall;
    }
    return lastWall.has_value();
}

/// Tries the move from a step higher up, and answers whether it comes down on something low enough to stand on.
bool CharacterSweep::StepOver(const btVector3& motion) {
    const btScalar startHeight = Position().y();
    const btScalar soles = startHeight - capsule.HalfExtents().y() - gait.skin;
    // On the edge of a stair the round bottom hangs below the tread that carries it.
    const btScalar footing = std::max(soles, groundHeight.value_or(soles));

    Advance(Upward(gait.stepHeight));
    const btScalar raised = Position().y() - startHeight;
    SlideAlongWalls(motion);
    const std::optional<Touch> landing = Advance(Upward(-raised));
    if (!landing) return true;
    return landing->impact.point.y() <= footing + gait.stepHeight + kGraze && CanStandOn(*landing);
}

void CharacterSweep::Descend(btScalar distance) {
    btVector3 motion = Upward(-distance);
    for (int slide = 0; slide < kMostSlides && motion.y() < 0; ++slide) {
        const std::optional<Touch> touch = Advance(motion);
        if (!touch) return;
        if (CanStandOn(*touch)) {
            groundHeight = touch->impact.point.y();
            return;
        }
        motion = AlongPlane(motion * (1 - touch->impact.fraction), touch->impact.normal);
    }
}

bool CharacterSweep::CanStandOn(const Touch& touch) const {
    const Impact& impact = touch.impact;
    if (impact.normal.y() >= gait.leastUpness) return true;
    if (impact.normal.y() <= 0) return false;

    // The round bottom meets the edge of a step at a steep angle; what counts is the face behind the edge.
    const btVector3 behindEdge = impact.point - Level(impact.normal).normalized() * (kProbeReach / 2);
    const std::optional<Impact> face =
        touch.proxy->convex.MeetLine(behindEdge + Upward(kProbeReach), behindEdge - Upward(kProbeReach));
    return face && face->normal.y() >= gait.leastUpness;
}

}  // namespace vorn::detail
