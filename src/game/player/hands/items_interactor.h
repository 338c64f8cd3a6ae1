#pragma once

#include "engine/render/texture_ref.h"
#include "engine/scene/component.h"
#include "game/player/interfaces/hands.h"

namespace vorn {

class IGameInputController;
class IGameInputControllerManager;
class IInteractable;

/// Offers the selection on the HUD, and runs the actions "use" and "drop". It needs the selector and the hand on its
/// own object.
class ItemsInteractor final : public Component {
public:
    static void Describe(Schema<ItemsInteractor>& schema);

private:
    void OnInjected() override;
    IGameInputController& Scheme() const;

    Task<> OfferSelection();
    Task<> ShowName(const std::string& name);
    void ClearSelection();
    void HideOffer();
    Task<> Interact();
    Task<> Drop();
    void OnItemGrabbed(const Ref<IGrabbable>& item);
    void OnItemDropped();

    TextureRef interactionDefaultIcon;
    Ref<IGameInputControllerManager> gameInputControllerManager;

    Ref<IItemsSelector> itemsSelector;
    Ref<IItemsGrabber> itemsGrabber;
    Ref<IInteractable> interactable;
    Ref<IGrabbable> grabbable;
    bool grabbing = false;
    bool dropping = false;
};

}  // namespace vorn
