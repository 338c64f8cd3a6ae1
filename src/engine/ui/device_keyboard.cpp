/*
 * Shows a modal text entry that is built on first opening, then hidden and reused. The input field
 * holds the state: the keyboard is visible while the field is editing, and its text can still be
 * read afterwards. Closing only ends the editing; the field's OnEndEdit event then hides the
 * screen, however the editing ended.
 */
#include "engine/ui/device_keyboard.h"

#include "engine/ui/builder.h"
#include "engine/ui/input_field.h"

namespace vorn {
namespace {

constexpr Color kBackdrop{0, 0, 0, 0.6f};
constexpr Color kFieldColor{0.08f, 0.08f, 0.09f, 1};
constexpr Color kAccent{0.42f, 0.42f, 0.45f, 1};
constexpr float kRadius = 8;
constexpr float kFontSize = 32;
/// In the upper half, clear of a phone's keys.
constexpr Placement kField{.at = Vec2{-40, 140}, .size = Vec2{640, 64}};
constexpr Placement kDone{.at = Vec2{328, 140}, .size = Vec2{72, 64}};

}  // namespace

void DeviceKeyboard::Build() {
    screen = CreateModalScreen(world, "DeviceKeyboard", kBackdrop);
    Image& box = AddImage(*screen, "Entry", kField, kFieldColor, kRadius);
    box.SetOutline(2, kAccent);
    AddLabel(AddElement(box.GetObject(), "Text", {.margin = Edges{{16, 0}, {16, 0}}}), "", kFontSize);
    field = box.GetObject().Add<InputField>();
    field->OnEndEdit.Add(this, &DeviceKeyboard::Hide);

    SceneObject& done = AddImage(*screen, "Done", kDone, kAccent, kRadius).GetObject();
    AddLabel(done, "✓", kFontSize);
    done.Add<Button>().OnClick.Add(this, &DeviceKeyboard::Close);
}

void DeviceKeyboard::Open(std::string_view text) {
    // A second call while open leaves what is being typed alone.
    if (IsVisible()) return;
    if (!screen) Build();
    // Hide left the screen inactive last time, so it is activated before the field takes its text
    // and starts editing.
    screen->SetActive(true);
    field->SetText(text);
    field->BeginEditing();
}

void DeviceKeyboard::Close() {
    // Before the first opening there is no field, and closing does nothing.
    if (field) field->EndEditing();
}

bool DeviceKeyboard::IsVisible() const { return field && field->IsEditing(); }

std::string_view DeviceKeyboard::Text() const { return field ? field->Text() : std::string_view{}; }

}  // namespace vorn
