#pragma once

#include "engine/physics/contacts.h"
#include "engine/scene/component.h"
#include "game/player/interfaces/preview.h"

namespace vorn {

/// An invisible box over a usable object. It notices the player's detection sphere, and owns the icon on the HUD.
class InteractableHUD final : public Component, public virtual IInteractableHUD, public virtual ITriggerListener {
public:
    void Initialize(const Ref<IItemsInteractorPreview>& preview, const TextureRef& sprite,
                    const Ref<ISelectable>& subject, bool localOffset, Vec3 offset, bool displayHUDSinceStart,
                    bool needsInteraction);

    bool Enabled() const override { return previewEnabled; }
    void SetEnabled(bool value) override { previewEnabled = value; }
    bool NeedsInteractable() const override { return needsInteractable; }
    void SetNeedsInteractable(bool value) override { needsInteractable = value; }
    TextureRef Icon() const override { return icon; }
    Ref<vorn::Transform> Transform() const override { return GetTransform(); }
    Ref<vorn::Collider> Collider() const override { return col; }
    Ref<IHUD> Hud() const override { return hud; }
    Ref<ISelectable> Selectable() const override { return selectable; }
    void SetHUD(const Ref<IHUD>& value) override { hud = value; }

private:
    void OnOverlapBegan(vorn::Collider& other) override;
    void OnOverlapEnded(vorn::Collider& other) override;
    void OnDestroyed() override;

    Ref<IItemsInteractorPreview> interactionPreview;
    Ref<ISelectable> selectable;
    Ref<vorn::Collider> col;
    Ref<IHUD> hud;
    TextureRef icon;
    bool previewEnabled = true;
    bool needsInteractable = true;
};

/// The marker itself, and `AddInteractableHUD` and `AddMultipleInteractableHUD`, which put markers on an object.
void RegisterInteractableHuds(TypeRegistry& types);

}  // namespace vorn
