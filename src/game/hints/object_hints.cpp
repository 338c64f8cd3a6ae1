/*
 * Chooses, shows and records the hints of the level's objects. An `InteractableHint` picks the
 * first of its hints that fits and hands the text to a text source, which puts a message or a
 * recipe on the screen. The first showing of each hint is also reported to the `HintsManager`,
 * which sends an analytics event and adds to the diary. Objects register with the manager when
 * they start, and `UpdateHint` has to run before `ShowHint` has anything to show.
 */
#include "game/hints/interfaces/object_hints.h"

#include "engine/async/scope_guard.h"
#include "engine/ui/canvas.h"
#include "game/core/interfaces/canvas_root.h"
#include "game/core/interfaces/run.h"
#include "game/core/interfaces/time_adapter.h"
#include "game/core/utilities.h"
#include "game/hints/hint_families.h"
#include "game/interaction/interfaces/named_events.h"
#include "game/interaction/interfaces/passwords.h"
#include "game/services/interfaces/analytics.h"
#include "game/services/interfaces/localization.h"
#include "game/ui/hud/show_recipe_message.h"

namespace vorn {
namespace {

/// Shows a hint as the HUD's message.
class ShowTextSource : public Component, public IShowTextSource {
public:
    static void Describe(Schema<ShowTextSource>& schema) {
        schema.Inject(&ShowTextSource::canvasRoot, &ShowTextSource::localizationService);
    }

    void ShowText(const std::string& text, CancellationToken token, Color color) override {
        // `GetFinalText` is virtual, so a derived source that changes only the wording still shows
        // it through this method.
        canvasRoot->GameMessageView()->ShowMessage(GetFinalText(text), token, color);
    }

    std::string GetFinalText(const std::string& text) const override {
        return localizationService->GetLocalizedText(text);
    }

private:
    Ref<ICanvasRoot> canvasRoot;
    Ref<ILocalizationService> localizationService;
};

/// Puts one of the run's codes in the place of every "{0}".
class ShowTextCodeSource final : public ShowTextSource {
public:
    static void Describe(Schema<ShowTextCodeSource>& schema) {
        schema.Base<ShowTextSource>()
            .Required("password", &ShowTextCodeSource::password)
            .Inject(&ShowTextCodeSource::passwordsProvider);
    }

    std::string GetFinalText(const std::string& text) const override {
        // A password the provider doesn't know becomes an empty string, so the placeholder
        // vanishes from the text instead of being shown.
        const std::string code = passwordsProvider->GetPassword(password).value_or("");
        // The text is localised first and filled afterwards, because the placeholder stands in the
        // translated text and not in the key.
        return FillPlaceholder(ShowTextSource::GetFinalText(text), code);
    }

private:
    std::string password;
    Ref<IPasswordsProvider> passwordsProvider;
};

/// Shows a recipe for a while, in place of the hint's own text.
class ShowRecipeTextSource final : public ShowTextSource {
public:
    static void Describe(Schema<ShowRecipeTextSource>& schema) {
        schema.Base<ShowTextSource>()
            .Required("recipeMessage", &ShowRecipeTextSource::recipeMessage)
            .Inject(&ShowRecipeTextSource::timeAdapter);
    }

    const ShowRecipeMessage& RecipeMessage() const { return *recipeMessage; }
    // Text and colour are ignored. The hint still needs a key that isn't empty, since `ShowHint`
    // returns early without one.
    void ShowText(const std::string&, CancellationToken token, Color) override { ShowForAWhile(token); }

private:
    static constexpr Seconds kShowTime{8};

    // Each showing keeps its own number, and only the latest may hide the panel. If a second
    // showing starts 5 seconds into the first, `showings` goes from 1 to 2. When the first one
    // ends, it compares 1 with 2 and leaves the panel alone; the second hides it after its own
    // full time.
    Task<> ShowForAWhile(CancellationToken token) {
        // The panel outlives the level, so it goes however this ends, unless a later showing has taken it over.
        const ScopeExit hide{[this, showing = ++showings] {
            if (showing == showings && recipeMessage && !GetWorld().IsEnding()) recipeMessage->Hide({});
        }};
        co_await recipeMessage->Show(token);
        co_await timeAdapter->Delay(kShowTime, token);
    }

    Ref<ShowRecipeMessage> recipeMessage;
    Ref<ITimeAdapter> timeAdapter;
    int showings = 0;
};

// Offers one hint at a time out of an ordered list. `UpdateHint` makes the choice and `ShowHint`
// shows it, so a caller that skips the first gets the earlier choice, or nothing.
class InteractableHint final : public Component, public IInteractableHint {
public:
    static void Describe(Schema<InteractableHint>& schema) {
        schema.Required("hints", &InteractableHint::hints)
            .Inject(&InteractableHint::checkableEventsProvider, &InteractableHint::hintsManager);
    }

    const std::vector<HintInfo>& Hints() const override { return hints; }
    bool HintAvailable() const override { return lastHint != nullptr; }
    const HintInfo* LastHint() const override { return lastHint; }

    bool UpdateHint() override {
        // The search stops at the first match, so the order in content decides the priority: when
        // the first and third hints both fit, the third has to wait until the first is no longer
        // on offer.
        const auto found = std::ranges::find_if(hints, [this](const HintInfo& info) { return IsOnOffer(info); });
        lastHint = found == hints.end() ? nullptr : &*found;
        return HintAvailable();
    }

    void ShowHint(CancellationToken token) override {
        if (!lastHint || lastHint->hint.empty()) return;
        // The reference is taken now because `UpdateHint` below may point `lastHint` at another
        // hint, or at none, while `Report` still needs the one that was shown.
        HintInfo& shown = *lastHint;
        shown.textSource->ShowText(shown.hint, token, hintsManager->HintMessageColor());
        // A repeated showing ends here, so a repeatable hint shown three times is on the screen
        // three times but enters the diary and the analytics once.
        if (std::exchange(shown.hasBeenShown, true)) return;
        // Comes after the flag is set, so that a hint that can't be repeated drops out, and before
        // the report, so that its listeners already find the next choice in `LastHint`.
        UpdateHint();
        Report(shown);
    }

private:
    /// A hint that names no source takes the one beside this component.
    void OnLoaded(Reader& reader, const Node& fields) override {
        // `ShowHint` and `Report` use `textSource` without a check, so a hint that ends up with
        // none is reported as a fault of the content at loading.
        for (HintInfo& info : hints) {
            if (!info.textSource) info.textSource = Find<IShowTextSource>();
            if (!info.textSource) reader.Fault(fields, fmt::format("the hint '{}' needs a textSource", info.hint));
        }
    }

    void OnStart() override { hintsManager->AddInteractableHint(this); }

    // A hint without conditions is on offer until it has been shown, or for good if it can be
    // repeated. Otherwise all of its conditions must hold: one that names an achieved event with
    // `isMandatory` false rules the hint out.
    bool IsOnOffer(const HintInfo& info) const {
        if (info.hasBeenShown && !info.canBeRepeated) return false;
        return std::ranges::all_of(info.conditions, [this](const HintCondition& condition) {
            return checkableEventsProvider->IsAchieved(condition.conditionName) == condition.isMandatory;
        });
    }

    // A recipe goes straight to the manager, because its title and lines don't fit the event's two
    // strings. Any other hint raises `OnShowHint`, to which the manager connected in
    // `AddInteractableHint`. `GetFinalText` runs once more here, so the diary gets the finished
    // wording, with any code filled in.
    void Report(const HintInfo& shown) const {
        if (const auto source = shown.textSource.As<ShowRecipeTextSource>()) {
            const ShowRecipeMessage& recipe = source->RecipeMessage();
            hintsManager->OnShowRecipe(recipe.PasswordID(), recipe.Title(), recipe.GetFinalTexts());
        } else {
            OnShowHint.Raise(shown.hint, shown.textSource->GetFinalText(shown.hint));
        }
    }

    std::vector<HintInfo> hints;
    Ref<ICheckableEventsProvider> checkableEventsProvider;
    Ref<IHintsManager> hintsManager;
    // Points into `hints`, so that vector must not grow or shrink after loading.
    HintInfo* lastHint = nullptr;
};

/// Keeps the diary of a run.
class HintsManager final : public Component, public IHintsManager {
public:
    static void Describe(Schema<HintsManager>& schema) {
        schema.Field("hintMessageColor", &HintsManager::hintMessageColor)
            .Field("videoIcon", &HintsManager::videoIcon)
            .Field("hintIcon", &HintsManager::hintIcon)
            .Field("tips_info", &HintsManager::tipsInfo)
            .Inject(&HintsManager::canvasRoot, &HintsManager::gameRestarter, &HintsManager::analyticsService,
                    &HintsManager::localizationService);
    }

    const std::vector<Ref<IInteractableHint>>& Hints() const override { return hints; }
    TextureRef VideoIcon() const override { return videoIcon; }
    TextureRef HintIcon() const override { return hintIcon; }
    Color HintMessageColor() const override { return hintMessageColor; }

    void AddInteractableHint(const Ref<IInteractableHint>& hint) override {
        hints.push_back(hint);
        // The connection is kept so that `OnEndGame` can drop it with the others.
        reports.push_back(hint->OnShowHint.Connect(this, &HintsManager::OnShowHint));
    }

    void OnShowHint(const std::string& hintKey, const std::string& hintMessage) override {
        if (hintKey.empty()) return;
        // Sends the key and not the text, so a hint has the same name in analytics whatever the
        // language.
        analyticsService->CustomEvent("HintUnlocked", {{"HintName", hintKey}});
        currentHints.push_back(hintMessage);
        OnAddHint.Raise();
    }

    void OnShowRecipe(const std::string& recipePwd, const std::string& recipeTitle,
                      const std::vector<std::string>& recipeItems) override {
        analyticsService->CustomEvent("RecipeHintUnlocked", {{"Recipe", recipePwd}});
        currentRecipe = recipePwd;
        // Replaces the recipe before it, as the diary holds one at a time. A title with three
        // lines gives four entries, and the title has to stay first.
        currentRecipeData = {recipeTitle};
        currentRecipeData.insert(currentRecipeData.end(), recipeItems.begin(), recipeItems.end());
        OnAddHint.Raise();
    }

    void OpenHintsMenu(CancellationToken token) override { ShowDiary(token); }

private:
    void OnCreated() override {
        // The event below covers later starts, while this call fills the diary for the time before
        // the first of them.
        StartDiary();
        gameRestarter->OnStartGame.Add(this, &HintsManager::StartDiary);
        gameRestarter->OnEndGame.Add(this, &HintsManager::OnEndGame);
    }

    // Empties the list of registered objects too, so the objects of a run have to register after
    // this has been called.
    void StartDiary() {
        hints.clear();
        currentHints.clear();
        currentRecipe.clear();
        currentRecipeData.clear();
        if (!tipsInfo.empty()) currentHints.push_back(localizationService->GetLocalizedText(tipsInfo));
    }

    void OnEndGame() { reports.clear(); }

    Task<> ShowDiary(CancellationToken token) {
        // The search includes inactive objects, so the diary is found even while its object is
        // switched off.
        const auto diaryView = canvasRoot->Canvas()->GetObject().FindInChildren<IDiaryUIView>(Search::IncludeInactive);
        co_await diaryView->Show(token);
        // The lists are read only once the view has come up, so a hint added in the meantime is
        // included.
        diaryView->UpdateContent(currentHints, currentRecipeData);
    }

    Color hintMessageColor = kDefaultMessageColor;
    TextureRef videoIcon;
    TextureRef hintIcon;
    /// The localisation key of the diary's standing first line.
    std::string tipsInfo;
    Ref<ICanvasRoot> canvasRoot;
    Ref<IGameRestarter> gameRestarter;
    Ref<IAnalyticsService> analyticsService;
    Ref<ILocalizationService> localizationService;

    std::vector<Ref<IInteractableHint>> hints;
    std::vector<Connection> reports;
    std::vector<std::string> currentHints;
    /// The password id of the last recipe shown.
    std::string currentRecipe;
    /// The title's key, then the final lines.
    std::vector<std::string> currentRecipeData;
};

}  // namespace

void RegisterObjectHints(TypeRegistry& types) {
    types.Add<ShowTextSource, ShowTextCodeSource, ShowRecipeTextSource, InteractableHint, HintsManager>();
}

}  // namespace vorn
