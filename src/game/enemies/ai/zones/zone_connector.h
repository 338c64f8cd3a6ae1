#pragma once

#include "game/enemies/ai/zones/zone_trigger.h"

namespace vorn {

/// An edge of the zone graph, walkable both ways. Content may also give it as a list of the two zones.
struct ZoneConnection {
    static void Describe(Schema<ZoneConnection>& schema);
    static void Read(Reader& reader, const Node& node, ZoneConnection& connection);

    Ref<ZoneTrigger> zoneA;
    Ref<ZoneTrigger> zoneB;
};

/// Edges of the zone graph that are switched on together, such as those through a door that starts locked.
class ZoneConnector final : public Component {
public:
    static void Describe(Schema<ZoneConnector>& schema);

    const std::vector<ZoneConnection>& Connections() const { return connections; }
    bool ConnectorEnabled() const { return connectorEnabled; }
    void SetConnectorEnabled(bool value) { connectorEnabled = value; }

private:
    std::vector<ZoneConnection> connections;
    bool connectorEnabled = true;
};

}  // namespace vorn
