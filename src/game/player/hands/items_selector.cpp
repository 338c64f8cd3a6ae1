/*
 * Finds what the player aims at and reports it through events. In each frame between `Begin` and
 * `Stop`, a ray through the crosshair leads either to `Select` or to `UnselectItem`, which keep
 * `itemSelected` and the listeners in step.
 */
#include "game/player/hands/items_selector.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/core/interfaces/canvas_root.h"
#include "game/interaction/interfaces/interactable.h"
#include "game/services/interfaces/localization.h"

namespace vorn {

void ItemsSelector::Describe(Schema<ItemsSelector>& schema) {
    schema.Required("playerCamera", &ItemsSelector::playerCamera)
        .Field("distanceToSelect", &ItemsSelector::distanceToSelect)
        .Required("layersToCheck", &ItemsSelector::layersToCheck)
        .Inject(&ItemsSelector::localizationService, &ItemsSelector::canvasRoot, &ItemsSelector::physics);
}

void ItemsSelector::OnFrame() {
    if (!canSelect || !canvasRoot) return;
    const Ref<RectTransform> crosshair = canvasRoot->CenterPoint();
    if (!crosshair) return;

    const Ray aim = playerCamera->ScreenPointToRay(crosshair->ScreenRect().Center());
    // A miss stores an empty hit, so `LastHit` does not keep the one from an earlier frame.
    lastHit = physics->CastRay(aim, distanceToSelect, layersToCheck).value_or(RayHit{});
    if (const auto selectable = lastHit.collider ? lastHit.collider->BodyObject().Find<ISelectable>() : nullptr) {
        Select(selectable);
    } else {
        UnselectItem();
    }
}

void ItemsSelector::Select(const Ref<ISelectable>& selectable) {
    // The text is looked up while the name is empty, and is then kept on the selectable for later
    // frames.
    if (selectable->LocalizedName().empty()) {
        selectable->SetLocalizedName(localizationService->GetLocalizedText(selectable->ItemName()));
    }
    const Ref<IInteractable> interactable = selectable->Interactable();
    // A disabled interactable counts as nothing aimed at, and an earlier selection is dropped too.
    if (interactable && !interactable->Enabled()) return UnselectItem();
    // On a change, listeners hear that the old selection ended before they hear of the new one.
    if (selectable != itemSelected) UnselectItem();

    itemSelected = selectable;
    selectable->Select();
    OnItemSelected.Raise();
}

void ItemsSelector::UnselectItem() {
    // A selection that has been destroyed still has its label on the screen.
    if (!itemSelected.Identity()) return;
    // A destroyed selection cannot be called any more, but the event below is still raised for it.
    if (itemSelected) itemSelected->Unselect();
    itemSelected = nullptr;
    OnItemUnselected.Raise();
}

void ItemsSelector::Stop() {
    canSelect = false;
    // Needed here, because `OnFrame` now returns early and would leave the last selection
    // standing.
    UnselectItem();
}

}  // namespace vorn
