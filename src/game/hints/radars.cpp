/*
 * Guides the player to a cheat element picked on the hints screen. A request from the screen
 * brings a name and an on or off; the base class looks up the element through the
 * `CheaterManager`, and then updates the HUD's distance and name each frame. The derived radars
 * add a floor icon or a line along the floor, and each listens to its own event and clears its own
 * setting. A radar ends on arrival, on a request to turn it off, when an enemy kills the player or
 * when the run ends.
 */
#include "engine/navigation/navigation.h"
#include "engine/physics/character_controller.h"
#include "engine/render/line_renderer.h"
#include "game/core/interfaces/canvas_root.h"
#include "game/core/interfaces/run.h"
#include "game/core/interfaces/settings.h"
#include "game/enemies/ai/interfaces/perception.h"
#include "game/hints/cheats/cheater_manager.h"
#include "game/hints/hint_families.h"
#include "game/hints/interfaces/hints_screen.h"
#include "game/player/interfaces/player.h"

namespace vorn {
namespace {

/// Follows one cheat element in the HUD's radar view. The component is enabled only while it does.
class BasicRadarManager : public Component {
public:
    static void Describe(Schema<BasicRadarManager>& schema) {
        schema.Required("cheaterManager", &BasicRadarManager::cheaterManager)
            .Inject(&BasicRadarManager::canvasRoot, &BasicRadarManager::player, &BasicRadarManager::settings,
                    &BasicRadarManager::gameRestarter);
    }

protected:
    /// Shows what this radar adds to the name and the distance.
    virtual void DoRadar(Vec3 playerPosition, Vec3 target) = 0;
    /// Takes that away again, and clears the radar's setting.
    virtual void OnStopped() = 0;
    // The screen's event that turns this radar on and off. `OnCreated` subscribes to it, so the
    // two radars can be switched separately.
    virtual Event<std::string, bool>& Requests(IHintsUIView& screen) const = 0;

    IRadarView& Display() const { return *canvasRoot->RadarView(); }

    Ref<ISettings> settings;

private:
    static constexpr float kArrivalDistance = 0.5f;

    void OnCreated() override {
        SetComponentEnabled(false);
        Requests(*canvasRoot->HintsView()).Add(this, &BasicRadarManager::RadarRequested);
        player->OnKilledByEnemy.Add(this, &BasicRadarManager::StopRadar);
        gameRestarter->OnEndGame.Add(this, &BasicRadarManager::StopRadar);
    }

    void OnFrame() override {
        // Ends the radar before the lines below use an element that isn't there.
        if (!elementOnRadar) return StopRadar();
        const Vec3 position = player->PlayerMovement()->CharacterController()->GetTransform().Position();
        const Vec3 target = elementOnRadar->ElementPosition();
        // A straight line through space and not the length of the way. A target 3 to the side and
        // 4 up is at 5, and one on the floor above doesn't count as reached when the player stands
        // right under it.
        const float distance = glm::distance(position, target);
        if (distance < kArrivalDistance) return StopRadar();

        DoRadar(position, target);
        Display().SetDistance(distance);
        Display().SetElementName(elementOnRadar->Name());
    }

    void RadarRequested(const std::string& elementName, bool enable) {
        // Turning off skips the lookup, so it can't log an error about the name. A lookup that
        // fails leaves the reference empty and ends in `StopRadar` as well, which clears the
        // setting. A request for another element while the radar runs just replaces the target.
        elementOnRadar = enable ? cheaterManager->GetCheatElement(elementName) : nullptr;
        if (!elementOnRadar) return StopRadar();
        Display().Show(CancellationToken{});
        SetComponentEnabled(true);
    }

    // The player's death and the end of the run call this even when the radar is off, so each
    // step, `OnStopped` included, has to bear being repeated.
    void StopRadar() {
        SetComponentEnabled(false);
        Display().Hide({});
        OnStopped();
    }

    Ref<CheaterManager> cheaterManager;
    Ref<ICanvasRoot> canvasRoot;
    Ref<IPlayer> player;
    Ref<IGameRestarter> gameRestarter;
    Ref<ICheatElement> elementOnRadar;
};

/// Tells whether the target is on another floor.
class RadarManager final : public BasicRadarManager {
public:
    static void Describe(Schema<RadarManager>& schema) {
        schema.Base<BasicRadarManager>()
            .Field("highDifferenceToSetUpstairs", &RadarManager::highDifferenceToSetUpstairs)
            .Field("highDifferenceToSetDownstairs", &RadarManager::highDifferenceToSetDownstairs);
    }

private:
    Event<std::string, bool>& Requests(IHintsUIView& screen) const override { return screen.OnRadar; }

    void DoRadar(Vec3 playerPosition, Vec3 target) override {
        // Positive when the target is higher. With the default limits a rise of 4 shows the up
        // icon and -2.5 the down icon, while 3 shows neither, because going up needs more than 3.5
        // and going down more than 2.
        const float rise = target.y - playerPosition.y;
        if (rise > highDifferenceToSetUpstairs) {
            Display().SetUpIcon();
        } else if (-rise > highDifferenceToSetDownstairs) {
            Display().SetDownIcon();
        } else {
            Display().HideHighIcon();
        }
    }

    void OnStopped() override {
        Display().HideHighIcon();
        settings->SetRadarEnable(false);
    }

    float highDifferenceToSetUpstairs = 3.5f;
    float highDifferenceToSetDownstairs = 2;
};

/// Draws the way from the player's feet to a target, just above the floor.
class DrawNavmeshPath final : public Component {
public:
    static void Describe(Schema<DrawNavmeshPath>& schema) {
        schema.Required("lineRenderer", &DrawNavmeshPath::lineRenderer)
            .Field("floorYDistance", &DrawNavmeshPath::floorYDistance)
            .Inject(&DrawNavmeshPath::player, &DrawNavmeshPath::navigation);
    }

    // Called each frame, but searches for a point on the navmesh only when the target has moved.
    // The comparison is with the target of the last search and not of the last frame, so slow
    // movement adds up: two steps of 0.06 the same way make 0.12, which passes the limit of 0.1.
    void ShowPath(Vec3 target) {
        if (glm::distance(target, targetPosition) > kRetargetDistance) {
            Log().Info("calculate radar target position");
            targetPosition = target;
            lastCalculatePos = CalculateNavmeshPosition(target);
        }
        ShowPath();
    }

    // The path is found anew on each call, since the player moves even when the target doesn't.
    void ShowPath() {
        lineRenderer->GetObject().SetActive(true);
        points.clear();
        // Without a path `points` stays empty, and setting it clears the line of the frame before.
        if (navigation->FindPath(player->TargetBehaviour()->FeetPosition()->Position(), lastCalculatePos, path)) {
            for (const Vec3& corner : path.corners) points.push_back(corner + kUp * floorYDistance);
        }
        lineRenderer->SetPoints(points);
    }

    void HidePath() { lineRenderer->GetObject().SetActive(false); }

private:
    static constexpr float kRetargetDistance = 0.1f;
    static constexpr float kSearchRadius = 2;
    static constexpr int kSearchTries = 30;

    // Keeps the line out of sight until a radar asks for it, even if its object is active in
    // content.
    void OnStart() override { HidePath(); }

    /// The target's own surroundings are tried first: a point at random may lie behind a wall, or on another floor.
    Vec3 CalculateNavmeshPosition(Vec3 target) {
        std::optional<Vec3> found = navigation->NearestPoint(target, kSearchRadius);
        for (int tries = 0; !found && tries < kSearchTries; ++tries) {
            // The random offset and the search radius are up to 2 each, so a point found this way
            // can be as far as 4 from the target.
            found = navigation->NearestPoint(target + GetRandom().InsideUnitSphere() * kSearchRadius, kSearchRadius);
        }
        // After 31 failed searches the target itself is used, and it is then up to `FindPath`
        // whether there is a line.
        return found.value_or(target);
    }

    Ref<LineRenderer> lineRenderer;
    float floorYDistance = 0.1f;
    Ref<IPlayer> player;
    Ref<Navigation> navigation;

    Vec3 targetPosition{0};
    Vec3 lastCalculatePos{0};
    NavPath path;
    std::vector<Vec3> points;
};

/// Shows the way to the target on the floor.
class AdvancedRadarManager final : public BasicRadarManager {
public:
    static void Describe(Schema<AdvancedRadarManager>& schema) {
        schema.Base<BasicRadarManager>().Required("drawNavmeshPath", &AdvancedRadarManager::drawNavmeshPath);
    }

private:
    Event<std::string, bool>& Requests(IHintsUIView& screen) const override { return screen.OnAdvancedRadar; }
    // The player's position isn't needed, because the path starts at the feet, which `ShowPath`
    // reads for itself.
    void DoRadar(Vec3, Vec3 target) override { drawNavmeshPath->ShowPath(target); }

    void OnStopped() override {
        drawNavmeshPath->HidePath();
        settings->SetAdvancedRadarEnable(false);
    }

    Ref<DrawNavmeshPath> drawNavmeshPath;
};

}  // namespace

// `BasicRadarManager` is left out because it is abstract and serves only as a base.
void RegisterRadars(TypeRegistry& types) { types.Add<RadarManager, AdvancedRadarManager, DrawNavmeshPath>(); }

}  // namespace vorn
