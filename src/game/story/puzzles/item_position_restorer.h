#pragma once

#include "engine/scene/component.h"

namespace vorn {

class IPlayer;
class RigidBody;

/// Puts items back where they lay when the level began, and holds them there until something loosens them.
class ItemPositionRestorer final : public Component {
public:
    static void Describe(Schema<ItemPositionRestorer>& schema);

    void RestoreItems();

private:
    struct Place {
        Ref<RigidBody> body;
        Ref<SceneObject> parent;
        Vec3 position;
        Quat rotation;
    };

    void OnCreated() override;
    /// Otherwise the hand would go on carrying an item that lies elsewhere.
    void DropIfHeld(const SceneObject& item);

    std::vector<Ref<RigidBody>> itemsToRestore;
    Ref<IPlayer> player;
    std::vector<Place> places;
};

}  // namespace vorn
