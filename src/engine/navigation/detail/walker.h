#pragma once

#include <DetourObstacleAvoidance.h>
#include <DetourPathCorridor.h>

#include <optional>

#include "engine/navigation/detail/nav_mesh.h"

namespace vorn::detail {

/// How an agent moves.
struct Pace {
    float speed = 0;
    float acceleration = 0;
    float stoppingDistance = 0;
};

class Walker;

/// Another agent as it was at the start of the step.
struct Neighbour {
    const Walker* walker = nullptr;
    Vec3 position{0};
    Vec3 velocity{0};
    float radius = 0;
};

/// The agents that a walker steers round. Working out a way round them costs the more, the more of them there are
/// nearby, so a walker does it anew only on its turns and holds its last choice in between.
struct Company {
    std::span<const Neighbour> others;
    dtObstacleAvoidanceQuery& avoidance;
    bool rethinks = true;
};

/// An agent's place on the mesh, and its way to a goal.
class Walker {
public:
    explicit Walker(NavMesh& mesh);

    /// Steps onto the mesh near a point, off any link, and plans anew from there. Answers whether there is mesh.
    bool Place(Vec3 point);
    /// Plans a way to a goal. Without one the walker is left with no path.
    bool HeadFor(Vec3 newGoal);
    void ClearPath();
    /// Finds its footing and its way again after the mesh has been changed or replaced.
    void Replan(NavMesh& changed);

    /// Walks on, steering round its company. It stops on reaching a link.
    void Walk(const Pace& pace, float seconds, const Company& company);
    /// Moves straight along the link that it is on.
    void CrossLink(float distance);
    void LeaveLink();

    bool IsOnMesh() const { return corridor.getFirstPoly() != 0; }
    bool HasPath() const { return goal.has_value(); }
    bool HasWayToGo() const { return nextCorner.has_value(); }
    /// Where its way goes on from: on a link, that is the far end.
    MeshPoint Footing() const;
    Vec3 Position() const { return link ? placeOnLink : Footing().position; }
    Vec3 Destination() const;
    Vec3 SteeringTarget() const { return link ? link->end : nextCorner.value_or(Position()); }
    Neighbour AsNeighbour() const { return {this, Position(), velocity, radius}; }
    const std::optional<NavLinkEnds>& Link() const { return link; }
    float RemainingDistance();

    Vec3 velocity{0};
    float radius = 0;

private:
    bool StandNear(Vec3 point);
    void LookAhead();
    void KeepToTheGround();
    Vec3 WantedVelocity(const Pace& pace, float seconds);
    std::optional<Vec3> Dodge(Vec3 wanted, const Company& company);
    void EnterLinkIfReached();

    NavMesh* mesh;
    dtPathCorridor corridor;
    std::optional<Vec3> goal;
    std::optional<Vec3> nextCorner;
    /// The link that begins at the next corner, if one does.
    dtPolyRef linkAhead = 0;
    /// The length of the way from the next corner on; measured when it is asked for.
    std::optional<float> lengthBeyondCorner;
    NavPath measured;
    /// Holds the corridor while it is laid again from a new footing.
    std::vector<dtPolyRef> keptPath;
    /// While on a link, the corridor already starts at its far end.
    std::optional<NavLinkEnds> link;
    Vec3 placeOnLink{0};
    /// The velocity last chosen to steer round others, while any is near.
    std::optional<Vec3> dodge;
};

}  // namespace vorn::detail
