/*
 * Runs the hints screen: two tabs of lines, a page for the selected line, and the requests that
 * leave it for cheats and radar. Init must come first, as it joins the pages, builds the lines and
 * makes the first selection. A press or a followed link calls Select on a line; if its tab is in
 * view, OnClickSelectItem takes it as selectedItem and UpdateData shows and fills its page.
 * HintsService lets a caller open the screen and wait for its closing, and the HUD icon sends the
 * player to the hint on offer.
 */
#include "game/hints/interfaces/hints_screen.h"

#include "engine/ui/ui.h"
#include "game/core/interfaces/canvas_root.h"
#include "game/core/interfaces/run.h"
#include "game/core/interfaces/settings.h"
#include "game/core/views/view.h"
#include "game/hints/hint_families.h"
#include "game/hints/interfaces/hint_save.h"
#include "game/hints/screen/hint_entries.h"
#include "game/interaction/interfaces/named_events.h"
#include "game/player/input/interfaces/input_manager.h"
#include "game/ui/ui_extensions.h"
#include "game/ui/widgets/widgets.h"

namespace vorn {
namespace {

// These numbers are both the option indices of the tab bar and the places in modules, so the two
// orders must agree.
constexpr int kPuzlesTab = 0;
constexpr int kItemsTab = 1;
/// How long a list or the screen is given to come up before a line in it is selected.
constexpr double kSettleSeconds = 0.1;

int TabOf(const Ref<ISelectableHintView>& line) { return line.As<IHintItemView>() ? kItemsTab : kPuzlesTab; }

class HintsUIView final : public View, public IHintsUIView {
public:
    static void Describe(Schema<HintsUIView>& schema) {
        schema.Base<View>()
            .Required("closeButton", &HintsUIView::closeButton)
            .Required("optionsWidget", &HintsUIView::optionsWidget)
            .Required("hintsLoader", &HintsUIView::hintsLoader)
            .Required("itemModule", &HintsUIView::itemModule)
            .Required("puzleModule", &HintsUIView::puzleModule)
            .Inject(&HintsUIView::mediator);
    }

    using View::Show;

    const std::vector<Ref<IHintModule>>& Modules() const override { return modules; }
    Ref<IHintModule> SelectedModule() const override { return selectedModule; }

    void Init() override {
        modules = {puzleModule, itemModule};
        for (const Ref<IHintModule>& page : modules) page->OnGetDirtyEvent.Add(this, &HintsUIView::OnPageChanged);
        itemModule->OnClickedLinkedPuzleEvent.Add(this, &HintsUIView::SelectPuzle);
        puzleModule->OnClickLinkedItemEvent.Add(this, &HintsUIView::SelectItem);

        hintsLoader->BuildHintsViews(*mediator->Source());
        for (const HintsUILoader::Lines* lines : {&hintsLoader->ItemViews(), &hintsLoader->PuzlesViews()}) {
            for (const Ref<ISelectableHintView>& line : *lines) MarkIfCompleted(line);
        }
        if (const Ref<SelectOption> tab = optionsWidget->GetOption(kPuzlesTab)) tab->InteractSelectOption();
        // A catalogue without puzzles starts at its first item.
        for (const HintsUILoader::Lines* lines : {&hintsLoader->PuzlesViews(), &hintsLoader->ItemViews()}) {
            if (selectedItem || lines->empty()) continue;
            // Set before Select, so that OnClickSelectItem, if it hears the event, finds this line
            // already selected and does nothing. With no puzzles and items {A, B}, A is chosen;
            // with both lists empty selectedItem stays null, which UpdateData allows for.
            selectedItem = lines->front();
            selectedItem->Select();
        }
    }

    /// The page is brought up to date once the screen is in view.
    Task<> Show(CancellationToken token) override {
        // The pause comes first, so that the fades run on unscaled time.
        if (settings->IsPlaying()) pauseController->PauseGame(false, token);
        co_await View::Show(token);
        // Init selects a line without bringing up its page; this call does so at the first showing
        // and refreshes the page at later ones.
        UpdateData();
    }

    void SelectItem(const Ref<IItemData>& item) override { FollowLink(hintsLoader->ItemViews(), *item, "item"); }
    void SelectPuzle(const Ref<IPuzleData>& puzle) override { FollowLink(hintsLoader->PuzlesViews(), *puzle, "puzle"); }

    void SelectItemAndShow(const Ref<IItemData>& item) override {
        // This is not awaited and may still be waiting for a tab change when Show begins. Show
        // fills the page at its end from whatever line is then selected.
        SelectItem(item);
        Show(CancellationToken{});
    }

    void SelectPuzleAndShow(const Ref<IPuzleData>& puzle) override {
        SelectPuzle(puzle);
        Show(CancellationToken{});
    }

private:
    void OnStart() override {
        View::OnStart();
        closeButton->OnClick.Add(this, &HintsUIView::Close);
        optionsWidget->OnUpdateValue.Add(this, &HintsUIView::ListenToShownTab);
    }

    /// Only the lines of the tab in view choose the page. The tab bar reports its value at each showing too.
    void ListenToShownTab() {
        // With the value at 1, item lines are heard and puzzle lines are not. The same tab can be
        // reported again, and a line must not end up calling the handler twice for one press.
        const bool items = optionsWidget->GetInt() == kItemsTab;
        for (const Ref<ISelectableHintView>& line : hintsLoader->ItemViews()) Listen(line, items);
        for (const Ref<ISelectableHintView>& line : hintsLoader->PuzlesViews()) Listen(line, !items);
    }

    void Listen(const Ref<ISelectableHintView>& line, bool listens) {
        if (listens) {
            line->OnSelectHintView.AddOnce(this, &HintsUIView::OnClickSelectItem);
        } else {
            line->OnSelectHintView.Remove(this, &HintsUIView::OnClickSelectItem);
        }
    }

    void OnClickSelectItem(const Ref<ISelectableHintView>& line) {
        // Pressing the selected line again changes nothing. Past this test selectedItem is not
        // null, as Init selects a line whenever there is one to press.
        if (line == selectedItem) return;
        selectedItem->UnSelect();
        selectedItem = line;
        UpdateData();
    }

    /// Brings up the page of the selected line, whichever tab is in view.
    void UpdateData() {
        if (!selectedItem) return;
        const Ref<IHintModule> page = modules[TabOf(selectedItem)];
        // The page is switched before it is filled. A move from one item to another keeps the page
        // and only fills it anew.
        if (page != selectedModule) SwitchPage(page);
        selectedModule->UpdateData(selectedItem->Data());
    }

    void SwitchPage(const Ref<IHintModule>& page) {
        if (selectedModule) selectedModule->View()->Hide({});
        selectedModule = page;
        // Putting new connections in place of the old ones leaves just the page in view to be
        // heard. The old page's Hide is not awaited, so it goes while the new one comes.
        requests = {page->OnCheatRequested.Connect(this, &HintsUIView::RequestCheat),
                    page->OnRadarRequested.Connect(this, &HintsUIView::RequestRadar),
                    page->OnAdvancedRadarRequested.Connect(this, &HintsUIView::RequestAdvancedRadar)};
        page->View()->Show(CancellationToken{});
    }

    void FollowLink(const HintsUILoader::Lines& lines, const IAssetData& subject, std::string_view kind) {
        // Compares addresses, so the link must name the very asset that the line's entry holds. An
        // asset with no line is passed over.
        const auto found =
            std::ranges::find_if(lines, [&](const auto& line) { return &line->Data().Subject() == &subject; });
        if (found != lines.end()) Reveal(*found, kind);
    }

    /// The line's own tab is chosen as a press would, so that the line can choose the page.
    Task<> Reveal(Ref<ISelectableHintView> line, std::string_view kind) {
        // The line is taken by value because this coroutine can go on after its caller has
        // returned; kind is only a view, but of a string literal.
        const int tab = TabOf(line);
        // True when the other tab is in view. An item line has tab 1, so a value of 0 leads to a
        // press and a wait of 0.1 seconds, while a value of 1 goes straight to Select. The wait
        // gives the tab bar time to report, so that ListenToShownTab begins to hear this line.
        if (optionsWidget->GetInt() == (tab == kItemsTab ? kPuzlesTab : kItemsTab)) {
            optionsWidget->GetOption(tab)->InteractSelectOption();
            co_await WaitSeconds(kSettleSeconds, TimeBase::Wall);
        }
        Log().Info("Select {} {}", kind, line->Data().Subject().Name());
        line->Select();
        // Comes after Select, because SnapTo picks the list by the page that Select brings up.
        SnapTo(line);
    }

    void SnapTo(const Ref<ISelectableHintView>& line) {
        // Positions must be current before the scroll, as the list may only just have come into
        // view.
        GetWorld().Get<Ui>().RefreshLayout();
        const HintsLoaderData& list =
            selectedModule == modules[kItemsTab] ? hintsLoader->ItemsConfig() : hintsLoader->PuzlesConfig();
        UIExtensions::ScrollToCenter(*list.scroll, *line->ViewRect());
    }

    // A page reports this after one of its sections is unlocked, and the page in view belongs to
    // selectedItem.
    void OnPageChanged() { MarkIfCompleted(selectedItem); }

    void MarkIfCompleted(const Ref<ISelectableHintView>& line) const {
        if (mediator->SaveLoad()->IsCompleted(line)) line->SetCompleted();
    }

    // The name is a copy, since it is used after the wait for Hide, when the raiser's string may
    // be gone.
    Task<> RequestCheat(std::string elementName) {
        OnCloseHintsViewActionBegin.Raise();
        co_await Hide({});
        // Raised once the screen is hidden and before the pause is lifted.
        OnCheat.Raise(elementName);
        ContinueGame();
    }

    void RequestRadar(const std::string& elementName, bool enable) {
        // Stored in the settings because Fill reads the checkbox's state from there for the next
        // entry.
        settings->SetRadarEnable(enable);
        OnRadar.Raise(elementName, enable);
    }

    void RequestAdvancedRadar(const std::string& elementName, bool enable) {
        settings->SetAdvancedRadarEnable(enable);
        OnAdvancedRadar.Raise(elementName, enable);
    }

    void Close() {
        // Raised at the start of closing, so the wait in HintsService does not last through the
        // fade.
        OnCloseHintsViewActionBegin.Raise();
        Hide({});
        ContinueGame();
    }

    void ContinueGame() {
        // The same test as in Show, which pauses only while playing.
        if (settings->IsPlaying()) pauseController->UnpauseGame(true);
    }

    Ref<Button> closeButton;
    Ref<OptionSelectionWidget> optionsWidget;
    Ref<HintsUILoader> hintsLoader;
    Ref<IHintItemModule> itemModule;
    Ref<IHintPuzleModule> puzleModule;
    Ref<IHintsMediator> mediator;

    /// In the order of the tabs.
    std::vector<Ref<IHintModule>> modules;
    Ref<IHintModule> selectedModule;
    // Null before Init, and after it if no lines were built.
    Ref<ISelectableHintView> selectedItem;
    std::array<Connection, 3> requests;
};

class HintsService final : public Component, public IHintsService {
public:
    static void Describe(Schema<HintsService>& schema) { schema.Inject(&HintsService::canvasRoot); }

    Task<> OpenHintsView(CancellationToken token) override {
        const Ref<IHintsUIView> hintsView = canvasRoot->HintsView();
        const Promise<bool> closed;
        // Connected before Show is awaited, so that a close during the showing is not missed. The
        // handler holds a copy of the promise, and completing it ends the wait below.
        const Connection onClose =
            hintsView->OnCloseHintsViewActionBegin.Connect(this, [closed] { closed.Complete(true); });
        co_await hintsView->Show(token);
        co_await closed;
    }

private:
    Ref<ICanvasRoot> canvasRoot;
};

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
        // OnEnabled calls this too, which makes up for a run that started while the component was
        // not live.
        if (!IsLive()) return;
        Follow(hintItemActiveName, currentItem);
        Follow(hintPuzleActiveName, currentPuzle);
    }

    void Follow(const std::string& eventName, Ref<IAssetData>& current) {
        // Writes through the reference to currentItem or currentPuzle, then judges the icon by
        // both: with an item still on offer, a failed puzzle event leaves it lit.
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

    Ref<IAssetData> SelectedAsset() const { return currentPuzle ? currentPuzle : currentItem; }

    Task<> OnOpenHints() {
        if (!settings->IsPlaying() || !icon->IsSelfActive()) co_return;
        // Wall time, because showing the screen pauses the game.
        co_await WaitSeconds(kSettleSeconds, TimeBase::Wall);
        // SelectedAsset gives one asset, with the puzzle first if both are set, and its type
        // decides which list is searched.
        if (const auto item = SelectedAsset().As<IItemData>()) canvasRoot->HintsView()->SelectItem(item);
        if (const auto puzle = SelectedAsset().As<IPuzleData>()) canvasRoot->HintsView()->SelectPuzle(puzle);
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

void RegisterHintsScreen(TypeRegistry& types) { types.Add<HintsUIView, HintsService, UI_Notification_Hints>(); }

}  // namespace vorn
