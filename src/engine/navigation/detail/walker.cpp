/*
 * Moves an agent along a Detour path corridor whose first polygon is its footing; polygon 0 means
 * that it is off the mesh. `HeadFor` lays a route into the corridor and `LookAhead` reads the next
 * corner from it. `Walk` steers for that corner, bends the velocity round neighbours, moves the
 * corridor and looks ahead again. At the start of a link the corridor jumps to the far end, while
 * `placeOnLink` crosses the gap until `LeaveLink`. Polygon references belong to one state of the
 * mesh, so `Replan` has to follow a change of it before the walker goes on.
 */
#include "engine/navigation/detail/walker.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>

namespace vorn::detail {
namespace {

constexpr int kCornersAhead = 4;
constexpr float kShortcutRange = 12;
// The flat distance at which the start of a link counts as reached. `WantedVelocity` shortens the
// last step so that it does not overshoot that point.
constexpr float kLinkReach = 0.05f;
/// Others are avoided within this distance, and only on the same floor.
constexpr float kNoticeDistance = 2.5f;
constexpr float kNoticeHeight = 1.2f;
/// The share of its speed at which an agent presses on when there is no way round: better to brush past than to jam.
constexpr float kLeastProgress = 0.3f;

// The adaptive sampling in `Dodge` goes by divisions, rings and depth, not by the grid size. The
// bias of 0.5 centres the first samples on half the wanted velocity.
constexpr dtObstacleAvoidanceParams kDodging{.velBias = 0.5f,
                                             .weightDesVel = 2,
                                             .weightCurVel = 0.75f,
                                             .weightSide = 0.75f,
                                             .weightToi = 2.5f,
                                             .horizTime = 1.5f,
                                             .gridSize = 0,
                                             .adaptiveDivs = 7,
                                             .adaptiveRings = 2,
                                             .adaptiveDepth = 3};

float LevelDistance(Vec3 first, Vec3 second) { return glm::length(Flattened(second - first)); }

}  // namespace

// Detour wants the buffer larger than the path laid into it, so the longest route needs one place
// more.
Walker::Walker(NavMesh& mesh) : mesh(&mesh) { corridor.init(NavMesh::kLongestRoute + 1); }

bool Walker::Place(Vec3 point) {
    link.reset();
    if (!StandNear(point)) return false;
    // The answer is about footing, so a goal that can no longer be reached does not turn it to
    // false.
    if (goal) HeadFor(*goal);
    return true;
}

// Without ground the corridor is reset to polygon 0 at the raw point, so that `Position` still
// answers and a later `Replan` can try again from there. The goal is then dropped; otherwise it is
// kept for the caller to plan with.
bool Walker::StandNear(Vec3 point) {
    const MeshPoint ground = mesh->GroundAt(point).value_or(MeshPoint{0, point});
    corridor.reset(ground.polygon, glm::value_ptr(ground.position));
    nextCorner.reset();
    if (!IsOnMesh()) ClearPath();
    return IsOnMesh();
}

// Takes the goal by value, because callers pass `*goal` and `ClearPath` resets that member. A
// partial route counts as success: `goal` keeps the point asked for, so a later `Replan` may get
// all the way, while `Destination` is where this route ends.
bool Walker::HeadFor(Vec3 newGoal) {
    const std::optional<MeshPoint> target = IsOnMesh() ? mesh->GroundAt(newGoal) : std::nullopt;
    const std::optional<Route> route = target ? mesh->FindRoute(Footing(), *target) : std::nullopt;
    if (!route) {
        ClearPath();
        return false;
    }
    goal = newGoal;
    corridor.setCorridor(glm::value_ptr(route->end), route->polygons.data(), static_cast<int>(route->polygons.size()));
    lengthBeyondCorner.reset();
    LookAhead();
    return true;
}

// Keeps the footing and any link. An agent on a link therefore still has a far end to reach, but
// no way on from it.
void Walker::ClearPath() {
    const MeshPoint footing = Footing();
    corridor.reset(footing.polygon, glm::value_ptr(footing.position));
    goal.reset();
    nextCorner.reset();
    velocity = Vec3{0};
    dodge.reset();
}

// Carries over just the position and the goal, since the old polygon references may mean nothing
// on the changed mesh. On a link this is the far end, and the crossing itself goes on.
void Walker::Replan(NavMesh& changed) {
    mesh = &changed;
    if (StandNear(Footing().position) && goal) HeadFor(*goal);
}

MeshPoint Walker::Footing() const { return {corridor.getFirstPoly(), glm::make_vec3(corridor.getPos())}; }

Vec3 Walker::Destination() const { return glm::make_vec3(corridor.getTarget()); }

void Walker::LookAhead() {
    std::array<Vec3, kCornersAhead> corners;
    std::array<unsigned char, kCornersAhead> kinds{};
    std::array<dtPolyRef, kCornersAhead> polygons{};
    const int count = corridor.findCorners(glm::value_ptr(corners[0]), kinds.data(), polygons.data(), kCornersAhead,
                                           &mesh->Query(), &mesh->Filter());
    // No corner is left once the agent stands at the end of the corridor.
    if (count == 0) {
        nextCorner.reset();
        return;
    }
    // While the corner stays the same, so does the measured length beyond it, which spares
    // `RemainingDistance` from straightening the path at each step.
    if (nextCorner != corners[0]) lengthBeyondCorner.reset();
    nextCorner = corners[0];
    linkAhead = (kinds[0] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) != 0 ? polygons[0] : 0;
    // The search goes from edge to edge and can take a needless bend; a clear line to the corner after it mends that.
    if (count > 1) {
        corridor.optimizePathVisibility(glm::value_ptr(corners[1]), kShortcutRange, &mesh->Query(), &mesh->Filter());
    }
}

float Walker::RemainingDistance() {
    const float onLink = link && goal ? glm::distance(placeOnLink, link->end) : 0;
    if (!nextCorner) return onLink;
    const Vec3 from = Footing().position;
    const float toCorner = glm::distance(from, *nextCorner);
    // With a measured way of 12 and the corner 3 away, 9 is kept. One unit further on, the answer
    // is 2 + 9 = 11 without measuring again.
    if (!lengthBeyondCorner) {
        const std::span polygons{corridor.getPath(), static_cast<std::size_t>(corridor.getPathCount())};
        mesh->Straighten(from, Destination(), polygons, measured);
        lengthBeyondCorner = std::max(measured.Length() - toCorner, 0.0f);
    }
    return onLink + toCorner + *lengthBeyondCorner;
}

// Needs `seconds` above zero, as the speed limit before a stop divides by it. The link is tried
// first, and a step that enters one does not walk.
void Walker::Walk(const Pace& pace, float seconds, const Company& company) {
    EnterLinkIfReached();
    if (link || !nextCorner) return;

    const Vec3 wanted = WantedVelocity(pace, seconds);
    if (const std::optional<Vec3> steered = Dodge(wanted, company)) {
        constexpr float kDodgeResponse = 10;  // per second; evens out the coarse samples
        // At 1/60 of a second this goes a sixth of the way to the steered velocity; from a tenth
        // of a second on, all the way.
        velocity = glm::mix(velocity, *steered, std::min(kDodgeResponse * seconds, 1.0f));
    } else {
        velocity = wanted;
    }

    const Vec3 aim = Footing().position + velocity * seconds;
    // Read before the move, which may put another polygon first.
    const dtPolyRef from = corridor.getFirstPoly();
    corridor.movePosition(glm::value_ptr(aim), &mesh->Query(), &mesh->Filter());
    KeepToTheGround();
    // A step past a vertex can end beside the corridor, which then leads back round that vertex, again and again.
    const std::span<const dtPolyRef> polygons{corridor.getPath(), static_cast<std::size_t>(corridor.getPathCount())};
    // The first polygon is skipped, as a step that stays inside it is no detour. A step from A to
    // X beside the corridor A, B can leave X, A, B; finding A again calls for a new plan from X.
    if (goal && std::ranges::count(polygons.subspan(1), from) > 0) {
        HeadFor(*goal);
    } else {
        LookAhead();
    }
    if (!nextCorner) velocity = Vec3{0};
}

/// On the very rim of a polygon the corridor keeps the height that it had, and so walks down a stair in the air.
void Walker::KeepToTheGround() {
    constexpr float kLeastRise = 0.01f;
    const MeshPoint footing = Footing();
    Vec3 ground;
    if (dtStatusFailed(mesh->Query().closestPointOnPoly(footing.polygon, glm::value_ptr(footing.position),
                                                        glm::value_ptr(ground), nullptr)) ||
        std::abs(ground.y - footing.position.y) < kLeastRise) {
        return;
    }
    // `reset` shrinks the corridor to one polygon and moves its target to the footing, so both
    // path and target are saved first and laid back afterwards.
    keptPath.assign(corridor.getPath(), corridor.getPath() + corridor.getPathCount());
    const Vec3 target = glm::make_vec3(corridor.getTarget());
    corridor.reset(footing.polygon, glm::value_ptr(Vec3{footing.position.x, ground.y, footing.position.z}));
    corridor.setCorridor(glm::value_ptr(target), keptPath.data(), static_cast<int>(keptPath.size()));
}

Vec3 Walker::WantedVelocity(const Pace& pace, float seconds) {
    const Vec3 toCorner = Flattened(*nextCorner - Position());
    const float cornerDistance = glm::length(toCorner);
    const float wayLeft = std::max(RemainingDistance() - pace.stoppingDistance, 0.0f);
    // The highest speed from which the agent can still stop in the way left: at acceleration 8
    // with 1 unit to go, sqrt(2 * 8 * 1) = 4. It goes by the whole way, so ordinary corners do not
    // slow the agent down.
    const float brakingSpeed = std::sqrt(2 * pace.acceleration * wayLeft);
    float speed = std::min({pace.speed, glm::length(velocity) + pace.acceleration * seconds, brakingSpeed});

    const bool stopsAtCorner = linkAhead != 0 || *nextCorner == Destination();
    // The start of a link and the destination must not be overrun: with 0.03 left and a step of
    // 0.02 seconds, the limit is 1.5. Other corners are simply passed.
    if (stopsAtCorner) speed = std::min(speed, cornerDistance / seconds);
    return cornerDistance > 0 ? toCorner * (speed / cornerDistance) : Vec3{0};
}

/// The velocity that steers clear of the others, when any is near enough to matter.
std::optional<Vec3> Walker::Dodge(Vec3 wanted, const Company& company) {
    const Vec3 position = Position();
    const float speed = glm::length(wanted);
    dtObstacleAvoidanceQuery& avoidance = company.avoidance;
    avoidance.reset();
    const Vec3 stop = linkAhead != 0 ? *nextCorner : Destination();
    // At speed zero nobody is considered, which also keeps the division by `speed * speed` below
    // from meeting a zero.
    for (const Neighbour& other : speed > 0 ? company.others : std::span<const Neighbour>{}) {
        const Vec3& there = other.position;
        const Vec3 apart = Flattened(there - position);
        const bool near = std::abs(there.y - position.y) < kNoticeHeight &&
                          glm::dot(apart, apart) < kNoticeDistance * kNoticeDistance;
        if (other.walker == this || !near) continue;
        // Whoever stands where this agent has to go cannot be avoided, only circled for ever.
        if (LevelDistance(stop, there) < radius + other.radius) continue;
        const float* otherVelocity = glm::value_ptr(other.velocity);
        avoidance.addCircle(glm::value_ptr(there), other.radius, otherVelocity, otherVelocity);
    }
    if (avoidance.getObstacleCircleCount() == 0) {
        // Forgotten, so that the next encounter is worked out at once instead of waiting for this
        // agent's turn.
        dodge.reset();
    } else if (company.rethinks || !dodge) {
        Vec3 chosen{0};
        avoidance.sampleVelocityAdaptive(glm::value_ptr(position), radius, speed, glm::value_ptr(velocity),
                                         glm::value_ptr(wanted), glm::value_ptr(chosen), &kDodging);
        const float progress = glm::dot(chosen, wanted) / (speed * speed);
        // Tops up the progress along the wanted direction to the least share. If standing still
        // was chosen, 0.3 of the wanted velocity is added; at a progress of -0.5 it is 0.8, which
        // again leaves 0.3.
        dodge = chosen + wanted * std::max(kLeastProgress - progress, 0.0f);
    }
    return dodge;
}

void Walker::EnterLinkIfReached() {
    if (link || !nextCorner || linkAhead == 0 || LevelDistance(Position(), *nextCorner) > kLinkReach) return;
    // Read before the corridor moves, since `Footing` is at the far end afterwards.
    const Vec3 here = Position();
    std::array<dtPolyRef, 2> passed{};
    NavLinkEnds ends;
    if (!corridor.moveOverOffmeshConnection(linkAhead, passed.data(), glm::value_ptr(ends.start),
                                            glm::value_ptr(ends.end), &mesh->Query())) {
        // The corridor could not be taken over the link, so the way is planned again from the
        // present footing.
        Replan(*mesh);
        return;
    }
    link = ends;
    placeOnLink = here;
    velocity = Vec3{0};
    LookAhead();
}

void Walker::CrossLink(float distance) {
    const float left = glm::distance(placeOnLink, link->end);
    // Also catches a link with nothing left to cross, before the division by `left`.
    if (distance >= left) {
        LeaveLink();
    } else {
        placeOnLink = glm::mix(placeOnLink, link->end, distance / left);
    }
}

// No move is needed: without a link, `Position` falls back to the footing, which is already at the
// far end.
void Walker::LeaveLink() { link.reset(); }

}  // namespace vorn::detail
