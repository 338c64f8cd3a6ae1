/*
 * Turns pointer events into control state, and state into tints, method calls and events. Buttons,
 * toggles and sliders check IsUsable before they act on a pointer. Toggle and Slider each have a
 * silent setter that updates value and visuals together; the notifying setter goes through it and
 * raises its event only on a change.
 */
#include "engine/ui/controls.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/ui.h"

namespace vorn {

void Control::Describe(Schema<Control>& schema) {
    schema.Base<UiComponent>()
        .Field("interactable", &Control::interactable)
        .Field("hoverTint", &Control::hoverTint)
        .Field("pressedTint", &Control::pressedTint)
        .Field("disabledTint", &Control::disabledTint)
        .Method("SetInteractable", &Control::SetInteractable);
}

bool Control::IsUsable() const { return interactable && IsLive() && GroupEffect::At(GetObject()).interactable; }

Color Control::Tint() const {
    // Only the control's own switch brings the disabled tint. One switched off by a canvas group
    // falls through to the default colour, since the other two tints need IsUsable.
    if (!interactable) return disabledTint;
    if (presses > 0 && IsUsable()) return pressedTint;
    return GetWorld().Get<Ui>().Pointers().IsHovering(GetObject()) && IsUsable() ? hoverTint : Color{};
}

// Counted, not flagged: with two pointers down, the control stays pressed until both are up.
void Control::OnPointerDown(const PointerEvent&) { ++presses; }

void Control::OnPointerUp(const PointerEvent&) { presses = std::max(0, presses - 1); }

void Button::Calls::Read(Reader& reader, const Node& node, Calls& calls) {
    // A map is a single call and is wrapped into a list of one; any other node is read as a list.
    calls.list = node.IsMap() ? std::vector{reader.Read<MethodCall>(node)} : reader.Read<std::vector<MethodCall>>(node);
}

void Button::Describe(Schema<Button>& schema) {
    schema.Base<Control>().Field("image", &Button::image).Field("onClick", &Button::onClick);
}

Ref<Image> Button::GetImage() const {
    return image ? image : GetObject().FindInChildren<Image>(Search::IncludeInactive);
}

void Button::Click() {
    if (!IsUsable()) return;
    for (const MethodCall& call : onClick.list) call.Invoke();
    OnClick.Raise();
}

void Toggle::Describe(Schema<Toggle>& schema) {
    schema.Base<Control>()
        .Field("isOn", &Toggle::isOn)
        .Field("staysOn", &Toggle::staysOn)
        .Field("mark", &Toggle::mark)
        .Method("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool value) {
    if (isOn == value) return;
    // The state and the mark change before the event is raised, so listeners already see the new
    // value.
    SetOnSilently(value);
    OnValueChanged.Raise(value);
}

void Toggle::SetOnSilently(bool value) {
    isOn = value;
    if (mark) mark->SetActive(value);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    // With staysOn the argument is always true, so clicking a toggle that is on changes nothing
    // and raises nothing.
    if (IsUsable()) SetOn(staysOn || !isOn);
}

void Slider::Describe(Schema<Slider>& schema) {
    schema.Base<Control>()
        .Field("value", &Slider::value)
        .Field("min", &Slider::min)
        .Field("max", &Slider::max)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("fill", &Slider::fill)
        .Field("handle", &Slider::handle);
}

void Slider::OnLoaded(Reader& reader, const Node& fields) {
    Control::OnLoaded(reader, fields);
    // The clamp in SetValueSilently needs a min that is not above max.
    if (min >= max) reader.Fault(fields, "a slider's max must be above its min");
}

void Slider::OnInjected() {
    Control::OnInjected();
    // Brings the loaded value into range and places the fill and handle, without notifying.
    SetValueSilently(value);
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueSilently(newValue);
    // Compared after rounding and clamping, so dragging on beyond an end notifies no one.
    if (value != before) OnValueChanged.Raise(value);
}

void Slider::SetValueSilently(float newValue) {
    // NaN keeps the old value, though the visuals are still refreshed. With whole numbers from 0
    // to 10, 3.6 becomes 4 and the part is 0.4.
    if (!std::isnan(newValue)) value = std::clamp(wholeNumbers ? std::round(newValue) : newValue, min, max);
    const float part = InverseLerp(min, max, value);
    if (fill) fill->SetFillAmount(part);
    if (!handle) return;
    RectTransform& knob = RectTransform::Of(*handle);
    knob.pivot = Vec2{0.5f};
    knob.SetAnchor(Anchor::At(part, 0.5f));
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsUsable()) return;
    // The handle is anchored within its parent, so the parent is the track to measure. On a track
    // from x 100 to 300, a pointer at 250 gives 0.75 of the range.
    const Rect track = (handle ? RectTransform::Of(*handle->Parent()) : GetRectTransform()).ScreenRect();
    SetValue(Lerp(min, max, InverseLerp(track.min.x, track.max.x, event.position.x)));
}

}  // namespace vorn
