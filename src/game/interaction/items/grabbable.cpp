/*
 * Carries out an item's passage into the hand and out again. ItemToHand hangs the item on the
 * hand, takes it out of the physics simulation and moves it to its grab pose before telling the
 * reactions; Drop reverses this, places the item at the release point and throws it. Both rely on
 * the transforms that OnLoaded settles, and both switch the colliders through
 * SetCollidersToTrigger.
 */
#include "game/interaction/items/grabbable.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tween_async.h"
#include "engine/tween/tweens.h"
#include "game/core/items/item_data_asset.h"
#include "game/interaction/interfaces/interactable.h"
#include "game/interaction/interfaces/reactions.h"

namespace vorn {

namespace {

constexpr float kDropBelowReleasePoint = 0.05f;

/// A long item may reach into a wall or the floor from where it is let go, and would stick there or come out beyond.
void PullOutOfWalls(SceneObject& item, Vec3 releasePoint) {
    const auto collider = item.Find<Collider>();
    if (!collider) return;
    World& world = item.GetWorld();
    const LayerMask walls =
        LayerMask::Of(world.GetProject().LayerNamed("Default")) | LayerMask::Of(world.GetProject().LayerNamed("Doors"));
    // Checks the six axis directions one after another and pushes the item back from each wall it
    // reaches through.
    for (const Vec3& way : {kRight, -kRight, kForward, -kForward, kUp, -kUp}) {
        // Read anew for each direction, since an earlier one may have moved the item.
        const Bounds bounds = collider->GetBounds();
        // How far the box extends from the release point along `way`. Taking the larger of both
        // corners serves positive and negative directions alike. With the release point at x = 1
        // and a box from 0.8 to 1.6, the reach to the right is 0.6; a wall hit at 0.4 then moves
        // the item 0.2 to the left.
        const float reach =
            std::max(glm::dot(bounds.min - releasePoint, way), glm::dot(bounds.max - releasePoint, way));
        // The whole box lies on the other side of the release point, so nothing can stick out this
        // way.
        if (reach <= 0) continue;
        const auto wall = world.Get<Physics>().CastRay({releasePoint, way}, reach, walls, Triggers::Ignore);
        if (!wall || wall->collider == collider) continue;
        item.GetTransform().SetPosition(item.GetTransform().Position() - way * (reach - wall->distance));
    }
}

}  // namespace

void Grabbable::Describe(Schema<Grabbable>& schema) {
    schema.Field("itemAsset", &Grabbable::itemAsset)
        .Field("itemTransform", &Grabbable::itemTransform)
        .Field("offsetOnGrab", &Grabbable::offsetOnGrab)
        .Field("dropForce", &Grabbable::dropForce)
        .Field("canDrop", &Grabbable::canDrop)
        .Field("itemAnimator", &Grabbable::itemAnimator)
        .Field("itemToHandTime", &Grabbable::itemToHandTime);
}

// This early, since the pool hands out items that have never been active.
void Grabbable::OnLoaded(Reader&, const Node&) {
    // Must come before the loop, which searches the children of this transform. A grab transform
    // named by content is kept, and among children of that name the first wins.
    if (!itemTransform) itemTransform = GetTransform();
    for (const SceneObject* child : itemTransform->GetObject().Children()) {
        if (!offsetOnGrab && child->Name() == "GrabTransform") offsetOnGrab = child->GetTransform();
    }
}

Ref<IItemData> Grabbable::ItemData() const { return itemAsset.Get(); }

const std::string& Grabbable::ItemIdentifier() const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::string kUnnamed = "unnamed";
    return itemAsset ? itemAsset->Name() : kUnnamed;
}

Task<> Grabbable::ItemToHand(Ref<Transform> hand, bool inactiveOnGrab, CancellationToken token) {
    Transform& item = *itemTransform;
    item.SetParent(hand);
    // While carried, the item follows its parent, so the simulation must not move it.
    if (const auto body = item.GetObject().Find<RigidBody>()) body->SetKinematic(true);
    SetCollidersToTrigger(true);

    if (!offsetOnGrab) Log().Error("Grab Transform no existe...");
    // Without a grab transform the grab still goes on, with default values for the pose.
    const Vec3 position = offsetOnGrab ? offsetOnGrab->LocalPosition() : Vec3{};
    const Quat rotation = offsetOnGrab ? offsetOnGrab->LocalRotation() : Quat{};
    // An item that is put away at once takes its pose without a tween, and there is nothing to
    // await.
    if (inactiveOnGrab) {
        item.SetLocalPosition(position);
        item.SetLocalRotation(rotation);
        item.GetObject().SetActive(false);
    } else {
        auto& tweens = GetWorld().Get<Tweens>();
        // The target is local to the hand, which is the parent by now, so the item still arrives
        // correctly if the hand moves on the way.
        moveToHand = tweens.Sequence()
                         .Append(tweens.MoveTo(item, position, itemToHandTime, Space::Local))
                         .Join(tweens.RotateTo(item, rotation, itemToHandTime, Space::Local));
        co_await DOAsync(moveToHand, token);
    }

    OnGrab.Raise();
    GetObject().ForEach<IOnGrab>([](IOnGrab& reaction) { reaction.DoOnGrab(); });
}

void Grabbable::Drop(const Ref<Transform>& releasePoint, Vec3 dropDirection) {
    // Left running, it would take the pose in the hand for a place in the world.
    moveToHand.Kill();

    SceneObject& item = itemTransform->GetObject();
    // A grab with `inactiveOnGrab` has left the item inactive.
    item.SetActive(true);
    SetCollidersToTrigger(false);
    item.SetParent(nullptr);
    if (const auto body = item.Find<RigidBody>()) {
        // Must precede the impulse, since a kinematic body does not respond to forces. An item
        // without a body is neither moved to the release point nor thrown.
        body->SetKinematic(false);
        itemTransform->SetPosition(releasePoint->Position() - releasePoint->Up() * kDropBelowReleasePoint);
        PullOutOfWalls(item, releasePoint->Position());
        // `dropDirection` is not normalized here, so its length scales the throw together with
        // `dropForce`.
        body->AddForce(dropDirection * dropForce, ForceMode::Impulse);
    }

    OnDrop.Raise();
    GetObject().ForEach<IOnDrop>([](IOnDrop& reaction) { reaction.DoOnDrop(); });
}

void Grabbable::Hide() {
    GetObject().ForEach<IOnGrab>([](IOnGrab& reaction) { reaction.DoOnHide(); });
}

void Grabbable::Show() {
    GetObject().ForEach<IOnGrab>([](IOnGrab& reaction) { reaction.DoOnShow(); });
}

void Grabbable::SetCollidersToTrigger(bool trigger) {
    // The item's own collider and those listed by the selectable may overlap; setting one twice
    // does no harm.
    if (const auto own = itemTransform->GetObject().Find<Collider>()) own->SetTrigger(trigger);
    if (const auto selectable = Find<ISelectable>()) {
        for (const Ref<Collider>& collider : selectable->Collider()) collider->SetTrigger(trigger);
    }
}

}  // namespace vorn
