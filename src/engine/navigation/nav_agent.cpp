/*
 * Ties a scene object to a `Walker`, which holds the agent's place, path and link. The walker is
 * made on first use and dropped when the agent is switched off. Calls that need the mesh go
 * through `WalkerOnMesh`, which brings mesh and walker up to date first. `Navigation` does this
 * for its agents at each step and then calls `Advance`, which walks or crosses a link and writes
 * the result back to the transform. `knownPosition` tells the agent's own moves from those of
 * others.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/navigation/detail/walker.h"

namespace vorn {
namespace {

/// Below this speed the direction of travel is noise.
constexpr float kLeastTurningSpeed = 0.05f;

}  // namespace

// Defined here, where `Walker` is a complete type, as the `unique_ptr` needs in order to destroy
// it.
NavAgent::NavAgent() = default;
NavAgent::~NavAgent() = default;

void NavAgent::Describe(Schema<NavAgent>& schema) {
    schema.Field("speed", &NavAgent::speed)
        .Field("acceleration", &NavAgent::acceleration)
        .Field("angularSpeed", &NavAgent::angularSpeed)
        .Field("radius", &NavAgent::radius)
        .Field("stoppingDistance", &NavAgent::stoppingDistance)
        .Field("baseOffset", &NavAgent::baseOffset)
        .Field("drivesPosition", &NavAgent::drivesPosition)
        .Field("drivesRotation", &NavAgent::drivesRotation)
        .Field("crossesLinks", &NavAgent::crossesLinks);
}

void NavAgent::OnEnabled() {
    navigation = &GetWorld().Get<Navigation>();
    navigation->agents.push_back(this);
}

void NavAgent::OnDisabled() {
    std::erase(navigation->agents, this);
    walker.reset();
}

detail::Walker* NavAgent::WalkerOnMesh() {
    if (!IsLive()) return nullptr;
    // Fetched before the walker is looked at, because this may rebuild the mesh and replan the
    // existing walkers, this one included.
    detail::NavMesh& mesh = navigation->CurrentMesh();
    const Vec3 position = GetTransform().Position();
    // An object moved by somebody else is placed anew, which drops its link but keeps its goal.
    // With `drivesPosition` off, object and walker may drift apart and no such check is made.
    if (!walker || (drivesPosition && position != knownPosition)) {
        if (!walker) walker = std::make_unique<detail::Walker>(mesh);
        walker->radius = radius;
        walker->Place(position - Lift());
        // Noted even if there was no mesh, so the placing is not repeated while the object rests.
        // A change of the mesh replans the walker anyway.
        knownPosition = position;
    }
    return walker->IsOnMesh() ? walker.get() : nullptr;
}

bool NavAgent::Warp(Vec3 position) {
    GetTransform().SetPosition(position);
    // A new walker has neither path nor link, which `Place` alone would not ensure, as it plans
    // again for an old goal.
    walker.reset();
    if (!WalkerOnMesh()) return false;
    MoveObject();
    return true;
}

bool NavAgent::FindPath(Vec3 goal, NavPath& path) {
    if (WalkerOnMesh()) return navigation->FindPath(walker->Footing().position, goal, path);
    path.Clear();
    return false;
}

bool NavAgent::SetDestination(Vec3 goal) { return WalkerOnMesh() && walker->HeadFor(goal); }

bool NavAgent::SetPath(const NavPath& path) {
    // Planned anew, since the agent and the mesh may both have changed since the path was found.
    if (path.Found()) return SetDestination(path.goal);
    // A path that was not found also ends the one being walked.
    ClearPath();
    return false;
}

void NavAgent::ClearPath() {
    if (WalkerOnMesh()) walker->ClearPath();
}

bool NavAgent::HasPath() { return WalkerOnMesh() && walker->HasPath(); }

Vec3 NavAgent::Destination() { return HasPath() ? walker->Destination() : GetTransform().Position(); }

float NavAgent::RemainingDistance() { return WalkerOnMesh() ? walker->RemainingDistance() : 0; }

Vec3 NavAgent::SteeringTarget() {
    const bool steers = WalkerOnMesh() && (walker->HasWayToGo() || walker->Link());
    return steers ? walker->SteeringTarget() + Lift() : GetTransform().Position();
}

Vec3 NavAgent::Velocity() const { return walker ? walker->velocity : Vec3{0}; }

void NavAgent::SetVelocity(Vec3 velocity) {
    // The next step speeds up from this velocity. Without a walker the value is dropped.
    if (walker) walker->velocity = velocity;
}

std::optional<NavLinkEnds> NavAgent::CurrentLink() const { return walker ? walker->Link() : std::nullopt; }

void NavAgent::CompleteLink() {
    if (!IsOnLink()) return;
    // The walker's footing is already at the far end, so the object just has to be moved there.
    walker->LeaveLink();
    if (drivesPosition) MoveObject();
}

// Relies on `WalkerOnMesh` having run for this step. On a link with `crossesLinks` off no branch
// applies, and the agent waits.
void NavAgent::Advance(float seconds, const detail::Company& company) {
    if (!walker || !walker->IsOnMesh()) return;
    if (stopped || !(walker->HasWayToGo() || walker->Link())) {
        walker->velocity = Vec3{0};
    } else if (!walker->Link()) {
        walker->Walk({speed, acceleration, stoppingDistance}, seconds, company);
    } else if (crossesLinks) {
        walker->CrossLink(speed * seconds);
    }

    if (drivesPosition) MoveObject();
    const Vec3 heading = Flattened(walker->velocity);
    if (drivesRotation && Length(heading) > kLeastTurningSpeed) {
        // At 360 degrees a second, a step of 1/60 of a second turns by at most 6 degrees.
        GetTransform().SetRotation(RotateTowards(GetTransform().Rotation(), Facing(heading), angularSpeed * seconds));
    }
}

void NavAgent::MoveObject() {
    GetTransform().SetPosition(walker->Position() + Lift());
    // Read back rather than copied from the value set, so that `WalkerOnMesh` compares with
    // exactly what the transform reports.
    knownPosition = GetTransform().Position();
}

}  // namespace vorn
