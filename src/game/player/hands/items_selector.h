#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "game/player/interfaces/hands.h"

namespace vorn {

class Camera;
class ICanvasRoot;
class ILocalizationService;

/// Casts a ray through the crosshair every frame. `OnItemSelected` is raised in each frame that has a selection.
class ItemsSelector final : public Component, public virtual IItemsSelector {
public:
    static void Describe(Schema<ItemsSelector>& schema);

    Ref<ISelectable> ItemSelected() const override { return itemSelected; }
    const RayHit& LastHit() const override { return lastHit; }

    void UnselectItem() override;
    void Begin() override { canSelect = true; }
    void Stop() override;

private:
    void OnFrame() override;
    void Select(const Ref<ISelectable>& selectable);

    Ref<Camera> playerCamera;
    float distanceToSelect = 1;
    LayerMask layersToCheck;
    Ref<ILocalizationService> localizationService;
    Ref<ICanvasRoot> canvasRoot;
    Ref<Physics> physics;

    Ref<ISelectable> itemSelected;
    RayHit lastHit;
    bool canSelect = false;
};

}  // namespace vorn
