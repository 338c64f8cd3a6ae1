#pragma once

#include <string>
#include <vector>

#include "engine/async/cancellation.h"
#include "engine/async/event.h"
#include "engine/async/ref.h"
#include "engine/async/task.h"
#include "engine/math/math.h"
#include "engine/render/texture_ref.h"
#include "game/enemies/ai/interfaces/location.h"

namespace vorn {

class IAudioZone;
class ITeleportZone;
class ZoneTrigger;
class ZoneWaypointData;

/// Marks a zone's volume. Zone detectors ignore every other trigger.
class IZoneTrigger : public virtual Tracked {};

/// A zone of the graph that enemies walk.
class ILocationTrigger : public virtual IZoneTrigger {
public:
    virtual Location ZoneLocation() const = 0;
    virtual const std::vector<Ref<ZoneWaypointData>>& Waypoints() const = 0;
    virtual const std::string& TriggerName() const = 0;
    virtual const std::string& LocationName() const = 0;
    virtual TextureRef LocationSprite() const = 0;
    /// This and the next are on the zone's own object, if it has them.
    virtual Ref<IAudioZone> AudioZone() const = 0;
    virtual Ref<ITeleportZone> TeleportZone() const = 0;

    virtual Ref<ZoneWaypointData> GetRandomWaypoint() = 0;
};

/// The zones that an enemy keeps to.
class IAIZoneLimits : public virtual Tracked {
public:
    virtual const std::vector<Ref<ZoneTrigger>>& WalkableZones() const = 0;
};

/// Knows the zone that its object stands in.
class IZoneDetector : public virtual Tracked {
public:
    virtual Ref<ZoneTrigger> PreviousZone() const = 0;
    virtual Ref<ZoneTrigger> CurrentZone() const = 0;
    virtual Ref<IAIZoneLimits> ZoneLimits() const = 0;

    virtual void ForceZone(const Ref<ZoneTrigger>& zone) = 0;

    /// Raised at every entry, also into the current zone.
    Event<Ref<ILocationTrigger>, CancellationToken> OnEnterZone;
    /// Raised for the player only.
    Event<Ref<IAudioZone>, CancellationToken> OnEnterAudioZone;
};

/// The zone detector of an enemy.
class IEnemyZoneDetector : public virtual IZoneDetector {};

/// Chooses where in the zone graph an enemy goes next.
class IZonesDataProvider : public virtual Tracked {
public:
    /// Collects the level's zones and connectors.
    virtual void OnStartGame() = 0;
    virtual Ref<ZoneWaypointData> GetDestinationToSearch(const Ref<IZoneDetector>& zoneDetector,
                                                         Vec3 lastSeenPosition) = 0;
    virtual Ref<ZoneWaypointData> GetDestinationToPatrol(const Ref<IZoneDetector>& zoneDetector,
                                                         Vec3 currentPosition) = 0;
    virtual Ref<ZoneTrigger> GetStartZoneForLocation(const Ref<IZoneDetector>& zoneDetector, Location location) = 0;
    virtual Ref<ZoneWaypointData> GetWaypointToEscapeFromCurrentLocation(const Ref<IZoneDetector>& zoneDetector) = 0;
    virtual bool IsInEscapeZone(const Ref<IZoneDetector>& detector, Vec3 enemyPosition) = 0;
};

/// Knows the volumes of the locations.
class ILocationsManager : public virtual Tracked {
public:
    /// `SilentLocation` outside all of them.
    virtual Location GetLocationFromPosition(Vec3 position) const = 0;
};

/// Moves an enemy from one location to another.
class ILocationChanger : public virtual Tracked {
public:
    virtual vorn::Location Location() const = 0;
    virtual void SetLocation(vorn::Location value) = 0;

    virtual Task<> LeaveLocation(CancellationToken token) = 0;
    virtual void SetLocationToInitial() = 0;
    virtual void ChangeLocation(vorn::Location newLocation) = 0;
    virtual void ForceNextLocation(vorn::Location nextLocation) = 0;

    Event<vorn::Location> OnStartInNewLocation;
};

}  // namespace vorn
