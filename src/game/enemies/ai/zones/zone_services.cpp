/*
 * Answers which location a point lies in and where enemies may walk next. `ZonesDataProvider`
 * gathers connectors and escape zones when the game starts; for a search or a patrol it follows
 * one edge of the zone graph from the detector's current zone and picks a waypoint there. The
 * limits of a confined enemy filter the neighbours, and when none is left the choice falls back on
 * the zone it came from or on its own zones. Before `OnStartGame` the graph has no edges unless
 * `SetConnectors` supplies them.
 */
#include "engine/physics/collider.h"
#include "game/enemies/ai/enemy_ai_families.h"
#include "game/enemies/ai/zones/zone_connector.h"

namespace vorn {
namespace {

struct LocationCollider {
    static void Describe(Schema<LocationCollider>& schema) {
        schema.Required("location", &LocationCollider::location).Required("colliders", &LocationCollider::colliders);
    }

    Location location = Location::Initial;
    std::vector<Ref<Collider>> colliders;
};

/// The first volume whose bounds hold a position decides its location.
class LocationsManager final : public Component, public ILocationsManager {
public:
    static void Describe(Schema<LocationsManager>& schema) {
        schema.Field("locationsColliders", &LocationsManager::locationsColliders);
    }

    Location GetLocationFromPosition(Vec3 position) const override {
        for (const LocationCollider& entry : locationsColliders) {
            for (const Ref<Collider>& collider : entry.colliders) {
                if (collider->GetBounds().Contains(position)) return entry.location;
            }
        }
        // A point outside all the volumes.
        return Location::SilentLocation;
    }

private:
    std::vector<LocationCollider> locationsColliders;
};

/// Answers an empty ref, with a line in the log, where the level's zones offer no destination.
class ZonesDataProvider final : public Component, public IZonesDataProvider {
public:
    void OnStartGame() override {
        connectors = GetScene().FindAll<ZoneConnector>();
        escapeZones = GetScene().FindAll<EscapeZoneTrigger>();
    }

    const std::vector<Ref<ZoneConnector>>& Connectors() const { return connectors; }
    void SetConnectors(std::vector<Ref<ZoneConnector>> value) { connectors = std::move(value); }

    Ref<ZoneWaypointData> GetDestinationToSearch(const Ref<IZoneDetector>& zoneDetector, Vec3) override {
        // Read once and handed on, because `CurrentZone` may draw a different zone at each call
        // and the steps below must agree on one.
        const Ref<ZoneTrigger> current = zoneDetector->CurrentZone();
        const Ref<ZoneTrigger> toAvoid = ZoneToAvoid(*zoneDetector, current);
        Zones candidates = WalkableNeighbours(*zoneDetector, current);
        // Tells whether the zone to avoid was a neighbour at all. With edges A-B and B-C, an enemy
        // in B that came from A loses A as a candidate and goes to C. In the dead end C, having
        // come from B, it has no candidate left, but it can go back to B.
        const bool canGoBack = std::erase(candidates, toAvoid) > 0;
        if (candidates.empty() && !canGoBack) candidates = HomeZones(*zoneDetector, current);
        if (candidates.empty() && !canGoBack) {
            Log().Error("ERROR: No puede haber una zona sin conexion a otra");
            return current ? current->GetRandomWaypoint() : nullptr;
        }
        // An empty list here means that `canGoBack` is true, so `toAvoid` is a real neighbour and
        // not an empty ref.
        const Ref<ZoneTrigger> zone = candidates.empty() ? toAvoid : PickAtRandom(candidates, GetRandom());
        if (const auto hidingPlace = PickAtRandom(zone->HidingPlacesWaypoints(), GetRandom())) return hidingPlace;
        return zone->GetRandomWaypoint();
    }

    Ref<ZoneWaypointData> GetDestinationToPatrol(const Ref<IZoneDetector>& zoneDetector,
                                                 Vec3 currentPosition) override {
        const Ref<ZoneTrigger> current = zoneDetector->CurrentZone();
        // Without a current or previous zone there are no neighbours: a confined enemy is then
        // sent to one of its own zones, while an unconfined one gets an empty ref.
        if (!current) {
            Log().Info(
                "Ha pedido destination para patrol y el currentZone es null (para que no da tiempo a tener zona al "
                "pedir destino muy rapido o algo...)");
        } else if (const auto nearby = MaybeStayIn(*current, currentPosition)) {
            return nearby;
        }
        const Ref<ZoneTrigger> toAvoid = ZoneToAvoid(*zoneDetector, current);
        Zones candidates = WalkableNeighbours(*zoneDetector, current);
        std::erase(candidates, toAvoid);
        // A connection from a zone to itself would list the current zone, and staying has already
        // been decided by `MaybeStayIn`.
        std::erase(candidates, current);
        // Turning back is preferred to going home if the zone is allowed. With edges A-B, B-C and
        // C-D, an enemy confined to A and B that was lured through C into D finds neither a
        // walkable neighbour nor a walkable way back, so it heads home.
        if (candidates.empty() && !MayWalkIn(*zoneDetector, toAvoid)) candidates = HomeZones(*zoneDetector, current);
        const Ref<ZoneTrigger> zone = candidates.empty() ? toAvoid : PickAtRandom(candidates, GetRandom());
        return zone ? zone->GetRandomWaypoint() : nullptr;
    }

    Ref<ZoneTrigger> GetStartZoneForLocation(const Ref<IZoneDetector>&, Location location) override {
        const Ref<ZoneTrigger> zone = PickAtRandom(EscapeZonesOf(location), GetRandom());
        if (!zone) Log().Warning("la zona es null");
        return zone;
    }

    Ref<ZoneWaypointData> GetWaypointToEscapeFromCurrentLocation(const Ref<IZoneDetector>& zoneDetector) override {
        const Ref<ZoneTrigger> zone = PickAtRandom(EscapeZonesAround(*zoneDetector), GetRandom());
        if (zone) return zone->GetRandomWaypoint();
        Log().Warning("{} has no escape zone to leave by", zoneDetector->DebugName());
        return nullptr;
    }

    bool IsInEscapeZone(const Ref<IZoneDetector>& detector, Vec3 enemyPosition) override {
        // Half a unit above the enemy's position, so that a volume whose bottom lies slightly
        // higher than that position still holds it.
        const Vec3 probe = enemyPosition + kUp * kProbeHeight;
        bool inside = false;
        // Only escape zones of the current zone's location are tested, so an enemy without a
        // current zone is never inside one.
        for (const Ref<ZoneTrigger>& zone : EscapeZonesAround(*detector)) {
            zone->GetObject().ForEach<Collider>(
                [&](Collider& volume) { inside |= volume.GetBounds().Contains(probe); });
        }
        return inside;
    }

private:
    using Zones = std::vector<Ref<ZoneTrigger>>;

    static constexpr float kProbeHeight = 0.5f;
    static constexpr float kShortestWalk = 0.5f;
    /// Of ten draws, those from this one up keep a patrol in its zone.
    static constexpr int kFirstStayingDraw = 8;

    // With no previous zone, as after a change of location, the current one stands in for it.
    static Ref<ZoneTrigger> ZoneToAvoid(const IZoneDetector& detector, const Ref<ZoneTrigger>& current) {
        return detector.PreviousZone() ? detector.PreviousZone() : current;
    }

    static bool MayWalkIn(const IZoneDetector& detector, const Ref<ZoneTrigger>& zone) {
        const Ref<IAIZoneLimits> limits = detector.ZoneLimits();
        return !limits || std::ranges::count(limits->WalkableZones(), zone) > 0;
    }

    /// Where a confined enemy returns to when a chase or a noise has drawn it away: its zones in the location that it
    /// is in, or else all of them. Without them it would walk to and fro among zones that lead only to others that are
    /// not its own, and search nowhere.
    static Zones HomeZones(const IZoneDetector& detector, const Ref<ZoneTrigger>& current) {
        const Ref<IAIZoneLimits> limits = detector.ZoneLimits();
        // An unconfined enemy has no home, so a search from a zone without usable neighbours ends
        // in its error branch.
        if (!limits) return {};
        Zones here = limits->WalkableZones();
        std::erase_if(here,
                      [&](const auto& zone) { return !current || zone->ZoneLocation() != current->ZoneLocation(); });
        return here.empty() ? limits->WalkableZones() : here;
    }

    Ref<ZoneWaypointData> MaybeStayIn(const ZoneTrigger& zone, Vec3 position) {
        // Draws run from 0 to 9, so 8 and 9 stay: one patrol request in five. A lone waypoint
        // gives nowhere to walk to within the zone.
        if (zone.Waypoints().size() < 2 || GetRandom().Range(0, 10) < kFirstStayingDraw) return nullptr;
        // Takes the first in list order that is far enough, not the nearest. At the first waypoint
        // the answer is a later one; away from it, the answer is the first.
        for (const Ref<ZoneWaypointData>& waypoint : zone.Waypoints()) {
            if (Distance(waypoint->Position(), position) > kShortestWalk) return waypoint;
        }
        return nullptr;
    }

    /// A zone is listed once for each connection to it.
    Zones WalkableNeighbours(const IZoneDetector& detector, const Ref<ZoneTrigger>& zone) const {
        Zones neighbours;
        for (const Ref<ZoneConnector>& connector : connectors) {
            // Checked at each request, so switching a connector on or off takes effect with the
            // next destination asked for.
            if (!connector || !connector->ConnectorEnabled()) continue;
            for (const auto& [zoneA, zoneB] : connector->Connections()) {
                if (zoneA != zone && zoneB != zone) continue;
                // Edges have no direction, so the neighbour is whichever end is not the zone
                // itself.
                const Ref<ZoneTrigger>& other = zoneA == zone ? zoneB : zoneA;
                if (!other.As<EscapeZoneTrigger>() && MayWalkIn(detector, other)) neighbours.push_back(other);
            }
        }
        return neighbours;
    }

    Zones EscapeZonesOf(Location location) const {
        Zones found;
        for (const Ref<EscapeZoneTrigger>& zone : escapeZones) {
            if (zone && zone->ZoneLocation() == location) found.emplace_back(zone);
        }
        return found;
    }

    Zones EscapeZonesAround(const IZoneDetector& detector) const {
        const Ref<ZoneTrigger> current = detector.CurrentZone();
        return current ? EscapeZonesOf(current->ZoneLocation()) : Zones{};
    }

    std::vector<Ref<ZoneConnector>> connectors;
    std::vector<Ref<EscapeZoneTrigger>> escapeZones;
};

/// An aid for building levels: makes a provider see the zones as they are now.
class ZonesDataProviderTest final : public Component {
public:
    static void Describe(Schema<ZonesDataProviderTest>& schema) {
        schema.Required("provider", &ZonesDataProviderTest::provider)
            .Method("TestGetDestinationToSearch", &ZonesDataProviderTest::TestGetDestinationToSearch);
    }

private:
    // Connectors are otherwise gathered at the start of the game and waypoints when a zone is
    // created, so edits made while it runs show up only after this call.
    void TestGetDestinationToSearch() {
        provider->SetConnectors(GetScene().FindAll<ZoneConnector>());
        for (const Ref<ZoneTrigger>& zone : GetScene().FindAll<ZoneTrigger>()) zone->UpdateWps();
    }

    Ref<ZonesDataProvider> provider;
};

}  // namespace

void RegisterZoneServices(TypeRegistry& types) {
    types.Add<LocationsManager, ZonesDataProvider, ZonesDataProviderTest>();
}

}  // namespace vorn
