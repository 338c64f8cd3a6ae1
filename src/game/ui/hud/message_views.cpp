/*
 * Implements the HUD's text views: a single line with its subtitle variant, a titled block of
 * lines, a sliding notice, a counter and an item name. The timed ones set their text, show
 * themselves and then hide after a wait, and they differ in what a newer message does to that
 * wait. The single line keeps one running loop and resets its time, the block of lines cancels the
 * old wait and starts another, and the notice uses a flag to tell whether it was shown again while
 * sliding out. Cancellation tokens carry these decisions, so each wait must run under the token it
 * is given here.
 */
#include "game/ui/interfaces/message_views.h"

#include "engine/tween/tweens.h"
#include "engine/ui/ui.h"
#include "game/core/interfaces/run.h"
#include "game/core/interfaces/time_adapter.h"
#include "game/core/views/view.h"
#include "game/ui/screen_families.h"
#include "game/ui/ui_extensions.h"

namespace vorn {
namespace {

/// Shows one line for its fade-in and then for a span of real time. A new text replaces the old without a second fade.
class GameMessageView : public GameView, public virtual IGameMessageView {
public:
    static void Describe(Schema<GameMessageView>& schema) {
        schema.Base<View>()
            .Required("textMesh", &GameMessageView::textMesh)
            .Field("showTextTime", &GameMessageView::showTextTime)
            .Field("defaultColor", &GameMessageView::defaultColor)
            .Field("defaultMaxFontSize", &GameMessageView::defaultMaxFontSize)
            .Inject(&GameMessageView::gameRestarter);
    }

    void SetMessage(const std::string& value) override { textMesh->SetText(value); }

    Task<> ShowMessage(std::string message, CancellationToken token, Color color) override {
        return ShowMessage(std::move(message), showTextTime, token, color);
    }

    Task<> ShowMessage(std::string message, float duration, CancellationToken token, Color color) override {
        return ShowMessage(std::move(message), duration, defaultMaxFontSize, token, color);
    }

    Task<> ShowMessage(std::string message, float duration, float maxFontSize, CancellationToken token,
                       Color color) override {
        // Repeating the text that is already up changes nothing; in particular it does not prolong
        // the time left.
        if (showingMessage && textMesh->Text() == message) return {};
        textMesh->SetFontSize(maxFontSize);
        textMesh->SetText(message);
        // The all-zero colour is a marker for the view's own colour, so a caller cannot ask for
        // transparent black.
        textMesh->SetColor(color == kDefaultMessageColor ? defaultColor : color);
        // Written even while a message is up, since the running loop reads this field each frame.
        // With 0.4 seconds left, a new text with a duration of 2 stays for 2 seconds from now.
        showingTime = duration == 0 ? showTextTime : duration;
        // Only the first message starts a loop. A second loop would take its own steps from the
        // same `showingTime` and halve the time on screen.
        if (!showingMessage) RunMessage(currentRun.Restart(), token);
        return {};
    }

private:
    void OnInjected() override { gameRestarter->OnEndGame.Add(this, &GameMessageView::EndMessage); }

    /// Any hide ends the message's run as it begins, so that the next message starts a run of its own.
    void SetVisible(bool value) override {
        // The base goes first, then the run is closed. Clearing the flag here covers hides that
        // come from outside this class as well as the loop's own.
        View::SetVisible(value);
        if (value) return;
        showingMessage = false;
        currentRun.Cancel();
    }

    Task<> RunMessage(CancellationToken run, CancellationToken token) {
        // Set before the fade-in is awaited, so that a text arriving during the fade replaces this
        // one instead of starting another run.
        showingMessage = true;
        co_await Show(token);
        // Cancelling the caller's token takes the message down early. The check on `run` keeps a
        // late cancel from hiding a newer message, and the connection lasts only as long as this
        // coroutine.
        const Connection cutShort = token.OnCancel([this, run, token] {
            if (!run.IsCancelled()) Hide(token);
        });
        // The count begins after the fade-in, and the body comes before the test, so even a
        // negative time leaves the text up for one more frame.
        do {
            co_await NextFrame(run);
            // Unscaled steps keep the message on real time when the game's own time is slowed or
            // stopped.
            showingTime -= GetClock().Step(TimeBase::Unscaled);
        } while (showingTime > 0);
        Hide(token);
    }

    void EndMessage() {
        // Without a message there is nothing to end, so an idle view is left alone.
        if (showingMessage) Hide({});
    }

    Ref<Label> textMesh;
    float showTextTime = 1;
    Color defaultColor;
    float defaultMaxFontSize = 24;
    Ref<IGameRestarter> gameRestarter;
    bool showingMessage = false;
    float showingTime = 0;
    CancellationSource currentRun;
};

// Adds no behaviour, only a type of its own by which subtitles can be referred to. Virtual
// inheritance of `IGameMessageView` lets the overrides of `GameMessageView` serve the subtitle
// interface too.
class SubtitleMessageView final : public GameMessageView, public ISubtitleMessageView {};

// A title over several lines, with one wait at a time: each message goes through `Replace`, which
// ends the wait of the one before.
class MultipleLinesGameMessageView final : public GameView, public IMultipleLinesGameMessageView {
public:
    static void Describe(Schema<MultipleLinesGameMessageView>& schema) {
        schema.Base<View>()
            .Required("textMeshes", &MultipleLinesGameMessageView::textMeshes)
            .Required("textTitle", &MultipleLinesGameMessageView::textTitle)
            .Field("showTextTime", &MultipleLinesGameMessageView::showTextTime)
            .Inject(&MultipleLinesGameMessageView::timeAdapter, &MultipleLinesGameMessageView::gameRestarter);
    }

    void SetTitle(const std::string& value) override {
        // An empty title switches its whole object off rather than leaving a blank label active.
        textTitle->GetObject().SetActive(!value.empty());
        textTitle->SetText(value);
    }

    void SetMessages(const std::vector<std::string>& value) override {
        UIExtensions::FillLines(textMeshes, value, UIExtensions::LineObject::Label, Log());
    }

    Task<> ShowMessage(std::string title, std::vector<std::string> messages, float duration,
                       CancellationToken token) override {
        const CancellationToken message = Replace(title, messages, token);
        co_await Show(token);
        // Not awaited, so the caller's task ends once the text is up while the wait and the hide
        // go on by themselves.
        HideInTime(duration, message, token);
    }

    Task<> ShowMessageWaiting(std::string title, std::vector<std::string> messages, float duration,
                              CancellationToken token) override {
        const CancellationToken message = Replace(title, messages, token);
        co_await Show(token);
        // Awaited, so the task lasts until the hide is done. With `kUntilHidden` there is no wait,
        // and it ends once the text is up.
        co_await HideInTime(duration, message, token);
    }

private:
    /// A message without a time limit would otherwise stand in the menu.
    void OnInjected() override {
        // Kept for good rather than bound to one message, since a run may end at any time.
        gameRestarter->OnEndGame.Connect(this, [this] { Hide({}); }).Keep();
    }

    /// Answers the new message's token. It governs only the wait, so that a successor never freezes a fade.
    CancellationToken Replace(const std::string& title, const std::vector<std::string>& messages,
                              const CancellationToken& token) {
        SetMessages(messages);
        SetTitle(title);
        // Restarting cancels the token of the message before, so its pending wait cannot hide this
        // one.
        return myToken.Restart(token);
    }

    Task<> HideInTime(float duration, CancellationToken message, CancellationToken token) {
        // An exact comparison works because callers pass the constant itself, with no arithmetic
        // on it.
        if (duration == kUntilHidden) co_return;
        // The duration only decides whether to hide at all; the length comes from the view. A
        // duration of 5 with `showTextTime` at 1 gives one second.
        co_await timeAdapter->Delay(Seconds{showTextTime}, message);
        // Uses the caller's token, not the message's: once the hide has begun, a newer message
        // does not cancel it through `Replace`.
        co_await Hide(token);
    }

    std::vector<Ref<Label>> textMeshes;
    Ref<Label> textTitle;
    float showTextTime = 1;
    Ref<ITimeAdapter> timeAdapter;
    Ref<IGameRestarter> gameRestarter;
    CancellationSource myToken;
};

/// A panel that slides in from one marker to another, and out again.
class GameNotificationView final : public GameView, public IGameNotificationView {
public:
    static void Describe(Schema<GameNotificationView>& schema) {
        schema.Base<View>()
            .Required("textMesh", &GameNotificationView::textMesh)
            .Required("notification", &GameNotificationView::notification)
            .Required("showPosition", &GameNotificationView::showPosition)
            .Required("hidePosition", &GameNotificationView::hidePosition)
            .Field("showDuration", &GameNotificationView::showDuration)
            .Field("hideDuration", &GameNotificationView::hideDuration)
            .Inject(&GameNotificationView::timeAdapter, &GameNotificationView::tweens, &GameNotificationView::ui);
    }

    void SetNotificationMessage(const std::string& value) override { textMesh->SetText(value); }

    Task<> ShowNotification(std::string message, float lifeTime, CancellationToken token) override {
        // Raised before anything is awaited, so a slide-out still under way finds it set and
        // leaves the panel visible.
        showing = true;
        // Not awaited, so the panel becomes visible while it slides in rather than before.
        Show(token);
        SetNotificationMessage(message);
        co_await SlideTo(*showPosition, showDuration, token);
        co_await timeAdapter->Delay(Seconds{lifeTime}, token);
        co_await HideNotification(hideDuration, token);
    }

    Task<> HideNotification(float hideTime, CancellationToken token) override {
        // Takes the flag down and tests it in one step: of two hides, such as an outside call and
        // the one at the end of `lifeTime`, only the first slides the panel.
        if (!std::exchange(showing, false)) co_return;
        co_await SlideTo(*hidePosition, hideTime, token);
        // A notification shown during the slide-out has set the flag again, and hiding now would
        // take that new one away.
        if (!showing) co_await Hide(token);
    }

private:
    Task<> SlideTo(const Transform& marker, float seconds, const CancellationToken& token) {
        // The marker's position is read on the next line, so the layout is brought up to date
        // first.
        ui->RefreshLayout();
        return DOAsync(tweens->MoveTo(*notification, marker.Position(), seconds), token);
    }

    Ref<Label> textMesh;
    Ref<Transform> notification;
    Ref<Transform> showPosition;
    Ref<Transform> hidePosition;
    float showDuration = 0.5f;
    float hideDuration = 0.5f;
    Ref<ITimeAdapter> timeAdapter;
    Ref<Tweens> tweens;
    Ref<Ui> ui;
    // True from the start of a showing until a hide is asked for, not until the panel is gone.
    bool showing = false;
};

class CounterTextView final : public GameView, public ICounterTextView {
public:
    static void Describe(Schema<CounterTextView>& schema) {
        schema.Base<View>().Required("textMesh", &CounterTextView::textMesh);
    }

    void SetText(const std::string& value) override { textMesh->SetText(value); }
    void UpdateText(const std::string& text) override { SetText(text); }

private:
    Ref<Label> textMesh;
};

class ItemInfoView final : public GameView, public IItemInfoView {
public:
    static void Describe(Schema<ItemInfoView>& schema) {
        schema.Base<View>().Required("itemName", &ItemInfoView::itemName);
    }

    // The label is the only store of the name, so this reads back what was last set on it.
    const std::string& ItemName() const override { return itemName->Text(); }
    void SetItemName(const std::string& value) override { itemName->SetText(value); }

private:
    Ref<Label> itemName;
};

}  // namespace

void RegisterMessageViews(TypeRegistry& types) {
    types.Add<GameMessageView, SubtitleMessageView, MultipleLinesGameMessageView, GameNotificationView, CounterTextView,
              ItemInfoView>();
}

}  // namespace vorn
