#pragma once

#include <vector>

#include "engine/async/event.h"
#include "engine/async/ref.h"
#include "engine/render/texture_ref.h"
#include "game/core/interfaces/window.h"

namespace vorn {

class Collider;
class ISelectable;
class Image;
class Label;
class Transform;

/// The on-screen icon of an interaction marker.
class IHUD : public virtual IWindow {
public:
    virtual Ref<Image> Icon() const = 0;
    virtual void SetIcon(const Ref<Image>& value) = 0;
    virtual Ref<Label> TextLabel() const = 0;
    virtual void SetTextLabel(const Ref<Label>& value) = 0;
    virtual Ref<vorn::Transform> Transform() const = 0;

    virtual void SetOpacity(float opacityValue) = 0;
};

/// Marks an object that the player can use, while he is near it.
class IInteractableHUD : public virtual Tracked {
public:
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool value) = 0;
    virtual bool NeedsInteractable() const = 0;
    virtual void SetNeedsInteractable(bool value) = 0;
    virtual TextureRef Icon() const = 0;
    virtual Ref<vorn::Transform> Transform() const = 0;
    virtual Ref<vorn::Collider> Collider() const = 0;
    virtual Ref<IHUD> Hud() const = 0;
    virtual Ref<ISelectable> Selectable() const = 0;

    virtual void SetHUD(const Ref<IHUD>& hud) = 0;

    Event<Ref<IInteractableHUD>> OnEnterInteractZone;
    Event<Ref<IInteractableHUD>> OnExitInteractZone;
};

/// Shows the markers around the player, between `Begin` and `Stop`.
class IItemsInteractorPreview : public virtual Tracked {
public:
    /// Every marker of the level.
    virtual const std::vector<Ref<IInteractableHUD>>& AllInteractableHuds() const = 0;
    /// The markers near the player.
    virtual const std::vector<Ref<IInteractableHUD>>& CurrentInteractableHuds() const = 0;
    virtual float PreviewDistance() const = 0;
    virtual void SetPreviewDistance(float value) = 0;

    virtual void AddNewInteractable(const Ref<IInteractableHUD>& interactableHUD, const TextureRef& icon) = 0;
    virtual void RemoveInteractable(const Ref<IInteractableHUD>& interactableHUD) = 0;
    virtual void Begin() = 0;
    virtual void Stop() = 0;

    Event<Ref<IInteractableHUD>> OnAddInteractable;
    Event<Ref<IInteractableHUD>> OnRemoveInteractable;
};

}  // namespace vorn
