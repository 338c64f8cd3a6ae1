/*
 * Generates codes, takes typed ones in and keeps the registered ones by ID. The generator draws a
 * code and registers it with the provider, replacing any earlier code under that ID. The screen
 * collects key presses and raises the entry to its listeners without judging it; the comparison
 * itself is CheckPassword's work.
 */
#include "game/interaction/events/passwords.h"

#include "engine/scene/component.h"
#include "engine/ui/label.h"

namespace vorn {

namespace {

/// Makes a code of `passwordLenght` random numbers from `minValue` up to, but without, `maxValue`.
class CodePasswordGenerator final : public Component, public IPasswordGenerator {
public:
    static void Describe(Schema<CodePasswordGenerator>& schema) {
        schema.Required("passwordID", &CodePasswordGenerator::passwordID)
            .Field("minValue", &CodePasswordGenerator::minValue)
            .Required("maxValue", &CodePasswordGenerator::maxValue)
            .Required("passwordLenght", &CodePasswordGenerator::passwordLenght)
            .Inject(&CodePasswordGenerator::passwordsProvider);
    }

    void GeneratePassword() override {
        std::string code;
        for (int drawn = 0; drawn < passwordLenght; ++drawn) {
            // The length counts draws, not characters. Four draws of 7, 0, 4 and 2 give "7042",
            // but with a `maxValue` above 10 a draw such as 11 adds two characters.
            code += std::to_string(GetRandom().Range(minValue, maxValue));
        }
        passwordsProvider->RegisterPassword(passwordID, code);
        Log().Info("Código de {}: {}", passwordID, code);
    }

private:
    std::string passwordID;
    int minValue = 0;
    int maxValue = 0;
    int passwordLenght = 0;
    Ref<IPasswordsProvider> passwordsProvider;
};

class CodeScreen final : public Component, public ICodeScreen {
public:
    static void Describe(Schema<CodeScreen>& schema) {
        schema.Required("codeLabel", &CodeScreen::codeLabel).Required("codeLength", &CodeScreen::codeLength);
    }

    // The limit is checked before the key is added. With a `codeLength` of 4 and "123" entered, a
    // key typing "45" gives "12345", and the next key is ignored.
    void AddCaracter(const std::string& number) override {
        // A key may type several characters and so step over the limit.
        if (std::ssize(enteredCode) >= codeLength) return;
        enteredCode += number;
        UpdateScreen();
    }

    void PressClear() override {
        enteredCode.clear();
        UpdateScreen();
    }

    // The entry stays on the screen afterwards; PressClear is what empties it.
    void PressEnterCode() override { OnEnteredCode.Raise(enteredCode); }
    void UpdateScreen() override { codeLabel->SetText(enteredCode); }

private:
    Ref<Label> codeLabel;
    int codeLength = 0;
    std::string enteredCode;
};

}  // namespace

void PasswordsProvider::RegisterPassword(const std::string& passwordID, const std::string& passwordValue) {
    passwords[passwordID] = passwordValue;
}

std::optional<std::string> PasswordsProvider::GetPassword(const std::string& passwordID) const {
    const auto found = passwords.find(passwordID);
    // An unknown ID is told apart from a code that was registered as an empty string.
    if (found == passwords.end()) return std::nullopt;
    return found->second;
}

bool PasswordsProvider::CheckPassword(const std::string& passwordID, const std::string& passwordValue) const {
    // An empty optional equals no string, so an unknown ID fails the check whatever value is
    // offered, even an empty one.
    return GetPassword(passwordID) == passwordValue;
}

void RegisterPasswordTypes(TypeRegistry& types) { types.Add<CodePasswordGenerator, CodeScreen>(); }

}  // namespace vorn
