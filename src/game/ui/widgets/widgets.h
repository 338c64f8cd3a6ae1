#pragma once

#include "engine/ui/controls.h"
#include "game/ui/widgets/widget_interfaces.h"

namespace vorn {

class ILoadService;
class ISaveLoadService;

/// Loads its stored value when it starts, and again whenever its screen is shown. It saves nothing itself: that is the
/// job of a `WidgetSave...Property` beside it.
class Widget : public Component, public IWidget {
public:
    static void Describe(Schema<Widget>& schema);

    const std::string& PropertyName() const override { return propertyName; }
    bool Initialized() const override { return initialized; }
    void UpdateValue() override { OnUpdateValue.Raise(); }

protected:
    /// A subclass listens to its control first.
    void OnStart() override;
    void OnEnabled() override;

    ILoadService& Store() const;

private:
    std::string propertyName;
    Ref<ISaveLoadService> saveLoadService;
    bool initialized = false;
};

/// A check box that only reports its clicks; its owner decides the new state.
class CustomCheckboxWidget : public Widget, public IBoolWidget {
public:
    static void Describe(Schema<CustomCheckboxWidget>& schema);

    void Load() override;
    bool GetBool() const override { return isOn; }
    /// Leaves the image as it is until `CustomUpdate`.
    void SetBool(bool value) override { isOn = value; }

    void OnChangeValue() { UpdateValue(); }
    void CustomUpdate() const { enabledImage->GetObject().SetActive(isOn); }
    void CheckboxClicked() const { OnClickCheckboxEvent.Raise(); }
    /// These two raise nothing.
    void SetEnable();
    void SetDisable();

    Event<> OnClickCheckboxEvent;

protected:
    void OnStart() override;

private:
    Ref<Button> button;
    Ref<Image> enabledImage;
    bool isOn = false;
};

/// An option of an `OptionSelectionWidget`.
class SelectOption : public Component, public ISelectOption {
public:
    static void Describe(Schema<SelectOption>& schema);

    int OptionValue() const { return optionValue; }

    /// Starts listening to its control.
    virtual void Init() {}
    /// Chooses it, as a press of its control does.
    void InteractSelectOption() const { OnSelectOption.Raise(optionValue); }
    void Selected() override;
    void Deselected() override;

    Event<int> OnSelectOption;

private:
    int optionValue = 0;
    /// Carries its `IWidgetInteractResponse`s, if it has any.
    Ref<SceneObject> responses;
};

class SelectOptionsButtonSource final : public SelectOption {
public:
    static void Describe(Schema<SelectOptionsButtonSource>& schema);

    const Ref<Button>& GetButton() const { return button; }
    void Init() override { button->OnClick.Add(this, &SelectOption::InteractSelectOption); }

private:
    Ref<Button> button;
};

/// A choice of one among several options. It raises its value at every load and every press.
class OptionSelectionWidget : public Widget, public IIntWidget {
public:
    static void Describe(Schema<OptionSelectionWidget>& schema);

    void Load() override;
    /// The chosen option's value.
    int GetInt() const override { return selected; }
    /// By its position in the list; any other position is logged and answers nothing.
    Ref<SelectOption> GetOption(int id) const;

    virtual void OnOptionSelected(int optionValue);

protected:
    void OnStart() override;

private:
    std::vector<Ref<SelectOption>> options;
    int selected = 0;
};

}  // namespace vorn
