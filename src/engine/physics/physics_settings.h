#pragma once

#include "engine/scene/component.h"

namespace vorn {

/// Gravity and the layer matrix. The world uses the asset named "default"; without one, all layers meet.
class PhysicsSettings final : public Asset {
public:
    static void Describe(Schema<PhysicsSettings>& schema);

    Vec3 Gravity() const { return gravity; }
    /// The layers that this one has anything to do with.
    LayerMask LayersMetBy(Layer layer) const { return ~PairedWith(ignore, layer); }
    /// The layers that stop a solid of this one.
    LayerMask LayersBlocking(Layer layer) const { return LayersMetBy(layer) & ~PairedWith(passThrough, layer); }

private:
    struct ByIndex {
        bool operator()(Layer first, Layer second) const { return first.index < second.index; }
    };
    /// A pair holds both ways round, whichever way it is written.
    using LayerPairs = std::map<Layer, LayerMask, ByIndex>;

    static LayerMask PairedWith(const LayerPairs& pairs, Layer layer);

    Vec3 gravity{0, -9.81f, 0};
    LayerPairs ignore;
    LayerPairs passThrough;
};

}  // namespace vorn
