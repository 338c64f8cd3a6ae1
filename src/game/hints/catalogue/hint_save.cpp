/*
 * Keeps the record of which hints the player has unlocked and moves it between memory and the save
 * store. The mediator loads the catalogue when it is created, passes it to the save service and
 * then has the service load the record. While the hints screen is shown, a page that reports a
 * change makes the mediator save. The small module components read and set one flag each in that
 * same record, which they reach through the mediator. Entries are matched by name, so a renamed
 * item or puzzle starts with a new, locked entry.
 */
#include "game/hints/interfaces/hint_save.h"

#include "engine/platform/json.h"
#include "engine/scene/component.h"
#include "game/core/interfaces/canvas_root.h"
#include "game/core/interfaces/run.h"
#include "game/core/interfaces/save_load.h"
#include "game/hints/catalogue/hints_data_asset.h"
#include "game/hints/hint_families.h"
#include "game/hints/interfaces/hints_screen.h"
#include "game/hints/screen/screen_interfaces.h"

namespace vorn {
namespace {

// The whole record is one JSON text under this key. `Init` takes the key's presence to mean that a
// record exists.
constexpr const char* kHintDataSaveKey = "HintsData";

/// The record as it is stored, where a list may be missing.
struct StoredHints {
    void ListJson(JsonMembers& members) { members.Add("Items", items).Add("Puzles", puzles); }

    // Unset differs from empty here: `Load` takes an empty list as it is, but rejects the record
    // when either list is unset.
    std::optional<std::deque<HintSaveItemData>> items;
    std::optional<std::deque<HintSavePuzleData>> puzles;
};

// Lists the flags that both kinds store, plus the one whose name differs: "pzlsUnlocked" for an
// item, "itemsUnlocked" for a puzzle. These names are the save format, so changing one cuts the
// flag off from records already stored.
void ListFlags(JsonMembers& members, HintSaveInfo& info, std::string_view linksName, bool& linksUnlocked) {
    members.Add("dscUnlocked", info.dscUnlocked)
        .Add("locUnlocked", info.locUnlocked)
        .Add(linksName, linksUnlocked)
        .Add("cheaterUnlocked", info.cheaterUnlocked)
        .Add("radar1Unlocked", info.radar1Unlocked)
        .Add("radar2Unlocked", info.radar2Unlocked);
}

// Searches by name and adds an entry on a miss, so a lookup always yields one, and even a mere
// question can lengthen the list. The list is a deque because adding at its end leaves references
// to earlier entries valid, which a vector would not promise.
template <class Entry>
Entry& FindOrAdd(std::deque<Entry>& entries, std::string Entry::* key, const std::string& name) {
    const auto found = std::ranges::find(entries, name, key);
    if (found != entries.end()) return *found;
    Entry& added = entries.emplace_back();
    added.*key = name;
    return added;
}

// Locks only the cheat and the two radars. The description, the locations and the links keep their
// state.
void LockAssists(HintSaveInfo& info) {
    info.cheaterUnlocked = false;
    info.radar1Unlocked = false;
    info.radar2Unlocked = false;
}

// Owns the record in memory. `GetItem` and `GetPuzle` hand out references into it, so a caller
// changes a flag in place and `Save` then writes everything. Replacing `currentData`, as `Init`
// and `Load` do, ends the references handed out before.
class HintDataSaveLoadService final : public Component, public IHintDataSaveLoad {
public:
    static void Describe(Schema<HintDataSaveLoadService>& schema) {
        schema.Inject(&HintDataSaveLoadService::saveLoadService, &HintDataSaveLoadService::gameRestarter);
    }

    const HintSaveData& CurrentData() const override { return currentData; }

    // Builds a first record only when there is a catalogue and the store has no key yet. Otherwise
    // it just keeps the catalogue and leaves the record for `Load` to fill.
    void Init(const Ref<IHintsData>& asset) override {
        source = asset;
        if (!source || saveLoadService->LoadService()->HasKey(kHintDataSaveKey)) return;
        currentData = {};
        // Called for its side effect: each name not yet in the list gets an entry. Two catalogue
        // entries with the same name share one.
        for (const IHintItemData* entry : source->Items()) GetItem(entry->ItemData());
        for (const IHintPuzleData* entry : source->Puzles()) GetPuzle(entry->PuzleData());
        Save();
    }

    // Takes the stored record whole or not at all. Catalogue entries that it lacks are not added
    // here, but by the first lookup of their name.
    void Load() override {
        const Ref<ILoadService> store = saveLoadService->LoadService();
        std::optional<StoredHints> stored = FromJson<StoredHints>(store->LoadStringProperty(kHintDataSaveKey));
        if (stored && stored->items && stored->puzles) {
            currentData = {std::move(*stored->items), std::move(*stored->puzles)};
        } else if (source) {
            // The key has to go first, because `Init` returns early while it exists. With the key
            // gone, `Init` builds a new record and saves it.
            store->DeleteKey(kHintDataSaveKey);
            Init(source);
        }
    }

    /// Without a catalogue, the stored text is left for a start that has one.
    void Save() override {
        if (!source) return;
        // The lists are copied into the stored form, so the record in memory stays as it is.
        const std::string text = ToJson(StoredHints{currentData.items, currentData.puzles});
        saveLoadService->SaveService()->SaveStringProperty(kHintDataSaveKey, text);
    }

    HintSaveItemData& GetItem(const Ref<IItemData>& item) override {
        return FindOrAdd(currentData.items, &HintSaveItemData::itemName, item->Name());
    }

    HintSavePuzleData& GetPuzle(const Ref<IPuzleData>& puzle) override {
        return FindOrAdd(currentData.puzles, &HintSavePuzleData::puzleName, puzle->Name());
    }

    // An entry is complete when its description, locations and links are all unlocked; the cheat
    // and the radars do not count. With the first two unlocked and the links still locked, the
    // answer is false. The lookup may add an entry, which reaches the store with the next `Save`.
    bool IsCompleted(const Ref<ISelectableHintView>& entry) override {
        if (const auto view = entry.As<IHintItemView>()) {
            const HintSaveItemInfo& info = GetItem(view->ItemData().ItemData()).info;
            return info.dscUnlocked && info.locUnlocked && info.pzlsUnlocked;
        }
        if (const auto view = entry.As<IHintPuzleView>()) {
            const HintSavePuzleInfo& info = GetPuzle(view->PuzleData().PuzleData()).info;
            return info.dscUnlocked && info.locUnlocked && info.itemsUnlocked;
        }
        // A view that is neither an item's nor a puzzle's has no entry in the record.
        return false;
    }

    void UnlockItemDescription(const Ref<IItemData>& item) override {
        GetItem(item).info.dscUnlocked = true;
        Save();
    }

    void UnlockPuzleDescription(const Ref<IPuzleData>& puzle) override {
        GetPuzle(puzle).info.dscUnlocked = true;
        Save();
    }

private:
    // Without a restarter the service still loads and saves, but nothing locks the cheats and
    // radars again when a game starts.
    void OnCreated() override {
        if (!gameRestarter) return Log().Warning("Game restarter is NULL");
        gameRestarter->OnStartGame.Add(this, &HintDataSaveLoadService::OnStartGame);
    }

    // Each start of a game takes back the cheats and radars but keeps what was learned about the
    // entry, and stores the result at once.
    void OnStartGame() {
        for (HintSaveItemData& entry : currentData.items) LockAssists(entry.info);
        for (HintSavePuzleData& entry : currentData.puzles) LockAssists(entry.info);
        Save();
    }

    Ref<ISaveLoadService> saveLoadService;
    Ref<IGameRestarter> gameRestarter;
    Ref<IHintsData> source;
    HintSaveData currentData;
};

// Joins the catalogue, the record and the hints screen. It owns the source, while the modules
// reach the record through `SaveLoad`.
class HintsMediator final : public Component, public IHintsMediator {
public:
    static void Describe(Schema<HintsMediator>& schema) {
        schema.Required("saveLoadService", &HintsMediator::saveLoadService).Inject(&HintsMediator::canvasRoot);
    }

    Ref<IHintDataSaveLoad> SaveLoad() const override { return saveLoadService; }
    Ref<IHintsSource> Source() const override { return source.get(); }

private:
    // The order matters. `Data` is null until the source is initialized, and `Load` can replace an
    // unusable record only if `Init` has given it the catalogue. On a first start `Init` also
    // writes the record that `Load` then reads back.
    void OnCreated() override {
        source->Initialize(GetWorld());
        saveLoadService->Init(source->Data());
        saveLoadService->Load();
    }

    void OnStart() override {
        const Ref<IHintsUIView> screen = canvasRoot->HintsView();
        if (!screen) return;
        screen->Init();
        screen->OnShow.Add(this, &HintsMediator::OnOpenHints);
        screen->OnHide.Add(this, &HintsMediator::OnHideHints);
    }

    void OnOpenHints() {
        // Cleared first, so that showing the screen twice without hiding it does not leave each
        // page connected twice.
        pageChanges.clear();
        for (const Ref<IHintModule>& page : canvasRoot->HintsView()->Modules()) {
            pageChanges.push_back(page->OnGetDirtyEvent.Connect(this, &HintsMediator::OnModuleDirty));
        }
    }

    // The connections are held only while the screen is shown, so page changes at other times do
    // not cause a save from here.
    void OnHideHints() { pageChanges.clear(); }
    void OnModuleDirty() { saveLoadService->Save(); }

    Ref<IHintDataSaveLoad> saveLoadService;
    Ref<ICanvasRoot> canvasRoot;
    std::unique_ptr<HintsSource> source = std::make_unique<HintsSource>();
    std::vector<Connection> pageChanges;
};

// Ties one flag of the record to one hint module. `Flag` returns a reference, so the same lookup
// serves for reading and for setting. `OnSave` changes only memory; the store is written by the
// service's `Save`.
class SaveHintModuleBase : public Component, public IHintModuleSave {
public:
    static void Describe(Schema<SaveHintModuleBase>& schema) { schema.Inject(&SaveHintModuleBase::hintsMediator); }

    void OnSave(const IHintData& info) override { Flag(*hintsMediator->SaveLoad(), info) = true; }
    bool Unlocked(const IHintData& info) const override { return Flag(*hintsMediator->SaveLoad(), info); }

private:
    /// Throws for an entry of the other kind.
    virtual bool& Flag(IHintDataSaveLoad& record, const IHintData& entry) const = 0;

    Ref<IHintsMediator> hintsMediator;
};

// The flag is a pointer to member, fixed at compile time, and may belong to the shared base or to
// the item's own info. The cast has to be dynamic, since `IHintData` is a virtual base and C++
// allows no static cast down from one.
template <auto kFlag>
class ItemFlag : public SaveHintModuleBase {
    bool& Flag(IHintDataSaveLoad& record, const IHintData& entry) const override {
        return record.GetItem(dynamic_cast<const IHintItemData&>(entry).ItemData()).info.*kFlag;
    }
};

// The same for puzzles, looked up through `GetPuzle`, so an item and a puzzle of the same name
// keep separate flags.
template <auto kFlag>
class PuzleFlag : public SaveHintModuleBase {
    bool& Flag(IHintDataSaveLoad& record, const IHintData& entry) const override {
        return record.GetPuzle(dynamic_cast<const IHintPuzleData&>(entry).PuzleData()).info.*kFlag;
    }
};

// Each flag has a type of its own, so the component an object carries decides which flag it
// handles.
class SaveHintItemModuleDescription final : public ItemFlag<&HintSaveInfo::dscUnlocked> {};
class SaveHintItemModuleLocations final : public ItemFlag<&HintSaveInfo::locUnlocked> {};
class SaveHintItemModulePuzles final : public ItemFlag<&HintSaveItemInfo::pzlsUnlocked> {};
class SaveHintItemModuleCheater final : public ItemFlag<&HintSaveInfo::cheaterUnlocked> {};
class SaveHintItemModuleRadar1 final : public ItemFlag<&HintSaveInfo::radar1Unlocked> {};
class SaveHintItemModuleRadar2 final : public ItemFlag<&HintSaveInfo::radar2Unlocked> {};

class SaveHintPuzleModuleDescription final : public PuzleFlag<&HintSaveInfo::dscUnlocked> {};
class SaveHintPuzleModuleLocations final : public PuzleFlag<&HintSaveInfo::locUnlocked> {};
class SaveHintPuzleModuleItems final : public PuzleFlag<&HintSavePuzleInfo::itemsUnlocked> {};
class SaveHintPuzleModuleCheater final : public PuzleFlag<&HintSaveInfo::cheaterUnlocked> {};
class SaveHintPuzleModuleRadar1 final : public PuzleFlag<&HintSaveInfo::radar1Unlocked> {};
class SaveHintPuzleModuleRadar2 final : public PuzleFlag<&HintSaveInfo::radar2Unlocked> {};

}  // namespace

void HintSaveItemInfo::ListJson(JsonMembers& members) { ListFlags(members, *this, "pzlsUnlocked", pzlsUnlocked); }

void HintSavePuzleInfo::ListJson(JsonMembers& members) { ListFlags(members, *this, "itemsUnlocked", itemsUnlocked); }

void HintSaveItemData::ListJson(JsonMembers& members) { members.Add("itemName", itemName).Add("info", info); }

void HintSavePuzleData::ListJson(JsonMembers& members) { members.Add("puzleName", puzleName).Add("info", info); }

// Only the concrete types are registered. A module for a new flag needs its class above and its
// entry here.
void RegisterHintSave(TypeRegistry& types) {
    types.Add<HintDataSaveLoadService, HintsMediator>();
    types.Add<SaveHintItemModuleDescription, SaveHintItemModuleLocations, SaveHintItemModulePuzles,
              SaveHintItemModuleCheater, SaveHintItemModuleRadar1, SaveHintItemModuleRadar2>();
    types.Add<SaveHintPuzleModuleDescription, SaveHintPuzleModuleLocations, SaveHintPuzleModuleItems,
              SaveHintPuzleModuleCheater, SaveHintPuzleModuleRadar1, SaveHintPuzleModuleRadar2>();
}

}  // namespace vorn
