#pragma once

#include "engine/scene/component.h"

namespace vorn {

/// Gives its object box colliders in the shape of its `MeshRenderer`'s mesh when it is created, so that a wall with its
/// doorways or a flight of stairs is written once. Those that are turned go on children with the object's tag and
/// layer.
class MeshCollision final : public Component {
private:
    void OnLoaded(Reader& reader, const Node& fields) override;
    void OnCreated() override;
};

}  // namespace vorn
