#pragma once

#include "engine/scene/component.h"
#include "game/player/interfaces/preview.h"

namespace vorn {

class ICanvasRoot;
class IGameRestarter;
class IPlayer;
class ISettings;
class Physics;
class SphereCollider;

/// Floats an icon over each usable thing that is near the player and in his sight. Only the markers inside his
/// detection sphere cost a frame anything.
class ItemsInteractorPreview final : public Component, public virtual IItemsInteractorPreview {
public:
    static void Describe(Schema<ItemsInteractorPreview>& schema);

    const std::vector<Ref<IInteractableHUD>>& AllInteractableHuds() const override { return allHuds; }
    const std::vector<Ref<IInteractableHUD>>& CurrentInteractableHuds() const override { return currentHuds; }
    float PreviewDistance() const override;
    void SetPreviewDistance(float value) override;

    void AddNewInteractable(const Ref<IInteractableHUD>& interactableHUD, const TextureRef& icon) override;
    void RemoveInteractable(const Ref<IInteractableHUD>& interactableHUD) override;
    void Begin() override { canPreview = true; }
    void Stop() override;

private:
    void OnCreated() override;
    void OnLateFrame() override;

    Ref<IHUD> CreateView(const TextureRef& icon);
    void OnEnterRange(const Ref<IInteractableHUD>& marker);
    void OnExitRange(const Ref<IInteractableHUD>& marker);
    void OnEndGame();

    void Display(const IInteractableHUD& marker);
    bool IsUsable(const IInteractableHUD& marker) const;
    bool IsInSight(const IInteractableHUD& marker, Vec3 eye) const;

    TemplateRef hudTemplate;
    LayerMask checkCollisionLayer;
    TextureRef defaultIcon;
    Curve opacityByDistance;
    float defaultPreviewDistance = 0;
    Ref<ICanvasRoot> canvasRoot;
    Ref<IPlayer> player;
    Ref<ISettings> settings;
    Ref<IGameRestarter> gameRestarter;
    Ref<Physics> physics;

    Ref<SphereCollider> detectionCollider;
    std::vector<Ref<IInteractableHUD>> allHuds;
    std::vector<Ref<IInteractableHUD>> currentHuds;
    bool canPreview = false;
};

}  // namespace vorn
