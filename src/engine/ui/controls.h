#pragma once

#include "engine/scene/method_call.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event.h"

namespace vorn {

/// A UI component that the player operates. It tints its object and all below it to show its state.
class Control : public UiComponent, public IPressHandler {
public:
    static void Describe(Schema<Control>& schema);

    /// Its own switch.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// Whether it answers now: it is live, and its own switch and those of its canvas groups are on.
    bool IsUsable() const;

    Color Tint() const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    bool interactable = true;
    Color hoverTint{1.3f, 1.3f, 1.3f, 1};
    Color pressedTint{0.7f, 0.7f, 0.7f, 1};
    Color disabledTint{0.6f, 0.6f, 0.6f, 0.55f};
    int presses = 0;
};

class Button final : public Control {
public:
    static void Describe(Schema<Button>& schema);

    /// The `image` that content names, or else the first on or below the button.
    Ref<Image> GetImage() const;
    /// Does what a click does, if the button is usable.
    void Click();

    void OnPointerClick(const PointerEvent&) override { Click(); }

    /// Raised after the calls that content has set up.
    Event<> OnClick;

private:
    /// One call, or a list of them.
    struct Calls {
        static void Read(Reader& reader, const Node& node, Calls& calls);

        std::vector<MethodCall> list;
    };

    Ref<Image> image;
    Calls onClick;
};

/// A switch that a click turns over. Its `mark` is active while it is on.
class Toggle final : public Control {
public:
    static void Describe(Schema<Toggle>& schema);

    bool IsOn() const { return isOn; }
    /// Notifies when that changes it.
    void SetOn(bool value);
    void SetOnSilently(bool value);

    void OnPointerClick(const PointerEvent& event) override;

    Event<bool> OnValueChanged;

private:
    void OnCreated() override { SetOnSilently(isOn); }

    bool isOn = false;
    /// For one of several options: a click does not turn it off.
    bool staysOn = false;
    Ref<SceneObject> mark;
};

/// A number that is set by pressing or dragging along the element's width.
class Slider final : public Control, public IDragHandler {
public:
    static void Describe(Schema<Slider>& schema);

    float Value() const { return value; }
    /// Limits the value to the slider's range, and notifies when that changes it.
    void SetValue(float newValue);
    void SetValueSilently(float newValue);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Event<float> OnValueChanged;

private:
    void OnLoaded(Reader& reader, const Node& fields) override;
    void OnInjected() override;

    float value = 0;
    float min = 0;
    float max = 1;
    bool wholeNumbers = false;
    /// Filled as far as the value.
    Ref<Image> fill;
    /// Moved across its parent's width.
    Ref<SceneObject> handle;
};

}  // namespace vorn
