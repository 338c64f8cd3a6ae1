#pragma once

#include "engine/navigation/nav_path.h"
#include "engine/navigation/navigation_settings.h"

class dtObstacleAvoidanceQuery;

namespace vorn {

class NavAgent;
class NavLink;
class NavObstacle;

namespace detail {
class NavMesh;
class Walker;
struct Neighbour;
struct Company;
}  // namespace detail

/// Keeps the navigation mesh, answers queries on it and moves the agents. The mesh is built from the scenery of each
/// scene as it loads; a change of an obstacle or a link counts for the very next query.
class Navigation final : public System {
public:
    explicit Navigation(World& world);
    ~Navigation() override;

    /// Fills the path and answers whether there is one; a partial path counts. Each end may lie a little beside the
    /// mesh, or up to about two metres above it.
    bool FindPath(Vec3 from, Vec3 to, NavPath& path);
    /// The nearest point of the mesh, if one is within the distance.
    std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance);

private:
    friend class NavAgent;
    friend class NavLink;
    friend class NavObstacle;

    /// Builds and amends the mesh as far as that is due.
    detail::NavMesh& CurrentMesh();
    void Build();
    void Amend();
    void NoteNewScenery() { needsBuilding = true; }
    void MoveAgents();

    template <class T>
    void Enlist(std::vector<T*>& list, T& member, bool enlisted) {
        std::erase(list, &member);
        if (enlisted) list.push_back(&member);
        needsAmending = true;
    }

    World& world;
    Owned<NavigationSettings> fallbackSettings = MakeOwned<NavigationSettings>();
    Ref<NavigationSettings> settings;
    std::unique_ptr<detail::NavMesh> mesh;
    std::unique_ptr<dtObstacleAvoidanceQuery> avoidance;
    bool needsBuilding = true;
    bool needsAmending = true;

    std::vector<NavAgent*> agents;
    /// The agents on the mesh, as they stood when the step began.
    std::vector<detail::Neighbour> crowd;
    /// Counts the steps in which agents moved, for their turns to steer round each other.
    std::size_t step = 0;
    /// Only those that carve, and those that can be used.
    std::vector<NavObstacle*> obstacles;
    std::vector<NavLink*> links;
};

}  // namespace vorn
