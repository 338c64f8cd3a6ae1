/*
 * Gives a zone its content: it gathers the waypoints of its object, draws one on request and looks
 * up its translated name and the audio and teleport zones beside it.
 */
#include "game/enemies/ai/zones/zone_trigger.h"

#include "game/interaction/interfaces/teleport.h"
#include "game/services/interfaces/audio_zones.h"
#include "game/services/interfaces/localization.h"

namespace vorn {

void ZoneTrigger::Describe(Schema<ZoneTrigger>& schema) {
    schema.Field("location", &ZoneTrigger::location)
        .Field("locationName", &ZoneTrigger::locationName)
        .Field("locationSprite", &ZoneTrigger::locationSprite)
        .Inject(&ZoneTrigger::localizationService);
}

const std::string& ZoneTrigger::LocationName() const {
    // Translated at each call, so the text follows the service. The member keeps the returned
    // reference valid, but the next call overwrites what it refers to.
    translatedName = localizationService->GetLocalizedText(locationName);
    return translatedName;
}

Ref<IAudioZone> ZoneTrigger::AudioZone() const { return Find<IAudioZone>(); }

Ref<ITeleportZone> ZoneTrigger::TeleportZone() const { return Find<ITeleportZone>(); }

Ref<ZoneWaypointData> ZoneTrigger::GetRandomWaypoint() {
    if (waypoints.empty()) Log().Warning("{} has no waypoint", DebugName());
    return PickAtRandom(waypoints, GetRandom());
}

void ZoneTrigger::UpdateWps() {
    // Replaces the contents of lists that callers hold by reference, so it must not run while one
    // of them is being iterated.
    waypoints = GetObject().FindAllInChildren<ZoneWaypointData>();
    hidingPlaceWaypoints = GetObject().FindAllInChildren<HidingPlaceZoneWaypointData>();
}

}  // namespace vorn
