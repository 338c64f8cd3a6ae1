/*
 * Connects menu controls to values in the preference store. Widget loads its value at the start
 * and at each later enabling; subclasses put it into their control and raise UpdateValue when it
 * changes. Writing is left to listeners of that event. Subclasses wire up their control first and
 * call Widget::OnStart last, since that call runs the first load. In an option group the widget
 * holds the choice, while the options report picks and show their state.
 */
#include "game/ui/widgets/widgets.h"

#include "engine/tween/tweens.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui.h"
#include "game/core/interfaces/run.h"
#include "game/core/interfaces/save_load.h"
#include "game/ui/screen_families.h"

namespace vorn {
namespace {

class CheckBoxWidget final : public Widget, public IBoolWidget {
public:
    void Load() override { SetBool(Store().LoadBoolProperty(PropertyName())); }
    bool GetBool() const override { return GetToggle().IsOn(); }
    void SetBool(bool value) override { GetToggle().SetOn(value); }

private:
    void OnStart() override {
        // Subscribed before the base loads, so that a change made by the first load is raised as
        // well.
        GetToggle().OnValueChanged.Add(this, &Widget::UpdateValue);
        Widget::OnStart();
    }

    Toggle& GetToggle() const { return GetObject().Require<Toggle>(); }
};

class SliderWidget final : public Widget, public IFloatWidget {
public:
    static void Describe(Schema<SliderWidget>& schema) {
        schema.Base<Widget>().Field("defaultValue", &SliderWidget::defaultValue);
    }

    void Load() override {
        // The key is checked first, because a stored 0 must not be mistaken for a missing value.
        const bool stored = Store().HasKey(PropertyName());
        GetSlider().SetValue(stored ? Store().LoadFloatProperty(PropertyName()) : defaultValue);
    }

    float GetFloat() const override { return GetSlider().Value(); }

private:
    void OnStart() override {
        GetSlider().OnValueChanged.Add(this, &Widget::UpdateValue);
        Widget::OnStart();
    }

    Slider& GetSlider() const { return GetObject().Require<Slider>(); }

    /// What a missing key stands for.
    float defaultValue = 0;
};

class InputWidget final : public Widget, public IStringWidget {
public:
    void Load() override { GetField().SetText(Store().LoadStringProperty(PropertyName())); }
    std::string GetString() const override { return GetField().Text(); }

private:
    void OnStart() override {
        // Raised at the end of editing, so listeners hear of a finished text rather than of each
        // typed letter.
        GetField().OnEndEdit.Add(this, &InputWidget::OnEndEdit);
        Widget::OnStart();
    }

    void OnEndEdit() {
        Log().Info("On End edit");
        UpdateValue();
    }

    InputField& GetField() const { return GetObject().Require<InputField>(); }
};

class SelectOptionsToggleSource final : public SelectOption {
public:
    static void Describe(Schema<SelectOptionsToggleSource>& schema) {
        schema.Base<SelectOption>().Required("checkbox", &SelectOptionsToggleSource::checkbox);
    }

    void Init() override { checkbox->OnValueChanged.Add(this, &SelectOptionsToggleSource::OnToggled); }

    void Selected() override {
        SelectOption::Selected();
        checkbox->SetOn(true);
    }

    void Deselected() override {
        SelectOption::Deselected();
        checkbox->SetOn(false);
    }

private:
    void OnToggled(bool on) const {
        // Only switching on is a choice. Deselected switches the box off as well, and that must
        // not pick the option.
        if (on) InteractSelectOption();
    }

    Ref<Toggle> checkbox;
};

/// Options with a marker that glides to the chosen one. Their values are their positions, and only a change is raised.
class OptionSelectionWidgetSlider final : public OptionSelectionWidget {
public:
    static void Describe(Schema<OptionSelectionWidgetSlider>& schema) {
        using Self = OptionSelectionWidgetSlider;
        schema.Base<OptionSelectionWidget>()
            .Required("slider", &Self::slider)
            .Field("tweenDuration", &Self::tweenDuration)
            .Inject(&Self::pauseController, &Self::tweens, &Self::ui);
    }

    void OnOptionSelected(int optionValue) override {
        // The value doubles as a position: with three options, 0 to 2 are valid, while 3 logs a
        // warning and moves nothing.
        const Ref<SelectOption> option = GetOption(optionValue);
        if (!option) return;
        // The layout is brought up to date first, or the position read next could still be the old
        // one.
        ui->RefreshLayout();
        const Vec3 place = option->GetTransform().Position();
        tweens->KillAll(*slider);
        // For the value that is already current the marker jumps to its place, and the base
        // method, which would raise a change, is not reached.
        if (optionValue == GetInt()) return slider->SetPosition(place);
        OptionSelectionWidget::OnOptionSelected(optionValue);
        // Unscaled while paused, so that the marker glides in a paused game too.
        tweens->MoveTo(*slider, place, tweenDuration).SetUnscaled(pauseController->IsPaused());
    }

private:
    Ref<Transform> slider;
    float tweenDuration = 0.25f;
    Ref<IPauseController> pauseController;
    Ref<Tweens> tweens;
    Ref<Ui> ui;
};

}  // namespace

void Widget::Describe(Schema<Widget>& schema) {
    schema.Field("propertyName", &Widget::propertyName).Inject(&Widget::saveLoadService);
}

void Widget::OnStart() {
    Load();
    // Set after the load, so handlers run by the first load still find the widget uninitialised.
    initialized = true;
}

void Widget::OnEnabled() {
    // An enabling before OnStart is skipped, as the control is not wired up yet. Later ones load
    // again and pick up what was stored in the meantime.
    if (initialized) Load();
}

ILoadService& Widget::Store() const { return *saveLoadService->LoadService(); }

void CustomCheckboxWidget::Describe(Schema<CustomCheckboxWidget>& schema) {
    schema.Base<Widget>()
        .Required("button", &CustomCheckboxWidget::button)
        .Required("enabledImage", &CustomCheckboxWidget::enabledImage);
}

void CustomCheckboxWidget::Load() {
    isOn = Store().LoadBoolProperty(PropertyName());
    CustomUpdate();
}

void CustomCheckboxWidget::SetEnable() {
    isOn = true;
    CustomUpdate();
}

void CustomCheckboxWidget::SetDisable() {
    isOn = false;
    CustomUpdate();
}

void CustomCheckboxWidget::OnStart() {
    button->OnClick.Add(this, &CustomCheckboxWidget::CheckboxClicked);
    Widget::OnStart();
}

void SelectOption::Describe(Schema<SelectOption>& schema) {
    schema.Required("optionValue", &SelectOption::optionValue).Field("responses", &SelectOption::responses);
}

void SelectOption::Selected() {
    if (responses) responses->ForEach<IWidgetInteractResponse>(std::mem_fn(&IWidgetInteractResponse::Select));
}

void SelectOption::Deselected() {
    if (responses) responses->ForEach<IWidgetInteractResponse>(std::mem_fn(&IWidgetInteractResponse::Deselect));
}

void SelectOptionsButtonSource::Describe(Schema<SelectOptionsButtonSource>& schema) {
    schema.Base<SelectOption>().Required("button", &SelectOptionsButtonSource::button);
}

void OptionSelectionWidget::Describe(Schema<OptionSelectionWidget>& schema) {
    schema.Base<Widget>().Required("options", &OptionSelectionWidget::options);
}

void OptionSelectionWidget::Load() {
    selected = Store().LoadIntProperty(PropertyName());
    const bool known =
        std::ranges::any_of(options, [this](const auto& option) { return option->OptionValue() == selected; });
    // An unknown value stays in selected, but no option is touched and no change is raised.
    if (!known) return Log().Warning("No option of \"{}\" has the value {}", PropertyName(), selected);
    OnOptionSelected(selected);
}

Ref<SelectOption> OptionSelectionWidget::GetOption(int id) const {
    // The id is a position in the list, not an OptionValue.
    if (id >= 0 && id < std::ssize(options)) return options[id];
    Log().Warning("{} has no option at position {}", DebugName(), id);
    return {};
}

void OptionSelectionWidget::OnOptionSelected(int optionValue) {
    selected = optionValue;
    // Raised before the options change, so listeners already get the new value while the options
    // still show the old one.
    UpdateValue();
    Ref<SelectOption> chosen;
    // With option values 1, 2, 2 and a choice of 2, the first is deselected, the second chosen and
    // the third left as it is.
    for (const Ref<SelectOption>& option : options) {
        if (option->OptionValue() != selected) {
            option->Deselected();
        } else if (!chosen) {
            chosen = option;
        }
    }
    // Comes last, so options with other values are switched off before the chosen one is switched
    // on.
    if (chosen) chosen->Selected();
}

void OptionSelectionWidget::OnStart() {
    for (const Ref<SelectOption>& option : options) {
        option->Init();
        option->OnSelectOption.Add(this, &OptionSelectionWidget::OnOptionSelected);
    }
    // The first load can call OnOptionSelected, which expects initialised options.
    Widget::OnStart();
}

void RegisterWidgets(TypeRegistry& types) {
    types.Add<CheckBoxWidget, SliderWidget, InputWidget, CustomCheckboxWidget>();
    types.Add<OptionSelectionWidget, OptionSelectionWidgetSlider>();
    types.Add<SelectOption, SelectOptionsButtonSource, SelectOptionsToggleSource>();
}

}  // namespace vorn
