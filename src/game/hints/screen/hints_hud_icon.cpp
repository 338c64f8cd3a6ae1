/*
 * Lights a HUD icon while a named event offers an item or a puzzle, and leads the hints screen to
 * it when the open action begins. Listen follows two events of the current run and stores the
 * asset each brings; SelectedAsset chooses between them. The events are followed afresh when a run
 * starts and when the component is enabled, and let go when it is disabled. The end of a run
 * clears both assets.
 */
#include "game/core/interfaces/canvas_root.h"
#include "game/core/interfaces/run.h"
#include "game/core/interfaces/settings.h"
#include "game/hints/catalogue/hint_data.h"
#include "game/hints/hint_families.h"
#include "game/hints/interfaces/hints_screen.h"
#include "game/interaction/interfaces/named_events.h"
#include "game/player/input/interfaces/input_manager.h"

namespace vorn {
namespace {

/// The HUD's sign that a hint is on offer. Opening the screen while it is lit goes to that hint's page.
class UI_Notification_Hints final : public Component {
public:
    static void Describe(Schema<UI_Notification_Hints>& schema) {
        using Self = UI_Notification_Hints;
        schema.Required("notification_icon", &Self::icon)
            .Required("hintItemActiveName", &Self::hintItemActiveName)
            .Required("hintPuzleActiveName", &Self::hintPuzleActiveName)
            .Inject(&Self::settings, &Self::canvasRoot, &Self::checkableAssetEventsProvider, &Self::gameRestarter);
    }

private:
    void OnCreated() override {
        gameRestarter->OnStartGame.Add(this, &UI_Notification_Hints::Listen);
        gameRestarter->OnEndGame.Add(this, &UI_Notification_Hints::Clear);
    }

    void OnEnabled() override {
        openAction = canvasRoot->GameInputControllerManager()->OnOpenHintsGameActionBegin.Connect(
            this, &UI_Notification_Hints::OnOpenHints);
        Listen();
    }

    void OnDisabled() override {
        openAction.Disconnect();
        listening.clear();
    }

    /// The named events are made anew for each run.
    void Listen() {
        listening.clear();
        // A run can start while this component is not live; OnEnabled calls Listen again later.
        if (!IsLive()) return;
        Follow(hintItemActiveName, currentItem);
        Follow(hintPuzleActiveName, currentPuzle);
    }

    void Follow(const std::string& eventName, Ref<IAssetData>& current) {
        // The captured reference is to a member, currentItem or currentPuzle, so it holds as long
        // as the component does. If the puzzle's event fails while an item is still on offer,
        // SelectedAsset gives the item and the icon stays lit.
        const auto set = [this, &current](const Ref<IAssetData>& asset) {
            current = asset;
            icon->SetActive(static_cast<bool>(SelectedAsset()));
        };
        const auto event = checkableAssetEventsProvider->GetCheckableEvent(eventName);
        listening.push_back(event->OnAchieve.Connect(this, set));
        listening.push_back(event->OnFail.Connect(this, [set] { set(nullptr); }));
    }

    void Clear() {
        currentItem = nullptr;
        currentPuzle = nullptr;
        icon->SetActive(false);
    }

    // A puzzle goes before an item when both are on offer.
    Ref<IAssetData> SelectedAsset() const { return currentPuzle ? currentPuzle : currentItem; }

    Task<> OnOpenHints() {
        if (!settings->IsPlaying() || !icon->IsSelfActive()) co_return;
        // Wall time runs on while the opening screen pauses the game. The asset is read after the
        // wait, so a change in between counts.
        co_await WaitSeconds(kHintsSettleSeconds, TimeBase::Wall);
        if (const auto item = SelectedAsset().As<IItemData>()) canvasRoot->HintsView()->SelectItem(item);
        if (const auto puzle = SelectedAsset().As<IPuzleData>()) canvasRoot->HintsView()->SelectPuzle(puzle);
        // Only the icon goes out; both assets stay until an event or Clear changes them.
        icon->SetActive(false);
    }

    Ref<SceneObject> icon;
    std::string hintItemActiveName;
    std::string hintPuzleActiveName;
    Ref<ISettings> settings;
    Ref<ICanvasRoot> canvasRoot;
    Ref<ICheckableAssetEventsProvider> checkableAssetEventsProvider;
    Ref<IGameRestarter> gameRestarter;

    Ref<IAssetData> currentItem;
    Ref<IAssetData> currentPuzle;
    Connection openAction;
    std::vector<Connection> listening;
};

}  // namespace

void RegisterHintsHudIcon(TypeRegistry& types) { types.Add<UI_Notification_Hints>(); }

}  // namespace vorn
