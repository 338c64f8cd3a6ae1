/*
 * Lets the player dial a combination on a row of digit wheels. A button click turns one wheel,
 * which updates its label and raises `OnInput`; the view answers by reading all wheels again and
 * raising `CodeEntered` with the full combination. Cancelling only raises an event, so what
 * happens next is up to the listeners.
 */
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "game/core/views/view.h"
#include "game/story/interfaces/puzzles.h"
#include "game/story/story_families.h"

namespace vorn {
namespace {

constexpr int kDigits = 10;

/// One digit wheel.
class KeyCodeInput final : public Component {
public:
    static void Describe(Schema<KeyCodeInput>& schema) {
        schema.Required("upValueButton", &KeyCodeInput::upValueButton)
            .Required("valueText", &KeyCodeInput::valueText)
            .Required("downValueButton", &KeyCodeInput::downValueButton);
    }

    int Value() const { return value; }
    void UpValue() { Turn(1); }
    // A step down is nine steps up, which keeps the sum from going negative before the modulo: 3
    // becomes 12 % 10 = 2, and 0 becomes 9.
    void downValue() { Turn(kDigits - 1); }

    Event<> OnInput;

private:
    void OnCreated() override {
        // No wheel starts at 9.
        SetValue(GetRandom().Range(0, kDigits - 1));
        upValueButton->OnClick.Add(this, &KeyCodeInput::UpValue);
        downValueButton->OnClick.Add(this, &KeyCodeInput::downValue);
    }

    void Turn(int steps) {
        // The value is stored before the event goes out, because the view reads `Value()` while
        // handling it.
        SetValue((value + steps) % kDigits);
        OnInput.Raise();
    }

    // Raises nothing, so setting the random start digit does not offer a combination.
    void SetValue(int digit) {
        value = digit;
        valueText->SetText(std::to_string(value));
    }

    Ref<Button> upValueButton;
    Ref<Label> valueText;
    Ref<Button> downValueButton;
    int value = 0;
};

/// There is no confirm button: the combination is offered after every step. The wheels stay as they were left.
class EnterCodeView final : public View, public IEnterCodeView {
public:
    static void Describe(Schema<EnterCodeView>& schema) {
        schema.Base<View>()
            .Required("keyCodeInputs", &EnterCodeView::keyCodeInputs)
            .Required("cancelButton", &EnterCodeView::cancelButton)
            .Method("CancelCode", &EnterCodeView::CancelCode);
    }

    void EnterCode() {
        std::string code;
        // The order of the list is the order of the digits. The result is text, so leading zeros
        // survive: wheels at 0, 4 and 7 give "047".
        for (const Ref<KeyCodeInput>& wheel : keyCodeInputs) code += std::to_string(wheel->Value());
        CodeEntered.Raise(code);
    }

    void CancelCode() { CancelEnterCode.Raise(); }

private:
    void OnCreated() override {
        View::OnCreated();
        cancelButton->OnClick.Add(this, &EnterCodeView::CancelCode);
        for (const Ref<KeyCodeInput>& wheel : keyCodeInputs) wheel->OnInput.Add(this, &EnterCodeView::EnterCode);
    }

    std::vector<Ref<KeyCodeInput>> keyCodeInputs;
    Ref<Button> cancelButton;
};

}  // namespace

void RegisterCodeWheels(TypeRegistry& types) { types.Add<KeyCodeInput, EnterCodeView>(); }

}  // namespace vorn
