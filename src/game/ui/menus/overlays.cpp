/*
 * Holds the two screens that lie over the others: a question with one or two buttons, and the
 * cover for transitions with its two titles. The popup turns a click into the result of a task and
 * then hides itself. The transition screen passes its texts to two nested message views and has to
 * hide those along with itself.
 */
#include <fmt/format.h>

#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "game/core/views/view.h"
#include "game/services/interfaces/localization.h"
#include "game/ui/interfaces/game_screens.h"
#include "game/ui/interfaces/menus.h"
#include "game/ui/interfaces/message_views.h"
#include "game/ui/screen_families.h"

namespace vorn {
namespace {

// Used when the screen is asked to hide; once it is hidden the titles are cleared with no fade at
// all.
constexpr float kTitleHideSeconds = 0.1f;

// Both kinds of question share the buttons and labels, so each entry point sets the cancel
// button's state before `Ask` does the rest.
class PopupUIView final : public View, public IPopupUIView {
public:
    static void Describe(Schema<PopupUIView>& schema) {
        schema.Base<View>()
            .Required("acceptButton", &PopupUIView::acceptButton)
            .Required("cancelButton", &PopupUIView::cancelButton)
            .Required("messageText", &PopupUIView::messageText)
            .Required("acceptText", &PopupUIView::acceptText)
            .Required("cancelText", &PopupUIView::cancelText)
            .Inject(&PopupUIView::localizationService);
    }

    Task<bool> ShowAcceptPopUp(std::vector<std::string> messages, std::string acceptKey,
                               CancellationToken token) override {
        // An earlier question with two choices may have left the button active.
        cancelButton->GetObject().SetActive(false);
        return Ask(std::move(messages), std::move(acceptKey), token);
    }

    Task<bool> ShowAcceptCancelPopUp(std::vector<std::string> messages, std::string acceptKey, std::string cancelKey,
                                     CancellationToken token) override {
        cancelButton->GetObject().SetActive(true);
        cancelText->SetText(localizationService->GetLocalizedText(cancelKey));
        return Ask(std::move(messages), std::move(acceptKey), token);
    }

    void SetMessageText(const std::string& value) const { messageText->SetText(value); }

private:
    // Shows the question, waits for one of the two buttons and answers true for accept and false
    // for cancel. The parameters are taken by value because the coroutine outlives the call.
    Task<bool> Ask(std::vector<std::string> messages, std::string acceptKey, CancellationToken token) {
        // Not awaited, so the texts below are filled in without waiting for the screen to finish
        // appearing.
        Show(token);
        for (std::string& message : messages) message = localizationService->GetLocalizedText(message);
        // Each message takes its own line: "A" and "B" become "A\nB", and an empty list gives an
        // empty text.
        SetMessageText(fmt::format("{}", fmt::join(messages, "\n")));
        acceptText->SetText(localizationService->GetLocalizedText(acceptKey));

        // Only these two go with the answer: the buttons' own click sounds listen to the same clicks.
        const Promise<bool> choice;
        // The lambdas copy the promise handle and complete the same choice. The connections are
        // locals, so they end with this question and an old one cannot answer the next.
        const Connection onAccept = acceptButton->OnClick.Connect(this, [choice] { choice.Complete(true); });
        const Connection onCancel = cancelButton->OnClick.Connect(this, [choice] { choice.Complete(false); });
        const bool accepted = co_await choice;
        // Not awaited, so the caller gets the answer at once while the popup is still going.
        Hide(token);
        co_return accepted;
    }

    Ref<Button> acceptButton;
    Ref<Button> cancelButton;
    Ref<Label> messageText;
    Ref<Label> acceptText;
    Ref<Label> cancelText;
    Ref<ILocalizationService> localizationService;
};

// The titles are message views with a showing time of their own, so they may leave before the
// screen does.
class SceneTransitionView final : public View, public ISceneTransitionView {
public:
    using View::Hide;

    static void Describe(Schema<SceneTransitionView>& schema) {
        schema.Base<View>()
            .Required("titleMessage", &SceneTransitionView::titleMessage)
            .Required("subtitleMessage", &SceneTransitionView::subtitleMessage);
    }

    Task<> ShowTitle(std::string title, std::string subtitle, CancellationToken token) override {
        // Neither message is awaited, so both titles appear together and the returned task is
        // already done.
        if (!title.empty()) titleMessage->ShowMessage(std::move(title), token);
        if (!subtitle.empty()) subtitleMessage->ShowMessage(std::move(subtitle), token);
        return {};
    }

    Task<> Hide(CancellationToken token) override {
        // Started before the screen's own hide and not awaited, so that both fade at the same
        // time.
        HideTitles(kTitleHideSeconds, token);
        return View::Hide(token);
    }

private:
    /// A timed hide lets the titles fade with the screen, but the next transition must not find them.
    void OnCreated() override {
        View::OnCreated();
        // Runs on the hide signal, so it also covers hides that do not come through the override
        // above. Zero seconds cuts short a title that is still fading.
        OnHide.Connect(this, [this] { HideTitles(0, {}); }).Keep();
    }

    // Hides both views even if only one had a text. Neither hide is awaited.
    void HideTitles(float seconds, const CancellationToken& token) const {
        titleMessage->Hide(seconds, token);
        subtitleMessage->Hide(seconds, token);
    }

    Ref<IGameMessageView> titleMessage;
    Ref<IGameMessageView> subtitleMessage;
};

}  // namespace

void RegisterOverlays(TypeRegistry& types) { types.Add<PopupUIView, SceneTransitionView>(); }

}  // namespace vorn
