/*
 * Connects the run's codes to keypads and to objects that a code picks out. Keys pass characters,
 * clear and enter to a code screen; the screen raises an event with the entry, and listeners
 * compare it with the code and act on the verdict. Other reactions skip the keypad and read the
 * code itself as an index into a list of options. The registration at the end makes these types
 * known to the type registry.
 */
#include <charconv>

#include "game/interaction/interfaces/interactable.h"
#include "game/interaction/interfaces/passwords.h"
#include "game/reactions/codes/run_code.h"
#include "game/reactions/codes/show_device_keyboard_on_interact.h"
#include "game/reactions/events/event_raiser.h"
#include "game/reactions/reaction_bases.h"
#include "game/reactions/reaction_families.h"
#include "game/services/audio/noisy_sound.h"

namespace vorn {

namespace {

class KeypadKey : public InstantOnInteract {
public:
    // A key that declares no Describe of its own inherits this one, and so requires a screen too.
    static void Describe(Schema<KeypadKey>& schema) { schema.Required("codeScreen", &KeypadKey::codeScreen); }

protected:
    Ref<ICodeScreen> codeScreen;
};

class AddCaracterToCodeScreenOnInteract final : public KeypadKey {
public:
    static void Describe(Schema<AddCaracterToCodeScreenOnInteract>& schema) {
        schema.Base<KeypadKey>().Required("caracter", &AddCaracterToCodeScreenOnInteract::caracter);
    }

private:
    void React() override { codeScreen->AddCaracter(caracter); }

    std::string caracter;
};

class ClearCodeScreenOnInteract final : public KeypadKey {
    void React() override { codeScreen->PressClear(); }
};

class EnterCodeScreenOnInteract final : public KeypadKey {
    void React() override { codeScreen->PressEnterCode(); }
};

/// Judges what is entered on a keypad. An empty entry is neither right nor wrong.
class CodeListener : public Component, public RunCode {
public:
    static void Describe(Schema<CodeListener>& schema) {
        schema.Base<RunCode>().Required("codeScreen", &CodeListener::codeScreen);
    }

protected:
    // Called once for each entry that is not empty, with true for an exact match.
    virtual void OnVerdict(bool right) = 0;

    // Kept within reach of subclasses, so that one can stop listening once it has what it needs.
    Connection entries;

private:
    void OnStart() override { entries = codeScreen->OnEnteredCode.Connect(this, &CodeListener::OnCodeEntered); }

    void OnCodeEntered(const std::string& codeEntered) {
        // The code is fetched anew for each entry and compared as text: with the code "042", "042"
        // is right and "42" is wrong. If the run has no such code, Code() is empty and whatever is
        // typed counts as wrong.
        if (!codeEntered.empty()) OnVerdict(codeEntered == Code());
    }

    Ref<ICodeScreen> codeScreen;
};

/// Achieves its event once in a run, however often the code is entered.
class AchieveCheckableEventOnEnterScreenCode final : public CodeListener, public EventRaiser {
public:
    static void Describe(Schema<AchieveCheckableEventOnEnterScreenCode>& schema) {
        DescribeEvent(schema, "eventToAchieveOnValidateCode").Base<CodeListener>();
    }

private:
    void OnVerdict(bool right) override {
        if (!right) return;
        Achieve();
        // A wrong entry returns earlier and keeps the connection, so the player can try again.
        entries.Disconnect();
    }
};

class PlaySoundOnEnterWrongScreenCode final : public CodeListener, public NoisySound {
public:
    static void Describe(Schema<PlaySoundOnEnterWrongScreenCode>& schema) {
        schema.Base<CodeListener>().Base<NoisySound>();
    }

private:
    void OnVerdict(bool right) override {
        if (!right) PlayAt(GetTransform());
    }
};

/// Lets a code of the run choose among several options, by their index.
class CodeChoice : public InstantOnInteract, public RunCode {
public:
    using RunCode::Describe;

protected:
    /// Null, after a line in the log, when the code is not the number of an option.
    template <class Option>
    const Option* Choose(const std::vector<Option>& options) const {
        const std::string code = Code();
        const char* const last = code.data() + code.size();
        std::size_t index = 0;
        const auto [end, error] = std::from_chars(code.data(), last, index);
        // The whole code must be a number within the list. With three options, "2" gives the
        // third; "3" is out of range, "1a" stops before the end, and "-1" or an empty code fails
        // to parse. The result points into `options`, so it is valid only while that vector is
        // unchanged.
        if (error == std::errc{} && end == last && index < options.size()) return &options[index];
        Log().Warning("{}: the code {} names none of {} options", DebugName(), passwordID, options.size());
        return nullptr;
    }
};

// Wraps a list, so that one code can switch on several objects together.
struct GameObjectsOption {
    static void Describe(Schema<GameObjectsOption>& schema) { schema.Field("objects", &GameObjectsOption::objects); }

    std::vector<Ref<SceneObject>> objects;
};

class ActiveGameObjectByPasswordOnInteract final : public CodeChoice {
public:
    static void Describe(Schema<ActiveGameObjectByPasswordOnInteract>& schema) {
        schema.Base<RunCode>().Required("gameObjects", &ActiveGameObjectByPasswordOnInteract::gameObjects);
    }

private:
    void React() override {
        const GameObjectsOption* option = Choose(gameObjects);
        if (!option) return;
        // Only the chosen option is touched; objects of the other options keep whatever state they
        // had.
        for (const Ref<SceneObject>& object : option->objects) object->SetActive(true);
    }

    std::vector<GameObjectsOption> gameObjects;
};

class ActiveInteractableByPasswordOnInteract final : public CodeChoice {
public:
    static void Describe(Schema<ActiveInteractableByPasswordOnInteract>& schema) {
        schema.Base<RunCode>().Required("interactables", &ActiveInteractableByPasswordOnInteract::interactables);
    }

private:
    void React() override {
        // The pointer is to the list's element, hence the double dereference to reach the
        // interactable.
        if (const Ref<IInteractable>* option = Choose(interactables)) (*option)->SetEnabled(true);
    }

    std::vector<Ref<IInteractable>> interactables;
};

}  // namespace

void RegisterCodeReactions(TypeRegistry& types) {
    types.Add<AddCaracterToCodeScreenOnInteract, ClearCodeScreenOnInteract, EnterCodeScreenOnInteract,
              AchieveCheckableEventOnEnterScreenCode, PlaySoundOnEnterWrongScreenCode,
              ActiveGameObjectByPasswordOnInteract, ActiveInteractableByPasswordOnInteract,
              ShowDeviceKeyboardOnInteract>();
}

}  // namespace vorn
