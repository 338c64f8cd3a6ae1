/*
 * Offers saving and loading of named values on top of the platform's `Preferences`.
 * `SaveLoadService` fetches that store from the world when it is injected and builds one writer
 * and one reader over it, so a value written through the first is found by the second under the
 * same name. Both only forward their calls and hold no values of their own.
 */
#include "game/core/settings/save_load_service.h"

#include "engine/platform/preferences.h"
#include "engine/scene/component.h"
#include "game/core/interfaces/save_load.h"

namespace vorn {
namespace {

class SaveService final : public ISaveService {
public:
    explicit SaveService(Preferences& store) : store(store) {}

    void SaveStringProperty(const std::string& name, const std::string& value) override {
        store.SetString(name, value);
    }
    void SaveIntProperty(const std::string& name, int value) override { store.SetInt(name, value); }
    // The store is given an int here, 1 for true and 0 for false, and `LoadBoolProperty` relies on
    // that form.
    void SaveBoolProperty(const std::string& name, bool value) override { store.SetInt(name, value ? 1 : 0); }
    void SaveFloatProperty(const std::string& name, float value) override { store.SetFloat(name, value); }

private:
    Preferences& store;
};

class LoadService final : public ILoadService {
public:
    explicit LoadService(Preferences& store) : store(store) {}

    bool HasKey(const std::string& key) const override { return store.HasKey(key); }
    std::string LoadStringProperty(const std::string& name) const override { return store.GetString(name); }
    int LoadIntProperty(const std::string& name) const override { return store.GetInt(name); }
    // Only an exact 1 reads as true; a 2 saved under the same name as an int would read as false.
    bool LoadBoolProperty(const std::string& name) const override { return store.GetInt(name) == 1; }
    float LoadFloatProperty(const std::string& name) const override { return store.GetFloat(name); }
    void DeleteKey(const std::string& key) override { store.DeleteKey(key); }

private:
    Preferences& store;
};

class SaveLoadService final : public Component, public ISaveLoadService {
public:
    // The component keeps ownership, so the reference is of use only while it lives, and it is
    // empty until `OnInjected` has run.
    Ref<ILoadService> LoadService() const override { return loadService.get(); }
    Ref<ISaveService> SaveService() const override { return saveService.get(); }

private:
    /// Other services read the store as they are created, which may be before this one is.
    void OnInjected() override {
        Log().Info("Init SaveLoad Service");
        auto& store = GetWorld().Get<Preferences>();
        // The `vorn::` is needed, because inside this class the plain names mean the methods
        // `LoadService` and `SaveService`.
        loadService = MakeOwned<vorn::LoadService>(store);
        saveService = MakeOwned<vorn::SaveService>(store);
    }

    Owned<vorn::LoadService> loadService;
    Owned<vorn::SaveService> saveService;
};

}  // namespace

void RegisterSaveLoadService(TypeRegistry& types) { types.Add<SaveLoadService>(); }

}  // namespace vorn
