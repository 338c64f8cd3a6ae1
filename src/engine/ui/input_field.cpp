/*
 * Turns keystrokes into edits of a single string and mirrors that string, with a blinking caret,
 * in a label. A click connects ReadInput to the world's UI phase, and that connection is itself
 * the editing state. Each run inserts what was typed, obeys its key and shows the result, until
 * EndEditing disconnects and raises the event. The caret is a byte offset that must stay on a
 * character boundary of the text, so whatever changes one has to adjust the other.
 */
#include "engine/ui/input_field.h"

#include "engine/ui/text/utf8.h"

namespace vorn {
namespace {

constexpr double kBlinkSeconds = 1;
// This control character lies above the space, so the test for codes below a space does not catch
// it.
constexpr char32_t kDelete = 0x7F;

}  // namespace

void InputField::Describe(Schema<InputField>& schema) {
    schema.Base<Control>()
        .Field("text", &InputField::text)
        .Field("maxLength", &InputField::maxLength)
        .Field("label", &InputField::label)
        .Field("placeholder", &InputField::placeholder)
        .Inject(&InputField::input);
}

void InputField::OnLoaded(Reader& reader, const Node& fields) {
    Control::OnLoaded(reader, fields);
    if (!label && !GetObject().FindInChildren<Label>(Search::IncludeInactive))
        reader.Fault(fields, "an InputField needs a Label");
}

void InputField::OnInjected() {
    Control::OnInjected();
    if (!label) label = GetObject().FindInChildren<Label>(Search::IncludeInactive);
    label->MakeVerbatim();
    Show();
}

void InputField::SetText(std::string_view value) {
    text = value;
    caret = text.size();
    Show();
}

void InputField::OnPointerClick(const PointerEvent&) {
    if (IsUsable()) BeginEditing();
}

void InputField::BeginEditing() {
    // A second click while editing must not get past this, or it would replace the text that
    // Escape brings back.
    if (IsEditing() || !IsLive()) return;
    editing = GetWorld().At(Phase::UiEvents).Connect(this, &InputField::ReadInput);
    input->BeginTextEntry();
    textBefore = text;
    caret = text.size();
    lastKeystroke = GetClock().Now(TimeBase::Unscaled);
    Show();
}

void InputField::EndEditing() {
    if (!IsEditing()) return;
    // Disconnecting comes first, so that Show hides the caret and a listener that ends the editing
    // again returns at once.
    editing.Disconnect();
    input->EndTextEntry();
    Show();
    OnEndEdit.Raise(text);
}

void InputField::ReadInput() {
    for (const Keystroke& stroke : input->Keystrokes()) {
        lastKeystroke = GetClock().Now(TimeBase::Unscaled);
        Insert(stroke.text);
        Obey(stroke.key);
        // Enter or Escape has ended the editing, so the strokes after it are dropped.
        if (!IsEditing()) return;
    }
    // Runs without any keystroke too, since the caret blinks only by being shown anew.
    Show();
    if (input->LostFocus() || WasPressedElsewhere() || !IsUsable()) EndEditing();
}

bool InputField::WasPressedElsewhere() const {
    return std::ranges::any_of(input->PointerChanges(), [this](const PointerChange& change) {
        return change.kind == PointerChange::Kind::Down && !GetRectTransform().ContainsScreenPoint(change.position);
    });
}

void InputField::Insert(std::string_view typed) {
    // The limit counts characters, not bytes. The signed comparison makes a negative limit admit
    // nothing.
    while (!typed.empty() && std::cmp_less(CountCharacters(text), maxLength)) {
        // Must be read before TakeCharacter, which shortens `typed`.
        const std::string_view bytes = typed.substr(0, NextCharacter(typed, 0));
        const char32_t code = TakeCharacter(typed);
        if (code < U' ' || code == kDelete || code == kReplacementCharacter) continue;
        text.insert(caret, bytes);
        caret += bytes.size();
    }
}

void InputField::Obey(Key key) {
    const std::size_t previous = PreviousCharacter(text, caret);
    const std::size_t next = NextCharacter(text, caret);
    switch (key) {
        case Key::Left:
            caret = previous;
            break;
        case Key::Right:
            caret = next;
            break;
        case Key::Home:
            caret = 0;
            break;
        case Key::End:
            caret = text.size();
            break;
        case Key::Delete:
            text.erase(caret, next - caret);
            break;
        case Key::Backspace:
            // With "né" and the caret at byte 3, `previous` is 1, so both bytes of the é go.
            text.erase(previous, caret - previous);
            caret = previous;
            break;
        case Key::Escape:
            // Falls through, so that listeners receive the restored text.
            SetText(textBefore);
            [[fallthrough]];
        case Key::Enter:
            EndEditing();
            break;
        default:
            break;
    }
}

void InputField::Show() {
    if (placeholder) placeholder->SetActive(text.empty() && !IsEditing());
    if (!label) return;
    // Counting from the last keystroke keeps the caret visible for the first half second after
    // typing.
    const double blink = std::fmod(GetClock().Now(TimeBase::Unscaled) - lastKeystroke, kBlinkSeconds);
    const bool caretShows = IsEditing() && blink < kBlinkSeconds / 2;
    label->SetText(text);
    label->SetCaret(caretShows ? std::optional{CountCharacters(std::string_view{text}.substr(0, caret))}
                               : std::nullopt);
}

}  // namespace vorn
