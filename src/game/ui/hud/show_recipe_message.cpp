/*
 * Turns a recipe's text keys into finished lines with the run's code filled in, and puts them into
 * the shared multi-line message. A small selection reaction drives it, showing on select and
 * hiding on unselect. The first showing can also hand the recipe to the hints, once per component.
 */
#include "game/ui/hud/show_recipe_message.h"

#include "game/core/interfaces/canvas_root.h"
#include "game/core/utilities.h"
#include "game/hints/interfaces/object_hints.h"
#include "game/interaction/interfaces/passwords.h"
#include "game/reactions/reaction_bases.h"
#include "game/services/interfaces/localization.h"
#include "game/ui/screen_families.h"

namespace vorn {
namespace {

// Ties a recipe to the selection of an object. It holds no state, so the text and the hint
// bookkeeping stay with the referenced message.
class ShowRecipeOnSelect final : public OnSelect {
public:
    static void Describe(Schema<ShowRecipeOnSelect>& schema) {
        schema.Required("recipeMessage", &ShowRecipeOnSelect::recipeMessage);
    }

    Task<> DoOnSelect(CancellationToken token) override { return recipeMessage->Show(token); }
    Task<> DoOnUnselect(CancellationToken token) override { return recipeMessage->Hide(token); }

private:
    Ref<ShowRecipeMessage> recipeMessage;
};

}  // namespace

void ShowRecipeMessage::Describe(Schema<ShowRecipeMessage>& schema) {
    schema.Field("title", &ShowRecipeMessage::title)
        .Required("texts", &ShowRecipeMessage::texts)
        .Field("passwordID", &ShowRecipeMessage::passwordID)
        .Field("isPassword", &ShowRecipeMessage::isPassword)
        .Field("appearInRecipeHint", &ShowRecipeMessage::appearInRecipeHint)
        .Inject(&ShowRecipeMessage::canvasRoot, &ShowRecipeMessage::localizationService,
                &ShowRecipeMessage::passwordsProvider, &ShowRecipeMessage::hintsManager);
}

std::vector<std::string> ShowRecipeMessage::GetFinalTexts() const {
    // An unknown password becomes an empty code. Then a recipe that spreads its code yields no
    // lines at all, while a password recipe keeps its lines with nothing filled in.
    const std::string code = passwordsProvider->GetPassword(passwordID).value_or("");
    // Spreading needs one character per line: four texts with the code "271" give three lines and
    // the warning below. A whole password fits any number of lines.
    const std::size_t count = isPassword ? texts.size() : std::min(texts.size(), code.size());
    if (count < texts.size())
        Log().Warning("{} has more lines than the code \"{}\" has characters", DebugName(), passwordID);

    std::vector<std::string> lines;
    lines.reserve(count);
    for (std::size_t index = 0; index < count; ++index) {
        // With the code "4821", the line at index 2 gets "2", or "4821" if `isPassword` is set.
        // The limit on `count` keeps `index` inside the code.
        const std::string value = isPassword ? code : code.substr(index, 1);
        lines.push_back(FillPlaceholder(localizationService->GetLocalizedText(texts[index]), value));
    }
    return lines;
}

Task<> ShowRecipeMessage::Show(CancellationToken token) {
    const std::vector<std::string> lines = GetFinalTexts();
    // Without a time limit the message stays up until `Hide`, a replacement or the end of the run
    // takes it down.
    canvasRoot->MultipleLinesMessageView()->ShowMessage(localizationService->GetLocalizedText(title), lines,
                                                        kUntilHidden, token);
    // The flag is tested first, so `recipeSaved` is set only when the hint is really passed on.
    // The hints receive the title as a key but the lines already localised.
    if (appearInRecipeHint && !std::exchange(recipeSaved, true)) hintsManager->OnShowRecipe(passwordID, title, lines);
    return {};
}

Task<> ShowRecipeMessage::Hide(CancellationToken) {
    // The view is shared, so this hides whatever message it holds at that moment. The empty token
    // keeps the hide independent of the caller's cancellation.
    canvasRoot->MultipleLinesMessageView()->Hide({});
    return {};
}

void RegisterRecipeMessages(TypeRegistry& types) { types.Add<ShowRecipeMessage, ShowRecipeOnSelect>(); }

}  // namespace vorn
