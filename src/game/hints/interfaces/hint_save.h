#pragma once

#include <string>
#include <vector>

#include "engine/async/ref.h"

namespace vorn {

class IHintsData;
class IHintsSource;
class IItemData;
class IPuzleData;
class ISelectableHintView;

/// The unlocked sections that an item's page and a puzzle's page have in common. The last three hold for one run.
struct HintSaveInfo {
    bool dscUnlocked = false;
    bool locUnlocked = false;
    bool cheaterUnlocked = false;
    bool radar1Unlocked = false;
    bool radar2Unlocked = false;
};

struct HintSaveItemInfo : HintSaveInfo {
    bool pzlsUnlocked = false;
};

struct HintSavePuzleInfo : HintSaveInfo {
    bool itemsUnlocked = false;
};

struct HintSaveItemData {
    std::string itemName;
    HintSaveItemInfo info;
};

struct HintSavePuzleData {
    std::string puzleName;
    HintSavePuzleInfo info;
};

struct HintSaveData {
    std::vector<HintSaveItemData> items;
    std::vector<HintSavePuzleData> puzles;
};

/// What the player has unlocked on the hint pages, kept from one start of the game to the next.
class IHintDataSaveLoad : public virtual Tracked {
public:
    virtual const HintSaveData& CurrentData() const = 0;

    /// Builds a fresh record from the catalogue when none is stored.
    virtual void Init(const Ref<IHintsData>& asset) = 0;
    virtual void Load() = 0;
    virtual void Save() = 0;
    /// An entry is made on demand, so a reference holds only until the next lookup.
    virtual HintSaveItemData& GetItem(const Ref<IItemData>& item) = 0;
    virtual HintSavePuzleData& GetPuzle(const Ref<IPuzleData>& puzle) = 0;
    virtual bool IsCompleted(const Ref<ISelectableHintView>& entry) = 0;
    /// These two also save.
    virtual void UnlockItemDescription(const Ref<IItemData>& item) = 0;
    virtual void UnlockPuzleDescription(const Ref<IPuzleData>& puzle) = 0;
};

/// The hint catalogue and its unlocks.
class IHintsMediator : public virtual Tracked {
public:
    virtual Ref<IHintDataSaveLoad> SaveLoad() const = 0;
    virtual Ref<IHintsSource> Source() const = 0;
};

}  // namespace vorn
