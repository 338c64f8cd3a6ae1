/*
 * Holds the catalogue as content describes it and shows it to the game through interfaces. The
 * asset stores its entries by value, and `Initialize` makes lists of pointers to them. The source
 * finds the asset, initializes it and then hands it out.
 */
#pragma once

#include "game/core/items/item_data_asset.h"
#include "game/hints/catalogue/hint_data.h"
#include "game/hints/catalogue/puzle_data_asset.h"

namespace vorn {

/// What the two kinds of entry share.
class HintData : public virtual IHintData {
public:
    static void Describe(Schema<HintData>& schema);

    const std::vector<std::string>& EventsToUnlockCheat() const override { return eventsToUnlockCheat; }
    const std::vector<std::string>& EventsToUnlockRadar() const override { return eventsToUnlockRadar; }

private:
    std::vector<std::string> eventsToUnlockCheat;
    std::vector<std::string> eventsToUnlockRadar;
};

// `IHintData` is a virtual base on both sides, so there is one of it in the object, and the event
// lists from `HintData` also answer for `IHintItemData`.
class HintItemData final : public HintData, public IHintItemData {
public:
    static void Describe(Schema<HintItemData>& schema);

    const IAssetData& Subject() const override { return *itemData; }
    Ref<IItemData> ItemData() const override { return itemData.Get(); }

private:
    AssetRef<ItemDataAsset> itemData;
};

class HintPuzleData final : public HintData, public IHintPuzleData {
public:
    static void Describe(Schema<HintPuzleData>& schema);

    const IAssetData& Subject() const override { return *puzleData; }
    Ref<IPuzleData> PuzleData() const override { return puzleData.Get(); }
    // Has to run before the puzzle's items and locations are read, since its asset returns them
    // empty until then.
    void InitializePuzle() { puzleData->Initialize(); }

private:
    AssetRef<PuzleDataAsset> puzleData;
};

class HintsDataAsset final : public Asset, public IHintsData {
public:
    static void Describe(Schema<HintsDataAsset>& schema);

    const std::vector<const IHintItemData*>& Items() const override { return itemEntries; }
    const std::vector<const IHintPuzleData*>& Puzles() const override { return puzleEntries; }
    void Initialize() override;

private:
    std::vector<HintItemData> items;
    std::vector<HintPuzleData> puzles;
    // These point into `items` and `puzles`. A change to those vectors can leave the pointers
    // dangling until `Initialize` runs again.
    std::vector<const IHintItemData*> itemEntries;
    std::vector<const IHintPuzleData*> puzleEntries;
};

class HintsSource final : public IHintsSource {
public:
    Ref<IHintsData> Data() const override { return data; }
    void Initialize(World& world) override;

private:
    // Null until `Initialize` has found the asset.
    Ref<IHintsData> data;
};

}  // namespace vorn
