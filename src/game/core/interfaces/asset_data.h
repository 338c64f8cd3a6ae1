#pragma once

#include <string>
#include <vector>

#include "engine/async/tracked.h"
#include "engine/render/texture_ref.h"
#include "engine/scene/asset.h"

namespace vorn {

struct ItemSpawnLocationData;

/// What items and puzzles have in common.
class IAssetData : public virtual Tracked {
public:
    /// The key by which it is known everywhere, and the localisation key of its name.
    virtual const std::string& Name() const = 0;
    /// A localisation key.
    virtual const std::string& Description() const = 0;
    virtual TextureRef Icon() const = 0;
    /// Whether its hint page offers the cheat and the radars.
    virtual bool HasCheats() const = 0;
};

/// A place of the level, as the hint pages show it.
class ISpawnLocationData : public virtual Tracked {
public:
    virtual const std::string& LocationName() const = 0;
    virtual TextureRef Icon() const = 0;
};

/// A kind of item.
class IItemData : public virtual IAssetData {
public:
    virtual TemplateRef ItemTemplate() const = 0;
    /// How many instances the pool makes at the start of a run.
    virtual int StartItemAmount() const = 0;
    /// While set, `Locations` is a second list that a designer can try things in.
    virtual bool DevMode() const = 0;
    virtual void SetDevMode(bool value) = 0;

    /// Where the item may lie at the start of a run.
    virtual std::vector<ItemSpawnLocationData>& Locations() = 0;
    /// Empties `Locations`.
    virtual void Initialize() = 0;
    virtual void AddLocation() = 0;
    /// Takes an entry of `Locations` itself; any other record is ignored.
    virtual void RemoveLocation(const ItemSpawnLocationData& data) = 0;
};

/// A puzzle, with the items and the places that it involves.
class IPuzleData : public virtual IAssetData {
public:
    /// Both are empty until `Initialize`, which the hint catalogue calls for its own puzzles.
    virtual const std::vector<AssetRef<IItemData>>& Items() const = 0;
    virtual const std::vector<AssetRef<ISpawnLocationData>>& Locations() const = 0;
    virtual void Initialize() = 0;
};

}  // namespace vorn
