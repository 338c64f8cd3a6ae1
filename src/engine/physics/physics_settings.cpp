/*
 * Reads gravity and the layer pairs from content, and looks the pairs up both ways.
 */
#include "engine/physics/physics_settings.h"

namespace vorn {

void PhysicsSettings::Describe(Schema<PhysicsSettings>& schema) {
    schema.Field("gravity", &PhysicsSettings::gravity)
        .Field("ignore", &PhysicsSettings::ignore)
        .Field("passThrough", &PhysicsSettings::passThrough);
}

// With layer 2 written as paired with 5, asking for 2 gives 5, and asking for 5 gives 2.
LayerMask PhysicsSettings::PairedWith(const LayerPairs& pairs, Layer layer) {
    LayerMask paired;
    for (const auto& [first, others] : pairs) {
        if (first == layer) paired = paired | others;
        if (others.Contains(layer)) paired = paired | LayerMask::Of(first);
    }
    return paired;
}

}  // namespace vorn
