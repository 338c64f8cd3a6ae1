/*
 * Models what an item is and where it may lie: an item holds places, a place holds poses, and a
 * pose may name the furniture that it is relative to. A place keeps the recorded poses, which the
 * editing calls change, apart from the copy that `Initialize` takes for a run. Once that copy
 * exists it hides the recorded list from `ItemPositions`. An item in turn keeps two lists of
 * places, and `devMode` decides which of them `Locations` hands out and the edits change.
 */
#pragma once

#include <optional>

#include "engine/scene/world.h"
#include "game/core/interfaces/asset_data.h"

namespace vorn {

// A named place of the level. `ItemSpawnLocation` finds an item's place by this name and takes the
// first match, so a second place with the same name in one item stays hidden from it.
class SpawnLocationDataAsset final : public Asset, public ISpawnLocationData {
public:
    static void Describe(Schema<SpawnLocationDataAsset>& schema);

    const std::string& LocationName() const override { return locationName; }
    TextureRef Icon() const override { return icon; }

private:
    std::string locationName;
    TextureRef icon;
};

/// A pose in which an item may lie.
class IItemSpawnPositionData {
public:
    virtual ~IItemSpawnPositionData() = default;

    virtual Vec3 Position() const = 0;
    virtual void SetPosition(Vec3 value) = 0;
    virtual Vec3 Rotation() const = 0;
    virtual void SetRotation(Vec3 value) = 0;
    virtual const PersistentRef& GUID() const = 0;
    virtual void SetGUID(PersistentRef value) = 0;
    // Replaces the pose as a whole, since position and rotation only make sense together with the
    // holder that they are local to.
    virtual void SetData(Vec3 localPosition, Vec3 localRotation, PersistentRef holder) = 0;
};

struct ItemSpawnPositionData final : IItemSpawnPositionData {
    static void Describe(Schema<ItemSpawnPositionData>& schema);

    Vec3 Position() const override { return position; }
    void SetPosition(Vec3 value) override { position = value; }
    Vec3 Rotation() const override { return rotation; }
    void SetRotation(Vec3 value) override { rotation = value; }
    const PersistentRef& GUID() const override { return guid; }
    void SetGUID(PersistentRef value) override { guid = std::move(value); }
    void SetData(Vec3 localPosition, Vec3 localRotation, PersistentRef holder) override {
        position = localPosition;
        rotation = localRotation;
        guid = std::move(holder);
    }

    Vec3 position{};
    /// Euler angles.
    Vec3 rotation{};
    /// The furniture that holds the item, if any. The pose is local to it.
    PersistentRef guid;
};

/// The poses of an item in one place of the level.
class IItemSpawnLocationData {
public:
    virtual ~IItemSpawnLocationData() = default;

    virtual Ref<ISpawnLocationData> Location() const = 0;
    /// The poses that a run draws from: a copy of the recorded ones, made by `Initialize` at the start of each run.
    virtual const std::vector<ItemSpawnPositionData>& ItemPositions() const = 0;
    virtual void AddPosition(Vec3 localPosition, Vec3 localRotation, PersistentRef holder) = 0;
    virtual void SetLocation(const AssetRef<SpawnLocationDataAsset>& location) = 0;
    /// Forgets the recorded poses.
    virtual void Clear() = 0;
    // Takes the run's copy afresh, replacing the one from an earlier run.
    virtual void Initialize() = 0;
    /// The recorded poses.
    virtual std::vector<ItemSpawnPositionData>& GetPositions() = 0;
};

struct ItemSpawnLocationData final : IItemSpawnLocationData {
    static void Describe(Schema<ItemSpawnLocationData>& schema);

    Ref<ISpawnLocationData> Location() const override { return locationAsset.Get(); }
    /// Until a run has made the copy, the recorded poses themselves.
    const std::vector<ItemSpawnPositionData>& ItemPositions() const override {
        // With three recorded poses and a copy made, `AddPosition` brings the recorded list to
        // four, but this still answers three until the next `Initialize`.
        return itemPositions ? *itemPositions : positions;
    }
    // Growing the list may move its elements, so a reference to a single pose does not survive
    // this call.
    void AddPosition(Vec3 localPosition, Vec3 localRotation, PersistentRef holder) override {
        positions.emplace_back().SetData(localPosition, localRotation, std::move(holder));
    }
    void SetLocation(const AssetRef<SpawnLocationDataAsset>& location) override { locationAsset = location; }
    void Clear() override { positions.clear(); }
    void Initialize() override { itemPositions = positions; }
    std::vector<ItemSpawnPositionData>& GetPositions() override { return positions; }

    // May be empty; `ItemSpawnLocation` passes over such a place when it searches by name.
    AssetRef<SpawnLocationDataAsset> locationAsset;
    std::vector<ItemSpawnPositionData> positions;

private:
    // Optional, so that a copy with no poses differs from no copy at all: the first gives an empty
    // list, the second falls back to the recorded poses.
    std::optional<std::vector<ItemSpawnPositionData>> itemPositions;
};

class ItemDataAsset final : public Asset, public IItemData {
public:
    static void Describe(Schema<ItemDataAsset>& schema);

    const std::string& Name() const override { return itemName; }
    const std::string& Description() const override { return itemDescription; }
    TextureRef Icon() const override { return icon; }
    bool HasCheats() const override { return hasCheats; }
    TemplateRef ItemTemplate() const override { return itemTemplate; }
    // How many instances the pool makes in advance. With 0 the item is not placed at the start of
    // a run, yet an instance can still be made on request.
    int StartItemAmount() const override { return startItemAmount; }
    bool DevMode() const override { return devMode; }
    void SetDevMode(bool value) override { devMode = value; }

    // Chosen anew at each call: a reference taken before `SetDevMode` goes on naming the list that
    // was current then.
    std::vector<ItemSpawnLocationData>& Locations() override { return devMode ? devLocations : locations; }
    void Initialize() override;
    // May move the places already in the list, so hold no pointer or reference to one across this
    // call.
    void AddLocation() override { Locations().emplace_back(); }
    void RemoveLocation(const ItemSpawnLocationData& data) override;

private:
    // `Initialize` uses `log` unchecked, so it may run only after the asset has been loaded.
    void OnLoaded(Reader& reader, const Node&) override { log = &reader.GetWorld().Log(); }

    std::string itemName;
    std::string itemDescription;
    TemplateRef itemTemplate;
    int startItemAmount = 0;
    TextureRef icon;
    std::vector<ItemSpawnLocationData> locations;
    std::vector<ItemSpawnLocationData> devLocations;
    bool devMode = false;
    bool hasCheats = false;

    const Logger* log = nullptr;
};

}  // namespace vorn
