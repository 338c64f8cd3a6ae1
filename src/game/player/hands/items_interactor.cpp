/*
 * Joins the selector, the hand, the input and the HUD. `OfferSelection` shows the selected thing
 * and remembers what can be used or grabbed, and `Interact` acts on that. A drop unselects, which
 * comes back as `ClearSelection` and hides the offer. `grabbing` and `dropping` hold off new
 * offers while the hand is busy.
 */
#include "game/player/hands/items_interactor.h"

#include "game/interaction/interfaces/interactable.h"
#include "game/interaction/interfaces/items.h"
#include "game/player/input/interfaces/input_manager.h"
#include "game/ui/interfaces/message_views.h"

namespace vorn {

void ItemsInteractor::Describe(Schema<ItemsInteractor>& schema) {
    schema.Required("interactionDefaultIcon", &ItemsInteractor::interactionDefaultIcon)
        .Inject(&ItemsInteractor::gameInputControllerManager);
}

void ItemsInteractor::OnInjected() {
    itemsSelector = GetObject().Require<IItemsSelector>();
    itemsGrabber = GetObject().Require<IItemsGrabber>();
    itemsSelector->OnItemSelected.Add(this, &ItemsInteractor::OfferSelection);
    itemsSelector->OnItemUnselected.Add(this, &ItemsInteractor::ClearSelection);
    itemsGrabber->OnItemGrabbed.Add(this, &ItemsInteractor::OnItemGrabbed);
    itemsGrabber->OnItemDropped.Add(this, &ItemsInteractor::OnItemDropped);
    gameInputControllerManager->OnInteractActionBegin.Add(this, &ItemsInteractor::Interact);
    gameInputControllerManager->OnDropItemActionBegin.Add(this, &ItemsInteractor::Drop);
}

// Asked for anew on each call rather than stored, so the views are those of the controller that
// the manager gives at that moment.
IGameInputController& ItemsInteractor::Scheme() const { return *gameInputControllerManager->GameInputController(); }

Task<> ItemsInteractor::OfferSelection() {
    const Ref<ISelectable> selection = itemsSelector->ItemSelected();
    if (grabbing || dropping || !selection) co_return;
    interactable = selection->Interactable();
    if (!interactable) co_return;
    const Ref<IGrabbable> held = itemsGrabber->CurrentItem();
    // Grabbing makes the hand drop what it holds, so another item is not offered while the held
    // one cannot be dropped.
    if (selection->Grabbable() && held && !held->CanDrop()) co_return;

    co_await ShowName(selection->LocalizedName());
    // During the wait the selection may have been destroyed or replaced. Without this test, the
    // old item would become the one to grab.
    if (!selection || itemsSelector->ItemSelected() != selection) co_return;
    grabbable = selection->Grabbable();

    const TextureRef icon = selection->InteractIcon();
    Scheme().InteractInputView()->ChangeIcon(icon ? icon : interactionDefaultIcon);
    co_await gameInputControllerManager->ShowInteractionControlsView({});
}

Task<> ItemsInteractor::ShowName(const std::string& name) {
    // This runs every frame, and copying a long name would allocate.
    const Ref<IItemInfoView> label = Scheme().ItemInfoView();
    // A label that already shows this name needs no new call, and the empty task lets the caller
    // go on.
    if (label->Visible() && label->ItemName() == name) return {};
    return gameInputControllerManager->ShowItemInfoView(name, {});
}

void ItemsInteractor::ClearSelection() {
    interactable = nullptr;
    grabbable = nullptr;
    HideOffer();
}

void ItemsInteractor::HideOffer() {
    gameInputControllerManager->HideItemInfoView({});
    gameInputControllerManager->HideInteractionControlsView({});
}

Task<> ItemsInteractor::Interact() {
    if (grabbing) co_return;
    // A copy, because `ClearSelection` can empty the field while the interaction is awaited.
    const Ref<IGrabbable> item = grabbable;
    HideOffer();
    if (!interactable) co_return;

    const bool accepted = co_await interactable->Interact({});
    // The interaction can refuse, and a thing without a grabbable, which is used but not carried,
    // is finished here.
    if (!accepted || !item) co_return;
    const ScopedFlag busy{grabbing};
    co_await itemsGrabber->GrabItem(item, {});
}

Task<> ItemsInteractor::Drop() {
    if (dropping) co_return;
    const ScopedFlag busy{dropping};
    // The token picks the overload that plays the drop animation; without an argument the item
    // would fall at once.
    co_await itemsGrabber->DropItem(CancellationToken{});
}

void ItemsInteractor::OnItemGrabbed(const Ref<IGrabbable>& item) {
    if (item->CanDrop()) Scheme().DropItemInputView()->Show(CancellationToken{});
}

void ItemsInteractor::OnItemDropped() {
    Scheme().DropItemInputView()->Hide(CancellationToken{});
    // If the player still aims at something, the next frame selects it again and the offer
    // returns.
    itemsSelector->UnselectItem();
}

}  // namespace vorn
