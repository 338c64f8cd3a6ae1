/*
 * Keeps the selected state of an object and passes each change on to the reactions beside it and
 * to the variant's own response. `OnCreated` looks up the object's interaction parts once;
 * `Select` and `Unselect` then act only on a real change of state, so repeated calls are harmless.
 * Variants override just the two response hooks.
 */
#include "game/interaction/selectable.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/interaction/interfaces/items.h"
#include "game/interaction/interfaces/reactions.h"

namespace vorn {

namespace {

/// Wears another material while it is selected.
class SelectableChangeMaterial final : public Selectable {
public:
    static void Describe(Schema<SelectableChangeMaterial>& schema) {
        schema.Base<Selectable>()
            .Required("itemRenderer", &SelectableChangeMaterial::itemRenderer)
            .Required("defaultMaterial", &SelectableChangeMaterial::defaultMaterial)
            .Required("highlightMaterial", &SelectableChangeMaterial::highlightMaterial);
    }

private:
    void ItemResponseToSelect() override { itemRenderer->SetMaterial(highlightMaterial); }
    void ItemResponseToUnselect() override { itemRenderer->SetMaterial(defaultMaterial); }

    Ref<Renderer> itemRenderer;
    AssetRef<Material> defaultMaterial;
    AssetRef<Material> highlightMaterial;
};

/// Reports its selection in the log; nothing visible changes.
class SelectableWithOutline final : public Selectable {
    void ItemResponseToSelect() override { Log().Info("Outline"); }
    void ItemResponseToUnselect() override { Log().Info("Not outline"); }
};

}  // namespace

void Selectable::Describe(Schema<Selectable>& schema) {
    schema.Field("itemName", &Selectable::itemName)
        .Field("interactIconSprite", &Selectable::interactIconSprite)
        .Field("colliders", &Selectable::colliders);
}

void Selectable::OnCreated() {
    interactable = Find<IInteractable>();
    grabbable = Find<IGrabbable>();
    consumable = Find<IConsumable>();
    if (colliders.empty()) colliders = GetObject().FindAllInChildren<vorn::Collider>();
    // Having no colliders is only logged; the object stays in use with an empty list.
    if (colliders.empty()) Log().Info("El selectable {} no tiene colliders", GetObject().Name());
}

void Selectable::Select() {
    if (selected) return;
    // Set before the reactions run, so that one which calls `Select` again returns at the guard
    // above.
    selected = true;
    GetObject().ForEach<IOnSelect>([](IOnSelect& reaction) { reaction.DoOnSelect({}); });
    ItemResponseToSelect();
}

void Selectable::Unselect() {
    if (!selected) return;
    // The reactions still find `Selected()` true here; the flag falls before the variant's own
    // response.
    GetObject().ForEach<IOnSelect>([](IOnSelect& reaction) { reaction.DoOnUnselect({}); });
    selected = false;
    ItemResponseToUnselect();
    // Losing the selection also ends an interaction in progress: a hold, for instance, has to
    // start again from an empty ring.
    if (interactable) interactable->StopInteraction();
}

void RegisterSelectables(TypeRegistry& types) {
    types.Add<Selectable, SelectableChangeMaterial, SelectableWithOutline>();
}

}  // namespace vorn
