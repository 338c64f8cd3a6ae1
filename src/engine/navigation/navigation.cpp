/*
 * Owns the navigation mesh, answers path queries on it and moves the agents once a frame. Changes
 * merely raise flags; `CurrentMesh` acts on them at the next use, first surveying the scene for a
 * new mesh, then applying obstacles and links and replanning the walkers. `MoveAgents` takes a
 * snapshot of the agents before it moves any, and they share one avoidance query, which each
 * refills in its turn.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/detail/walker.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_link.h"
#include "engine/navigation/nav_obstacle.h"

namespace vorn {
namespace {

// The room for circles in the avoidance query. Detour ignores further ones once it is full, so
// those that come first in the crowd count.
constexpr int kMostAvoided = 8;
/// How often each agent works out anew its way round the others near it. The agents take turns, frame by frame.
constexpr float kDodgeInterval = 0.2f;

/// Gathers the scenery at and below an object. What moves, or may be taken away, is left out with all that is below it.
void Survey(const SceneObject& object, const NavigationSettings& settings, detail::Terrain& terrain) {
    if (!object.IsActive() || object.Find<IMover>() || object.Find<NavObstacle>()) return;
    object.ForEach<Collider>([&](const Collider& collider) {
        if (!collider.IsComponentEnabled()) return;
        if (!collider.IsTrigger()) {
            // The layer decides about this object's solids alone; its children are still surveyed.
            if (settings.layers.Contains(object.GetLayer())) terrain.solids.push_back(collider.GetShape());
        } else if (!settings.crawlTag.empty() && object.HasTag(settings.crawlTag)) {
            terrain.crawlSpaces.push_back(collider.GetShape());
        }
    });
    for (const SceneObject* child : object.Children()) Survey(*child, settings, terrain);
}

}  // namespace

Navigation::Navigation(World& world)
    : world(world),
      settings(world.Assets().Find<NavigationSettings>("default")),
      avoidance(std::make_unique<dtObstacleAvoidanceQuery>()) {
    if (!settings) settings = fallbackSettings.get();
    avoidance->init(kMostAvoided, 1);
    world.At(Phase::Navigation).Add(this, &Navigation::MoveAgents);
    world.GetScene().OnBuilt.Add(this, &Navigation::NoteNewScenery);
    // Built while the loading screen is up, rather than at the first query of the game.
    world.GetScene().OnLoaded.Add(this, &Navigation::CurrentMesh);
}

Navigation::~Navigation() = default;

bool Navigation::FindPath(Vec3 from, Vec3 to, NavPath& path) {
    detail::NavMesh& current = CurrentMesh();
    const std::optional<detail::MeshPoint> start = current.GroundAt(from);
    const std::optional<detail::MeshPoint> end = current.GroundAt(to);
    const std::optional<detail::Route> route = start && end ? current.FindRoute(*start, *end) : std::nullopt;
    // Cleared after the search, so even a failed query leaves no old corners, and `goal` holds the
    // point asked for.
    path.Clear();
    path.goal = to;
    if (!route) return false;
    current.Straighten(start->position, route->end, route->polygons, path);
    path.status = route->complete ? NavPathStatus::Complete : NavPathStatus::Partial;
    return true;
}

std::optional<Vec3> Navigation::NearestPoint(Vec3 point, float maxDistance) {
    const std::optional<detail::MeshPoint> nearest = CurrentMesh().Nearest(point, maxDistance);
    return nearest ? std::optional{nearest->position} : std::nullopt;
}

detail::NavMesh& Navigation::CurrentMesh() {
    // `Build` raises `needsAmending`, so this order applies cuts and links to a new mesh within
    // the same call.
    if (std::exchange(needsBuilding, false)) Build();
    if (std::exchange(needsAmending, false)) Amend();
    return *mesh;
}

void Navigation::Build() {
    detail::Terrain terrain;
    for (const SceneObject* root : world.GetScene().Roots()) Survey(*root, *settings, terrain);
    // From here until `Amend` replans them, existing walkers point to a mesh that is gone.
    mesh.reset();
    world.Guard([&] { mesh = std::make_unique<detail::NavMesh>(*settings, terrain); });
    // If the guarded construction left nothing, an empty mesh takes its place, so that
    // `CurrentMesh` has something to return.
    if (!mesh) mesh = std::make_unique<detail::NavMesh>(*settings, detail::Terrain{});
    needsAmending = true;
}

void Navigation::Amend() {
    std::vector<Shape> cuts;
    for (const NavObstacle* obstacle : obstacles) cuts.push_back(obstacle->GetShape());
    std::vector<detail::Passage> passages;
    for (const NavLink* link : links) passages.push_back({link->Ends(), link->reach, link->twoWay});
    world.Guard([&] { mesh->Amend(cuts, passages); });
    for (NavAgent* agent : agents) {
        if (agent->walker) agent->walker->Replan(*mesh);
    }
}

void Navigation::MoveAgents() {
    const float seconds = world.GetClock().Step();
    // A step of zero would divide by zero, both below and in the walkers.
    if (seconds == 0) return;
    crowd.clear();
    for (NavAgent* agent : agents) {
        // Also brings each walker up to date with mesh and object, which `Advance` relies on.
        if (const detail::Walker* walker = agent->WalkerOnMesh()) crowd.push_back(walker->AsNeighbour());
    }
    // Steps of 1/60 of a second give 12 turns, so an agent rethinks at every twelfth step. Steps
    // of half a second round to 0, which is raised to 1: everyone rethinks each time.
    const auto turns = static_cast<std::size_t>(std::max(std::lround(kDodgeInterval / seconds), 1L));
    ++step;
    for (std::size_t index = 0; index < agents.size(); ++index) {
        agents[index]->Advance(seconds, {crowd, *avoidance, (index + step) % turns == 0});
    }
}

}  // namespace vorn
