#pragma once

#include "engine/scene/component.h"

namespace vorn {

/// A point of a zone that enemies walk to.
class ZoneWaypointData : public Component {
public:
    Vec3 Position() const { return GetTransform().Position(); }
};

/// A waypoint beside a hiding place. A search prefers these.
class HidingPlaceZoneWaypointData final : public ZoneWaypointData {};

}  // namespace vorn
