/*
 * Reads the edges of the zone graph from content, where each edge is either a map with `zoneA` and
 * `zoneB` or a plain list of two zones.
 */
#include "game/enemies/ai/zones/zone_connector.h"

namespace vorn {

void ZoneConnection::Describe(Schema<ZoneConnection>& schema) {
    schema.Required("zoneA", &ZoneConnection::zoneA).Required("zoneB", &ZoneConnection::zoneB);
}

void ZoneConnection::Read(Reader& reader, const Node& node, ZoneConnection& connection) {
    if (node.IsMap()) {
        reader.ReadFields(node, connection);
    } else if (const auto zones = reader.Read<std::vector<Ref<ZoneTrigger>>>(node); zones.size() == 2) {
        connection = {zones[0], zones[1]};
    } else {
        // A list of any other length, such as one or three, leaves `connection` as it was.
        reader.Expected(node, "two zones");
    }
}

void ZoneConnector::Describe(Schema<ZoneConnector>& schema) {
    schema.Field("connections", &ZoneConnector::connections)
        .Field("connectorEnabled", &ZoneConnector::connectorEnabled)
        .Method("SetConnectorEnabled", &ZoneConnector::SetConnectorEnabled);
}

}  // namespace vorn
