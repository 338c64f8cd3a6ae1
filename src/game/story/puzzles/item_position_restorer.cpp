/*
 * Records the parent and pose of each listed body on creation and reapplies them on request, as
 * often as asked, because the records are never changed afterwards.
 */
#include "game/story/puzzles/item_position_restorer.h"

#include "engine/physics/rigid_body.h"
#include "game/interaction/interfaces/items.h"
#include "game/player/interfaces/player.h"

namespace vorn {

void ItemPositionRestorer::Describe(Schema<ItemPositionRestorer>& schema) {
    schema.Field("itemsToRestore", &ItemPositionRestorer::itemsToRestore).Inject(&ItemPositionRestorer::player);
}

void ItemPositionRestorer::RestoreItems() {
    for (const Place& place : places) {
        if (!place.body) continue;
        SceneObject& item = place.body->GetObject();
        DropIfHeld(item);
        // A kinematic body no longer follows gravity or collisions, so the item stays at the pose
        // set below. That pose is written last and therefore stands, whatever the drop or the new
        // parent did to the transform.
        place.body->SetKinematic(true);
        item.SetParent(place.parent.Get());
        item.GetTransform().SetPose(place.position, place.rotation);
    }
}

void ItemPositionRestorer::OnCreated() {
    for (const Ref<RigidBody>& body : itemsToRestore) {
        const Transform& pose = body->GetTransform();
        places.push_back({body, body->GetObject().Parent(), pose.Position(), pose.Rotation()});
    }
}

void ItemPositionRestorer::DropIfHeld(const SceneObject& item) {
    const auto grabbable = item.Find<IGrabbable>();
    if (grabbable && player->ItemsGrabber()->CurrentItem() == grabbable) player->ItemsGrabber()->DropItem();
}

}  // namespace vorn
