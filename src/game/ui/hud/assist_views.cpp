/*
 * Provides two HUD views that help the player: a diary with a hints page and a recipe page, and a
 * radar readout. The diary receives its texts through `UpdateContent`, writes them into labels
 * collected at start, and lets a tab widget decide which page is visible. The recipe tab stays
 * unusable until there is recipe data, and the end of a game puts it back in that state. The radar
 * only displays what it is told: a name, a distance and an arrow.
 */
#include "game/core/interfaces/run.h"
#include "game/core/views/view.h"
#include "game/hints/interfaces/hints_screen.h"
#include "game/services/interfaces/localization.h"
#include "game/ui/interfaces/game_screens.h"
#include "game/ui/screen_families.h"
#include "game/ui/ui_extensions.h"
#include "game/ui/widgets/widgets.h"

namespace vorn {
namespace {

constexpr int kHintsPage = 0;
constexpr int kRecipePage = 1;

/// A page of the diary.
struct DiaryOption {
    static void Describe(Schema<DiaryOption>& schema) {
        schema.Required("optionID", &DiaryOption::optionID)
            .Required("content", &DiaryOption::content)
            .Required("textsParent", &DiaryOption::textsParent)
            .Field("notification", &DiaryOption::notification);
    }

    void Mark(bool isNew) const {
        // The notification is optional, so a page without one can be marked with no effect.
        if (notification) notification->SetActive(isNew);
    }

    /// The value of its tab.
    int optionID = 0;
    Ref<SceneObject> content;
    /// Each label below it sits in a line object of its own.
    Ref<SceneObject> textsParent;
    Ref<SceneObject> notification;
    // Collected in `OnStart` and not read from content; `Write` fills these labels.
    std::vector<Ref<Label>> texts;
};

class DiaryUIView final : public View, public IDiaryUIView, public IUIView {
public:
    static void Describe(Schema<DiaryUIView>& schema) {
        schema.Base<View>()
            .Required("closeButton", &DiaryUIView::closeButton)
            .Required("diaryOptions", &DiaryUIView::diaryOptions)
            .Required("optionsWidget", &DiaryUIView::optionsWidget)
            .Inject(&DiaryUIView::localizationService, &DiaryUIView::gameRestarter);
    }

    void UpdateContent(const std::vector<std::string>& hints, const std::vector<std::string>& recipeData) override {
        Write(Page(kHintsPage), hints);
        SetRecipeTabUsable(!recipeData.empty());
        // Without recipe data the recipe page keeps its earlier lines, but its tab cannot be used.
        if (recipeData.empty()) return;

        // The page is marked as new only when recipe data first arrives. Later updates find the
        // flag set and do not mark it again until `Reset` clears it.
        if (!std::exchange(recipeUnlocked, true)) Page(kRecipePage).Mark(true);
        std::vector<std::string> lines = recipeData;
        // Only the first line is a localization key; the others are written as they come. This is
        // done on a copy because the caller's list is const, and `front` is valid since the empty
        // case has returned.
        lines.front() = localizationService->GetLocalizedText(lines.front());
        Write(Page(kRecipePage), lines);
    }

private:
    void OnLoaded(Reader& reader, const Node& fields) override {
        View::OnLoaded(reader, fields);
        // `Page` uses its search result unchecked, so both pages must exist. A duplicate is
        // reported too, because the search would only find the first of them.
        for (const int id : {kHintsPage, kRecipePage}) {
            if (std::ranges::count(diaryOptions, id, &DiaryOption::optionID) != 1) {
                reader.Fault(fields, fmt::format("the diary needs one page with the optionID {}", id));
            }
        }
    }

    void OnStart() override {
        View::OnStart();
        closeButton->OnClick.Add(this, &DiaryUIView::CloseButtonOnClick);
        optionsWidget->OnUpdateValue.Add(this, &DiaryUIView::SwitchPage);
        gameRestarter->OnEndGame.Add(this, &DiaryUIView::Reset);
        for (DiaryOption& page : diaryOptions) {
            // Must come before `Write`, which has no labels to fill until they are collected.
            page.texts = ShownLabelsUnder(*page.textsParent);
            Write(page, {});
            page.Mark(false);
        }
    }

    /// The view and its pages have been hidden by now, so the labels that count are those switched on below the parent.
    static std::vector<Ref<Label>> ShownLabelsUnder(const SceneObject& parent) {
        // Inactive labels have to be included in the search, as it would otherwise miss those in a
        // hidden view. The walk below then goes from each label up to the parent, which is not
        // tested itself: a label that is on inside a line that is off is dropped.
        std::vector<Ref<Label>> labels = parent.FindAllInChildren<Label>(Search::IncludeInactive);
        std::erase_if(labels, [&](const Ref<Label>& label) {
            for (const SceneObject* object = &label->GetObject(); object != &parent; object = object->Parent()) {
                if (!object->IsSelfActive()) return true;
            }
            return false;
        });
        return labels;
    }

    void SwitchPage() {
        for (const DiaryOption& page : diaryOptions) {
            const bool chosen = page.optionID == optionsWidget->GetInt();
            page.content->SetActive(chosen);
            // Opening a page counts as having seen it, so its notification goes away.
            if (chosen) page.Mark(false);
        }
    }

    void Reset() {
        SetRecipeTabUsable(false);
        // Returns to the hints so that the diary is not left on a page whose tab has just been
        // made unusable.
        optionsWidget->OnOptionSelected(kHintsPage);
        Page(kRecipePage).Mark(false);
        // Lets the next game's first recipe mark the page again. The labels are not rewritten
        // here; the next `UpdateContent` does that.
        recipeUnlocked = false;
    }

    void CloseButtonOnClick() {
        // Listeners hear of the closing before hiding starts, and the hiding is not waited for.
        OnCloseHintsViewActionBegin.Raise();
        Hide({});
    }

    const DiaryOption& Page(int id) const { return *std::ranges::find(diaryOptions, id, &DiaryOption::optionID); }

    void Write(const DiaryOption& page, std::span<const std::string> lines) const {
        UIExtensions::FillLines(page.texts, lines, UIExtensions::LineObject::Parent, Log());
    }

    void SetRecipeTabUsable(bool usable) const {
        // The page's ID also serves as the number of its option in the widget, so the two must
        // agree.
        optionsWidget->GetOption(kRecipePage).As<SelectOptionsButtonSource>()->GetButton()->SetInteractable(usable);
    }

    Ref<Button> closeButton;
    std::vector<DiaryOption> diaryOptions;
    Ref<OptionSelectionWidget> optionsWidget;
    Ref<ILocalizationService> localizationService;
    Ref<IGameRestarter> gameRestarter;
    bool recipeUnlocked = false;
};

class RadarView final : public View, public IRadarView {
public:
    static void Describe(Schema<RadarView>& schema) {
        schema.Base<View>()
            .Required("textDistance", &RadarView::textDistance)
            .Required("textElementName", &RadarView::textElementName)
            .Required("arrowImage", &RadarView::arrowImage)
            .Required("upArrow", &RadarView::upArrow)
            .Required("downArrow", &RadarView::downArrow)
            .Inject(&RadarView::localizationService);
    }

    void SetElementName(const std::string& elementName) override {
        textElementName->SetText(localizationService->GetLocalizedText(elementName));
    }

    // Shows one decimal, so 12.34 becomes "12.3m".
    void SetDistance(float meters) override { textDistance->SetText(fmt::format("{:.1f}m", meters)); }
    void HideDistance() override { textDistance->SetText(""); }
    void SetUpIcon() override { ShowArrow(upArrow); }
    void SetDownIcon() override { ShowArrow(downArrow); }
    void HideHighIcon() override { arrowImage->SetComponentEnabled(false); }

private:
    void OnStart() override {
        View::OnStart();
        // Nothing has been measured yet, so the placeholder distance and arrow from the layout
        // must not show.
        HideDistance();
        HideHighIcon();
    }

    void ShowArrow(const TextureRef& arrow) const {
        // Both directions share one image. The sprite is set before the image is enabled, so the
        // previous arrow does not appear first.
        arrowImage->SetSprite(arrow);
        arrowImage->SetComponentEnabled(true);
    }

    Ref<Label> textDistance;
    Ref<Label> textElementName;
    Ref<Image> arrowImage;
    TextureRef upArrow;
    TextureRef downArrow;
    Ref<ILocalizationService> localizationService;
};

}  // namespace

void RegisterAssistViews(TypeRegistry& types) { types.Add<DiaryUIView, RadarView>(); }

}  // namespace vorn
