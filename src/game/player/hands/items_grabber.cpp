/*
 * Takes an item through the hand: the animator's event leads to `Receive`, which makes it current,
 * and `Release` and `Clear` let it go. `grabbing` and `dropping` keep the animated actions from
 * overlapping. Listeners learn of each change through `OnItemGrabbed` and `OnItemDropped`.
 */
#include "game/player/hands/items_grabber.h"

#include "game/core/interfaces/run.h"
#include "game/core/utilities.h"
#include "game/interaction/interfaces/items.h"
#include "game/interaction/interfaces/weapons.h"
#include "game/services/interfaces/audio.h"

namespace vorn {

namespace {

SceneObject& ObjectOf(const IGrabbable& item) { return item.ItemTransform()->GetObject(); }

}  // namespace

void ItemsGrabber::Describe(Schema<ItemsGrabber>& schema) {
    schema.Required("dropItemOriginTransform", &ItemsGrabber::dropItemOriginTransform)
        .Required("itemsGrabberAnimator", &ItemsGrabber::itemsGrabberAnimator)
        .Required("weaponRecharger", &ItemsGrabber::weaponRecharger)
        .Inject(&ItemsGrabber::audioProvider, &ItemsGrabber::gameRestarter);
}

void ItemsGrabber::OnInjected() { gameRestarter->OnEndGame.Add(this, &ItemsGrabber::OnEndGame); }

Task<> ItemsGrabber::GrabItem(Ref<IGrabbable> itemGrabbable, CancellationToken token) {
    if (!canGrab || grabbing || dropping) co_return;
    // The overload without a token lets a held item fall at once, without an animation, so the
    // hand is empty before the next item arrives.
    DropItem();
    // The item becomes current when the event comes, not when the grab begins. The connection is
    // held by this coroutine, so it serves this one grab.
    const Connection arrival =
        itemsGrabberAnimator->OnItemToHand.Connect(this, [this, itemGrabbable] { Receive(itemGrabbable); });
    const ScopedFlag busy{grabbing};
    co_await itemsGrabberAnimator->DoGrabAnimation(itemGrabbable, token);
}

void ItemsGrabber::Receive(const Ref<IGrabbable>& item) {
    currentItem = item;
    SceneObject& object = ObjectOf(*item);
    if (const auto consumable = object.Find<IConsumable>()) {
        consumption = consumable->OnConsume.Connect(this, &ItemsGrabber::OnConsumeItem);
    }
    if (const auto weapon = object.Find<IShootable>()) weaponRecharger->SetCurrentWeapon(weapon);
    audioProvider->PlaySound("GrabItemDefault");
    LayerUtils::ChangeLayers(object, "CameraOverlayItems");
    OnItemGrabbed.Raise(item);
}

Task<> ItemsGrabber::DropItem(CancellationToken token) {
    if (dropping || grabbing || !currentItem) co_return;
    // The event lets the item fall in the middle of the animation, at the moment that the clip
    // chooses.
    const Connection release = itemsGrabberAnimator->OnDropItem.Connect(this, &ItemsGrabber::Release);
    OnItemDropped.Raise();
    const ScopedFlag busy{dropping};

    // However the animation ends, and whether or not it came as far as its event, the item falls.
    const Task<> animation = itemsGrabberAnimator->DoDropAnimation(token);
    co_await animation.Ended();
    // Does nothing if the event has already released the item. `Clear` must follow, since it
    // resets `released` for the next one.
    Release();
    Clear();
    co_await animation;
}

Task<> ItemsGrabber::DropItem() {
    if (dropping || !currentItem) return {};
    OnItemDropped.Raise();
    itemsGrabberAnimator->DoIdle();
    Release();
    Clear();
    return {};
}

void ItemsGrabber::Release() {
    // The exchange makes the first call toss the item and a second one return, so it is not thrown
    // twice.
    if (!currentItem || std::exchange(released, true)) return;
    // An item that is consumed after it has left the hand must not reach `OnConsumeItem`.
    consumption.Disconnect();
    LayerUtils::ChangeLayers(ObjectOf(*currentItem), "Items");
    Toss(*currentItem);
}

void ItemsGrabber::Toss(IGrabbable& item) { item.Drop(dropItemOriginTransform, dropItemOriginTransform->Forward()); }

void ItemsGrabber::OnConsumeItem() {
    if (const Ref<IGrabbable> item = currentItem) {
        itemsGrabberAnimator->DoIdle();
        Toss(*item);
        // A consumed item leaves the hand by the same toss, but is switched off so that it does
        // not stay in the scene.
        ObjectOf(*item).SetActive(false);
        Clear();
    }
    OnItemDropped.Raise();
}

void ItemsGrabber::OnEndGame() {
    // Unlike a drop, the end of the game neither tosses the item nor raises `OnItemDropped`.
    if (!currentItem) return;
    itemsGrabberAnimator->DoIdle();
    // The player outlives the level, and would carry whatever hangs on his hand into the next run.
    ObjectOf(*currentItem).SetParent(nullptr);
    Clear();
}

void ItemsGrabber::Clear() {
    consumption.Disconnect();
    currentItem = nullptr;
    released = false;
}

}  // namespace vorn
