#pragma once

#include "engine/scene/component.h"
#include "game/core/interfaces/items_facade.h"
#include "game/core/items/item_data_asset.h"
#include "game/interaction/interfaces/items.h"

namespace vorn {

/// Names a vessel of the item pool. All who name one item mean its first instance, wherever that is.
struct PooledVessel {
    static void Describe(Schema<PooledVessel>& schema) {
        schema.Required("fillableAsset", &PooledVessel::fillableAsset).Inject(&PooledVessel::itemsFacade);
    }

    /// Empty when the pool has no such item, or the item is no vessel.
    Ref<IFillable> FindVessel() const {
        const Ref<SceneObject> item = itemsFacade->FindGameplayItem(fillableAsset->Name());
        return item ? item->Find<IFillable>() : nullptr;
    }

    /// As `FindVessel`, with an error in the log when there is none.
    Ref<IFillable> ExpectVessel(const Logger& log) const {
        Ref<IFillable> vessel = FindVessel();
        if (!vessel) log.Error("No se ha encontrado el fillable...");
        return vessel;
    }

    AssetRef<ItemDataAsset> fillableAsset;
    Ref<IItemsFacade> itemsFacade;
};

}  // namespace vorn
