/*
 * Plays a tutorial step in which the player uses a list of objects, one at a time. For each entry
 * the step renames the object, enables it, writes a prompt on its marker and waits for its
 * interaction event through the base class. A second list of objects is shown for the whole step
 * without being waited for. When the list is done or the step is quit, the changed names are put
 * back, the extra objects are hidden and the outcome is returned.
 */
#include "engine/ui/label.h"
#include "game/interaction/interfaces/interactable.h"
#include "game/player/input/interfaces/input_manager.h"
#include "game/player/interfaces/preview.h"
#include "game/services/interfaces/localization.h"
#include "game/story/story_families.h"
#include "game/story/tutorial/controls_tutorial.h"

namespace vorn {
namespace {

/// An object that the player must use. During its turn it goes by another name, and its marker carries a prompt.
struct InteractableTutorialMode {
    static void Describe(Schema<InteractableTutorialMode>& schema) {
        schema.Required("Interactable", &InteractableTutorialMode::interactable)
            .Required("Selectable", &InteractableTutorialMode::selectable)
            .Required("TutorialItemName", &InteractableTutorialMode::tutorialItemName)
            .Field("TutorialHudText", &InteractableTutorialMode::tutorialHudText);
    }

    Ref<IInteractable> interactable;
    Ref<ISelectable> selectable;
    std::string tutorialItemName;
    std::string tutorialHudText;
    // Not read from content: `Offer` fills it when the entry's turn comes, and until then it is
    // empty.
    std::string originalItemName;
};

/// An object that is there, with a prompt, for the whole step, and is not waited for.
struct SelectableHud {
    static void Describe(Schema<SelectableHud>& schema) {
        schema.Required("Selectable", &SelectableHud::selectable)
            .Field("TutorialHudText", &SelectableHud::tutorialHudText);
    }

    SceneObject& Object() const { return selectable->Transform()->GetObject(); }

    Ref<ISelectable> selectable;
    std::string tutorialHudText;
};

/// Offers a few objects one after another, and waits until each has been used.
class InteractablesTutorial final : public ControlsTutorial {
public:
    static void Describe(Schema<InteractablesTutorial>& schema) {
        using Self = InteractablesTutorial;
        schema.Base<ControlsTutorial>()
            .Field("interactablesTutorial", &Self::interactablesTutorial)
            .Field("selectableHuds", &Self::selectableHuds)
            .Inject(&Self::localizationService, &Self::itemsInteractorPreview, &Self::gameInputControllerManager);
    }

    Task<bool> PlayGameSequence(CancellationToken) override {
        interactInputView = gameInputControllerManager->GameInputController()->InteractInputView();
        // Connected before anything is offered, so a showing of the interact button caused by the
        // first object is noticed too.
        const Connection highlight =
            interactInputView->OnShow.Connect(this, &InteractablesTutorial::HighLightInteractInputView);
        ShowSelectableHuds();

        // An empty list never enters the loop, so the step then answers false.
        bool used = false;
        std::size_t offered = 0;
        for (InteractableTutorialMode& entry : interactablesTutorial) {
            ++offered;
            Offer(entry);
            // If the step was quit while the object was being offered, the wait is already settled
            // and this gives false at once.
            used = co_await WaitFor(entry.interactable->OnInteract);
            // The prompt and the object are withdrawn before the result is looked at, so a quit
            // cleans up the current entry as well.
            Prompt(entry.selectable, "");
            entry.interactable->SetEnabled(false);
            if (!used) break;
        }

        // Only entries that had their turn have a saved name. With three entries and a quit during
        // the second, `offered` is 2 and the third is left alone; restoring it would overwrite its
        // name with an empty one.
        for (const InteractableTutorialMode& entry : std::span{interactablesTutorial}.first(offered)) {
            entry.selectable->SetItemName(entry.originalItemName);
            entry.selectable->SetLocalizedName(localizationService->GetLocalizedText(entry.originalItemName));
        }
        HideSelectableHuds();
        co_return used;
    }

private:
    void HighLightInteractInputView() { interactInputView->SetHighLight(true); }

    void Offer(InteractableTutorialMode& entry) {
        // Each entry needs a wait of its own, because the previous one has been settled. It begins
        // before the object is enabled, so a quit from here on is not lost.
        BeginWait();
        entry.originalItemName = entry.selectable->ItemName();
        entry.selectable->SetLocalizedName(localizationService->GetLocalizedText(entry.tutorialItemName));
        entry.interactable->SetEnabled(true);
        Prompt(entry.selectable, entry.tutorialHudText);
    }

    void ShowSelectableHuds() {
        for (const SelectableHud& hud : selectableHuds) {
            hud.Object().SetActive(true);
            // The interaction part is optional: an object without one still appears and gets its
            // prompt.
            if (const auto interactable = hud.Object().Find<IInteractable>()) interactable->SetEnabled(true);
            Prompt(hud.selectable, hud.tutorialHudText);
        }
    }

    void HideSelectableHuds() {
        for (const SelectableHud& hud : selectableHuds) {
            Prompt(hud.selectable, "");
            hud.Object().SetActive(false);
        }
    }

    /// Writes on the object's marker, if it has one.
    void Prompt(const Ref<ISelectable>& selectable, const std::string& key) {
        // Looks through the markers for the one that belongs to this object and stops at the first
        // match. Empty markers and those without a HUD are passed over, and without a match
        // nothing is written.
        for (const Ref<IInteractableHUD>& marker : itemsInteractorPreview->AllInteractableHuds()) {
            if (!marker || marker->Selectable() != selectable || !marker->Hud()) continue;
            marker->Hud()->TextLabel()->SetText(localizationService->GetLocalizedText(key));
            return;
        }
    }

    std::vector<InteractableTutorialMode> interactablesTutorial;
    std::vector<SelectableHud> selectableHuds;
    Ref<ILocalizationService> localizationService;
    Ref<IItemsInteractorPreview> itemsInteractorPreview;
    Ref<IGameInputControllerManager> gameInputControllerManager;

    Ref<IGameInputView> interactInputView;
};

}  // namespace

void RegisterInteractablesTutorial(TypeRegistry& types) { types.Add<InteractablesTutorial>(); }

}  // namespace vorn
