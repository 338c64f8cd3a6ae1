#pragma once

#include <deque>
#include <string>

#include "engine/async/ref.h"

namespace vorn {

class IHintData;
class IHintsData;
class IHintsSource;
class IItemData;
class IPuzleData;
class ISelectableHintView;
class JsonMembers;

/// The unlocked sections that an item's page and a puzzle's page have in common. The last three hold for one run.
struct HintSaveInfo {
    bool dscUnlocked = false;
    bool locUnlocked = false;
    bool cheaterUnlocked = false;
    bool radar1Unlocked = false;
    bool radar2Unlocked = false;
};

struct HintSaveItemInfo : HintSaveInfo {
    void ListJson(JsonMembers& members);

    bool pzlsUnlocked = false;
};

struct HintSavePuzleInfo : HintSaveInfo {
    void ListJson(JsonMembers& members);

    bool itemsUnlocked = false;
};

/// Marks the entries of the record.
struct IHintSaveBaseData {};

struct HintSaveItemData : IHintSaveBaseData {
    void ListJson(JsonMembers& members);

    std::string itemName;
    HintSaveItemInfo info;
};

struct HintSavePuzleData : IHintSaveBaseData {
    void ListJson(JsonMembers& members);

    std::string puzleName;
    HintSavePuzleInfo info;
};

/// Deques, so that an entry stays where it is while others are added.
struct HintSaveData {
    std::deque<HintSaveItemData> items;
    std::deque<HintSavePuzleData> puzles;
};

/// What the player has unlocked on the hint pages, kept from one start of the game to the next.
class IHintDataSaveLoad : public virtual Tracked {
public:
    virtual const HintSaveData& CurrentData() const = 0;

    /// Builds a fresh record from the catalogue when none is stored.
    virtual void Init(const Ref<IHintsData>& asset) = 0;
    virtual void Load() = 0;
    virtual void Save() = 0;
    /// An entry is made on demand. The reference holds until the next `Init` or `Load`.
    virtual HintSaveItemData& GetItem(const Ref<IItemData>& item) = 0;
    virtual HintSavePuzleData& GetPuzle(const Ref<IPuzleData>& puzle) = 0;
    virtual bool IsCompleted(const Ref<ISelectableHintView>& entry) = 0;
    /// These two also save.
    virtual void UnlockItemDescription(const Ref<IItemData>& item) = 0;
    virtual void UnlockPuzleDescription(const Ref<IPuzleData>& puzle) = 0;
};

/// One flag of the record, for the section of a page that it sits beside.
class IHintModuleSave : public virtual Tracked {
public:
    /// Sets the flag, and writes nothing.
    virtual void OnSave(const IHintData& info) = 0;
    virtual bool Unlocked(const IHintData& info) const = 0;
};

/// A named value of a configuration.
struct ConfigurationProperty {
    const std::string& PropertyName() const { return propertyName; }

    std::string propertyName;
    std::string propertyValue;
};

class IConfiguration : public virtual Tracked {
public:
    virtual ConfigurationProperty GetConfigurationProperty() const = 0;
};

/// The hint catalogue and its unlocks.
class IHintsMediator : public virtual Tracked {
public:
    virtual Ref<IHintDataSaveLoad> SaveLoad() const = 0;
    virtual Ref<IHintsSource> Source() const = 0;
};

}  // namespace vorn
