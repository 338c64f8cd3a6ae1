#pragma once

#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"

namespace vorn {

/// Walks its object over the navigation mesh, round other agents. Every call is harmless while the agent is switched
/// off or off the mesh; switching it off drops its path.
class NavAgent final : public Component, public virtual IMover {
public:
    static void Describe(Schema<NavAgent>& schema);

    NavAgent();
    ~NavAgent() override;

    bool IsOnMesh() { return WalkerOnMesh() != nullptr; }
    /// Puts the object on the mesh near a point, without path or link. Where there is no mesh it is put on the point
    /// itself, and the answer is false.
    bool Warp(Vec3 position);

    /// Plans a way from where the agent is, without taking it.
    bool FindPath(Vec3 goal, NavPath& path);
    /// These two take effect at once and answer whether there is a way, if only a partial one. Without one the agent is
    /// left with no path.
    bool SetDestination(Vec3 goal);
    bool SetPath(const NavPath& path);
    void ClearPath();
    bool HasPath();
    /// The end of the path; without one, where the agent is.
    Vec3 Destination();
    /// Along the path; 0 without one.
    float RemainingDistance();
    /// The next corner of the path, at the height of the object's origin; without one, the object's position.
    Vec3 SteeringTarget();

    /// A stopped agent keeps its path.
    bool IsStopped() const { return stopped; }
    void SetStopped(bool value) { stopped = value; }
    /// The speed that it walks at when nothing holds it up, not the present one.
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    /// In degrees a second.
    float AngularSpeed() const { return angularSpeed; }
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);

    /// While this is on, the agent moves the object, and follows it when somebody else does.
    bool DrivesPosition() const { return drivesPosition; }
    void SetDrivesPosition(bool value) { drivesPosition = value; }
    /// While this is on, the agent turns the object the way it walks.
    void SetDrivesRotation(bool value) { drivesRotation = value; }

    /// With this off, the agent waits at each link until `CompleteLink`.
    void SetCrossesLinks(bool value) { crossesLinks = value; }
    bool IsOnLink() const { return CurrentLink().has_value(); }
    std::optional<NavLinkEnds> CurrentLink() const;
    /// Puts the agent at the far end of the link that it is on.
    void CompleteLink();

private:
    friend class Navigation;

    void OnEnabled() override;
    void OnDisabled() override;

    /// Up to date with the mesh and the object; null while the agent is switched off or off the mesh.
    detail::Walker* WalkerOnMesh();
    void Advance(float seconds, const detail::Company& company);
    void MoveObject();
    Vec3 Lift() const { return kUp * baseOffset; }

    float speed = 3.5f;
    float acceleration = 8;
    float angularSpeed = 360;
    /// The room that it leaves other agents. The distance from walls is the mesh's.
    float radius = 0.3f;
    float stoppingDistance = 0;
    /// The height of the object's origin above the ground.
    float baseOffset = 0;
    bool drivesPosition = true;
    bool drivesRotation = true;
    bool crossesLinks = true;
    bool stopped = false;

    Navigation* navigation = nullptr;
    std::unique_ptr<detail::Walker> walker;
    /// Where the object was when the agent last looked or put it.
    Vec3 knownPosition;
};

}  // namespace vorn
