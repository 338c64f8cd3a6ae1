#pragma once

#include "game/enemies/ai/interfaces/zones.h"
#include "game/enemies/ai/zones/zone_waypoint_data.h"

namespace vorn {

class ILocalizationService;

/// A node of the graph that enemies walk: a trigger volume with the waypoints at and below its object.
class ZoneTrigger : public Component, public ILocationTrigger {
public:
    static void Describe(Schema<ZoneTrigger>& schema);

    Location ZoneLocation() const override { return location; }
    const std::vector<Ref<ZoneWaypointData>>& Waypoints() const override { return waypoints; }
    const std::vector<Ref<HidingPlaceZoneWaypointData>>& HidingPlacesWaypoints() const { return hidingPlaceWaypoints; }
    const std::string& TriggerName() const override { return GetObject().Name(); }
    const std::string& LocationName() const override;
    TextureRef LocationSprite() const override { return locationSprite; }
    Ref<IAudioZone> AudioZone() const override;
    Ref<ITeleportZone> TeleportZone() const override;

    /// Empty, with a line in the log, when the zone has none.
    Ref<ZoneWaypointData> GetRandomWaypoint() override;
    /// Collects the active waypoints anew.
    void UpdateWps();

private:
    void OnCreated() override { UpdateWps(); }

    Location location = Location::Initial;
    /// A localisation key.
    std::string locationName;
    TextureRef locationSprite;
    Ref<ILocalizationService> localizationService;

    std::vector<Ref<ZoneWaypointData>> waypoints;
    std::vector<Ref<HidingPlaceZoneWaypointData>> hidingPlaceWaypoints;
    mutable std::string translatedName;
};

/// Where enemies leave a location and arrive in it. No patrol or search chooses it.
class EscapeZoneTrigger final : public ZoneTrigger {};

/// An entrance. Enemies treat it as any other zone.
class EnterZoneTrigger final : public ZoneTrigger {};

/// One of the list, all equally likely; empty for an empty list.
template <class T>
Ref<T> PickAtRandom(const std::vector<Ref<T>>& list, Random& random) {
    return list.empty() ? nullptr : list[random.Index(list.size())];
}

}  // namespace vorn
