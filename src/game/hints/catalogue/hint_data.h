#pragma once

#include <string>
#include <vector>

#include "game/core/interfaces/asset_data.h"

namespace vorn {

class World;

/// An entry of the catalogue. It lives as long as the world.
class IHintData {
public:
    virtual ~IHintData() = default;

    /// Its item or puzzle.
    virtual const IAssetData& Subject() const = 0;
    virtual const std::vector<std::string>& EventsToUnlockCheat() const = 0;
    /// When there are any, they decide about the radars in place of the cheat's events.
    virtual const std::vector<std::string>& EventsToUnlockRadar() const = 0;
};

class IHintItemData : public virtual IHintData {
public:
    virtual Ref<IItemData> ItemData() const = 0;
};

class IHintPuzleData : public virtual IHintData {
public:
    virtual Ref<IPuzleData> PuzleData() const = 0;
};

/// The items and the puzzles that the hints screen covers, in the order of its lists.
class IHintsData : public virtual Tracked {
public:
    /// Both are empty until `Initialize`.
    virtual const std::vector<const IHintItemData*>& Items() const = 0;
    virtual const std::vector<const IHintPuzleData*>& Puzles() const = 0;
    virtual void Initialize() = 0;
};

/// Loads the catalogue.
class IHintsSource : public virtual Tracked {
public:
    /// Empty when content has none.
    virtual Ref<IHintsData> Data() const = 0;
    virtual void Initialize(World& world) = 0;
};

}  // namespace vorn
