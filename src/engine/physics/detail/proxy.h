#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/detail/convex.h"
#include "engine/scene/project.h"

namespace vorn {
class Collider;
}

namespace vorn::detail {

struct Body;

/// Colliders are filed by how they behave, so that a search can pass over the many that never move.
enum class Shelf : std::uint8_t {
    Scenery,  ///< solid, and has never moved
    Carried,  ///< solid, and moved by its transform
    Loose,    ///< solid, and moved by the simulation
    Volume,   ///< a trigger
};

/// What physics keeps for one collider.
struct Proxy {
    Collider* collider = nullptr;
    /// Counts up with every new proxy; it makes the order of reports repeatable.
    std::uint32_t id = 0;
    Convex convex;
    btDbvtVolume bounds;

    Layer layer;
    LayerMask layersMet;
    LayerMask layersBlocked;
    std::vector<std::uint32_t> ignoredIds;
    /// Whether volumes notice it. The scenery that a volume is placed among does not.
    bool mobile = false;
    /// The nearest body at or above its object, kinematic or not.
    Body* body = nullptr;
    /// Its place in that body, while the body is loose.
    btTransform poseInBody = btTransform::getIdentity();

    Shelf shelf = Shelf::Scenery;
    /// Null while the collider is switched off.
    btDbvtNode* leaf = nullptr;
    /// Its place in the list of changed proxies, while it is on that list.
    std::optional<std::size_t> changeSlot;
    /// More than its pose and size has changed.
    bool needsRefiling = false;
    bool everFiled = false;
    bool everMoved = false;

    std::vector<Proxy*> overlaps;
    bool awaitsReview = false;
    bool arrivesAfresh = false;

    /// Its stand-in in the simulation, which it has only after a loose body has come near.
    std::unique_ptr<btCollisionObject> obstacle;

    bool IsOn() const { return leaf != nullptr; }
    bool IsVolume() const { return shelf == Shelf::Volume; }

    /// Whether the layer matrix and the ignored pairs let the two notice each other.
    bool Meets(const Proxy& other) const {
        return layersMet.Contains(other.layer) && this != &other && (body == nullptr || body != other.body) &&
               std::ranges::find(ignoredIds, other.id) == ignoredIds.end();
    }
    bool Blocks(const Proxy& other) const { return layersBlocked.Contains(other.layer) && Meets(other); }
};

}  // namespace vorn::detail
