#pragma once

#include "engine/input/input.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"

namespace vorn {

/// One line of text that the player edits after a click on it. Meanwhile the game sees no keys. Editing ends with
/// Enter, with Escape (which brings back the old text), with a press elsewhere, and when the field or the window's
/// focus goes.
class InputField final : public Control {
public:
    static void Describe(Schema<InputField>& schema);

    const std::string& Text() const { return text; }
    /// Notifies nobody.
    void SetText(std::string_view value);

    bool IsEditing() const { return editing.IsConnected(); }
    void BeginEditing();
    void EndEditing();

    void OnPointerClick(const PointerEvent& event) override;

    /// With the text, however the editing ended.
    Event<const std::string&> OnEndEdit;

private:
    void OnLoaded(Reader& reader, const Node& fields) override;
    void OnInjected() override;
    void OnDisabled() override { EndEditing(); }

    void ReadInput();
    bool WasPressedElsewhere() const;
    void Obey(Key key);
    void Insert(std::string_view typed);
    void Show();

    std::string text;
    int maxLength = 40;
    /// By default the first on or below the field.
    Ref<Label> label;
    /// Active while the field is empty and not being edited.
    Ref<SceneObject> placeholder;
    Ref<Input> input;

    std::string textBefore;
    /// In bytes.
    std::size_t caret = 0;
    double lastKeystroke = 0;
    Connection editing;
};

}  // namespace vorn
