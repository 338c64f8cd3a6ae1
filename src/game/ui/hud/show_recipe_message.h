#pragma once

#include "engine/scene/component.h"

namespace vorn {

class ICanvasRoot;
class IHintsManager;
class ILocalizationService;
class IPasswordsProvider;

/// Puts a recipe into the multi-line message until it is hidden. The run's code is spread over its lines.
class ShowRecipeMessage final : public Component {
public:
    static void Describe(Schema<ShowRecipeMessage>& schema);

    const std::string& PasswordID() const { return passwordID; }
    /// A localisation key.
    const std::string& Title() const { return title; }
    /// Localised, with the code in place of each "{0}".
    std::vector<std::string> GetFinalTexts() const;

    /// Both are done on return.
    Task<> Show(CancellationToken token);
    Task<> Hide(CancellationToken token);

private:
    std::string title;
    std::vector<std::string> texts;
    std::string passwordID;
    /// Whether each line gets the whole code; otherwise it gets the character at its own position.
    bool isPassword = false;
    bool appearInRecipeHint = false;
    Ref<ICanvasRoot> canvasRoot;
    Ref<ILocalizationService> localizationService;
    Ref<IPasswordsProvider> passwordsProvider;
    Ref<IHintsManager> hintsManager;
    bool recipeSaved = false;
};

}  // namespace vorn
