#pragma once

#include "engine/scene/component.h"
#include "game/interaction/interfaces/interactable.h"

namespace vorn {

/// Lets the crosshair select its object, and tells the object's `IOnSelect` reactions.
class Selectable : public Component, public ISelectable {
public:
    static void Describe(Schema<Selectable>& schema);

    const std::string& ItemName() const override { return itemName; }
    void SetItemName(const std::string& value) override { itemName = value; }
    const std::string& LocalizedName() const override { return localizedName; }
    void SetLocalizedName(const std::string& value) override { localizedName = value; }
    TextureRef InteractIcon() const override { return interactIconSprite; }
    Ref<IInteractable> Interactable() const override { return interactable; }
    Ref<IGrabbable> Grabbable() const override { return grabbable; }
    Ref<IConsumable> Consumable() const override { return consumable; }
    const std::vector<Ref<vorn::Collider>>& Collider() const override { return colliders; }
    Ref<vorn::Transform> Transform() const override { return GetTransform(); }
    bool IsActive() const override { return GetObject().IsSelfActive(); }
    bool Selected() const { return selected; }

    void Select() override;
    void Unselect() override;

protected:
    void OnCreated() override;

    /// These run after the reactions.
    virtual void ItemResponseToSelect() {}
    virtual void ItemResponseToUnselect() {}

private:
    std::string itemName;
    TextureRef interactIconSprite;
    /// When content lists none: those of the object and its active descendants.
    std::vector<Ref<vorn::Collider>> colliders;

    Ref<IInteractable> interactable;
    Ref<IGrabbable> grabbable;
    Ref<IConsumable> consumable;
    std::string localizedName;
    bool selected = false;
};

/// `Selectable` and its variants.
void RegisterSelectables(TypeRegistry& types);

}  // namespace vorn
