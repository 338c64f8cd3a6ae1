/*
 * Saves the values of menu widgets as they change. The base class listens to the widget on its own
 * object and, at each change, passes the store and the widget's key to Save, where each subclass
 * reads one type of value and writes it. The subclass has to fit the widget: the bool saver, for
 * example, asks the object for an IBoolWidget.
 */
#include "engine/scene/component.h"
#include "game/core/interfaces/save_load.h"
#include "game/ui/screen_families.h"
#include "game/ui/widgets/widget_interfaces.h"

namespace vorn {
namespace {

/// Writes the value of the widget beside it to the store whenever that raises it.
class WidgetSaveProperty : public Component {
public:
    static void Describe(Schema<WidgetSaveProperty>& schema) { schema.Inject(&WidgetSaveProperty::saveLoadService); }

private:
    void OnStart() override {
        GetObject().Require<IWidget>().OnUpdateValue.Add(this, &WidgetSaveProperty::OnChangeProperty);
    }
    // The event carries no value, so key and value are fetched from the widget each time. A plain
    // OptionSelectionWidget also raises the event when it loads a known value, which writes back
    // what was just read.
    void OnChangeProperty() const {
        Save(*saveLoadService->SaveService(), GetObject().Require<IWidget>().PropertyName());
    }

    virtual void Save(ISaveService& store, const std::string& key) const = 0;

    Ref<ISaveLoadService> saveLoadService;
};

class WidgetSaveBoolProperty final : public WidgetSaveProperty {
    void Save(ISaveService& store, const std::string& key) const override {
        store.SaveBoolProperty(key, GetObject().Require<IBoolWidget>().GetBool());
    }
};

class WidgetSaveFloatProperty final : public WidgetSaveProperty {
    void Save(ISaveService& store, const std::string& key) const override {
        store.SaveFloatProperty(key, GetObject().Require<IFloatWidget>().GetFloat());
    }
};

class WidgetSaveIntProperty final : public WidgetSaveProperty {
    void Save(ISaveService& store, const std::string& key) const override {
        store.SaveIntProperty(key, GetObject().Require<IIntWidget>().GetInt());
    }
};

class WidgetSaveStringProperty final : public WidgetSaveProperty {
    void Save(ISaveService& store, const std::string& key) const override {
        store.SaveStringProperty(key, GetObject().Require<IStringWidget>().GetString());
    }
};

}  // namespace

void RegisterWidgetSavers(TypeRegistry& types) {
    types.Add<WidgetSaveBoolProperty, WidgetSaveFloatProperty, WidgetSaveIntProperty, WidgetSaveStringProperty>();
}

}  // namespace vorn
