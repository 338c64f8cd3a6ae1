/*
 * Brings items into the hand in two ways that report through the same events, `OnItemToHand` and
 * `OnDropItem`. With moving arms, `DoGrabAnimation` only notes the wanted item and starts the
 * clip; `GrabItem` takes it midway, and the rest of the clip is waited out. The easy way moves the
 * item first and reports afterwards.
 */
#include "game/player/hands/grabber_animators.h"

#include "game/core/interfaces/time_adapter.h"
#include "game/interaction/interfaces/items.h"

namespace vorn {

namespace {

constexpr float kTakeFade = 0.1f;
constexpr float kDropFade = 0.2f;

}  // namespace

void ItemsGrabberAbstractAnimator::Describe(Schema<ItemsGrabberAbstractAnimator>& schema) {
    schema.Required("playerHandTransform", &ItemsGrabberAbstractAnimator::playerHandTransform);
}

void ItemsGrabberAnimator::Describe(Schema<ItemsGrabberAnimator>& schema) {
    schema.Base<ItemsGrabberAbstractAnimator>()
        .Required("animator", &ItemsGrabberAnimator::animator)
        .Required("grabClip", &ItemsGrabberAnimator::grabClip)
        .Method("GrabItem", &ItemsGrabberAnimator::GrabItem)
        .Method("DropItem", &ItemsGrabberAnimator::DropItem)
        .Inject(&ItemsGrabberAnimator::timeAdapter);
}

Task<> ItemsGrabberAnimator::DoGrabAnimation(Ref<IGrabbable> itemGrabbable, CancellationToken token) {
    if (const AssetRef<AnimatorOverrides> clips = itemGrabbable->ItemAnimator()) {
        OverrideAnimator(clips);
    } else {
        Log().Warning("Este objeto no tiene animacion de brazos asignada");
    }
    wantedItem = itemGrabbable;
    animator->CrossFade("Take", kTakeFade);
    const Task<> clip = timeAdapter->Delay(Seconds{grabClip->Length()}, token);
    // `Ended` waits without passing on a cancellation, so the tidying below still runs. The last
    // `co_await` then gives the outcome to the caller.
    co_await clip.Ended();

    // Arms that were switched off meanwhile must not take the item when they come back.
    if (std::exchange(wantedItem, nullptr)) DoIdle();
    ShowItem();
    co_await clip;
}

void ItemsGrabberAnimator::GrabItem() {
    // The exchange lets one event take the item. A further event finds nothing wanted, empties
    // `currentItem` and sends the arms to idle.
    currentItem = std::exchange(wantedItem, nullptr);
    if (!currentItem) return DoIdle();
    OnItemToHand.Raise();
    currentItem->ItemToHand(playerHandTransform, true, {});
}

void ItemsGrabberAnimator::ShowItem() {
    if (!currentItem) return;
    const Transform& item = *currentItem->ItemTransform();
    // An item that has left this hand in the meantime keeps its state, and only one that still
    // hangs here is switched on.
    if (item.Parent() == playerHandTransform.Get()) item.GetObject().SetActive(true);
}

Task<> ItemsGrabberAnimator::DoDropAnimation(CancellationToken token) {
    animator->CrossFade("DropItem", kDropFade);
    // This is still the state that holds the item: its length is the time that the drop gets.
    co_await timeAdapter->Delay(static_cast<int>(animator->CurrentState().length * 1000), token);
    DoIdle();
}

Task<> ItemsGrabberEasyAnimator::DoGrabAnimation(Ref<IGrabbable> itemGrabbable, CancellationToken) {
    // Here the event comes after the glide, so listeners treat the item as held only once it has
    // arrived.
    co_await itemGrabbable->ItemToHand(playerHandTransform, false, {});
    OnItemToHand.Raise();
}

Task<> ItemsGrabberEasyAnimator::DoDropAnimation(CancellationToken) {
    OnDropItem.Raise();
    return {};
}

}  // namespace vorn
