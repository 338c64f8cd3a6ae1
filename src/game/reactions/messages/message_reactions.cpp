/*
 * Puts texts on the HUD in answer to interaction or selection. `Messenger` adds the HUD and the
 * localization service to whichever reaction base it is given, and each class then picks a key, a
 * code or a filled-in template and hands it to a message view. Reactions built on `OnInteract`
 * return the view's task, so they last as long as that task does. The hint reaction is built on
 * the instant base and does not wait for its message. Some conditions end a reaction without
 * showing a text, and they return an empty task.
 */
#include <algorithm>

#include "game/core/interfaces/canvas_root.h"
#include "game/core/items/item_data_asset.h"
#include "game/core/utilities.h"
#include "game/hints/interfaces/hint_save.h"
#include "game/interaction/interfaces/named_events.h"
#include "game/player/interfaces/hands.h"
#include "game/player/interfaces/player.h"
#include "game/reactions/codes/run_code.h"
#include "game/reactions/reaction_bases.h"
#include "game/reactions/reaction_families.h"
#include "game/services/interfaces/localization.h"
#include "game/ui/interfaces/message_views.h"

namespace vorn {

namespace {

/// A reaction that puts a text on the HUD.
template <class Reaction>
class Messenger : public Reaction {
public:
    // Derived classes must name this base in their own schema, since the two services used by the
    // helpers below are injected here.
    static void Describe(Schema<Messenger>& schema) {
        schema.Inject(&Messenger::canvasRoot, &Messenger::localizationService);
    }

protected:
    // The view is fetched from the canvas root at each call and not kept, so there must be one
    // whenever a reaction runs.
    IGameMessageView& MessageLine() const { return *canvasRoot->GameMessageView(); }
    std::string Localized(const std::string& key) const { return localizationService->GetLocalizedText(key); }

    Ref<ICanvasRoot> canvasRoot;

private:
    Ref<ILocalizationService> localizationService;
};

using MessageOnInteract = Messenger<OnInteract>;

class ShowTextOnInteract : public MessageOnInteract {
public:
    static void Describe(Schema<ShowTextOnInteract>& schema) {
        schema.Base<MessageOnInteract>()
            .Required("text", &ShowTextOnInteract::text)
            .Field("duration", &ShowTextOnInteract::duration);
    }

    Task<> DoOnInteract(CancellationToken token) override {
        // Handing back the view's own task keeps the reaction running until the message ends, and
        // the caller's token reaches the view.
        return MessageLine().ShowMessage(Localized(text), duration, token);
    }

protected:
    std::string text;
    /// 0 stands for the view's own.
    float duration = 0;
};

class ShowTextOnInteractWithFontSize final : public ShowTextOnInteract {
public:
    static void Describe(Schema<ShowTextOnInteractWithFontSize>& schema) {
        schema.Base<ShowTextOnInteract>().Required("maxFontSize", &ShowTextOnInteractWithFontSize::maxFontSize);
    }

    Task<> DoOnInteract(CancellationToken token) override {
        // Replaces the base's display and does not call it, so only one message is shown, with the
        // base's text and duration plus the size.
        return MessageLine().ShowMessage(Localized(text), duration, static_cast<float>(maxFontSize), token);
    }

private:
    int maxFontSize = 0;
};

/// Any held item counts as the wrong one.
class ShowTextOnInteractByItemCondition final : public MessageOnInteract {
public:
    static void Describe(Schema<ShowTextOnInteractByItemCondition>& schema) {
        schema.Base<MessageOnInteract>()
            .Required("responseTextWithoutItem", &ShowTextOnInteractByItemCondition::responseTextWithoutItem)
            .Required("responseTextWithWrongItem", &ShowTextOnInteractByItemCondition::responseTextWithWrongItem)
            .Inject(&ShowTextOnInteractByItemCondition::player);
    }

    Task<> DoOnInteract(CancellationToken token) override {
        // Only the presence of an item is tested, never which one it is. Empty hands give
        // `responseTextWithoutItem`, and a held item gives the other key.
        const auto& key = player->ItemsGrabber()->CurrentItem() ? responseTextWithWrongItem : responseTextWithoutItem;
        return MessageLine().ShowMessage(Localized(key), token);
    }

private:
    std::string responseTextWithoutItem;
    std::string responseTextWithWrongItem;
    Ref<IPlayer> player;
};

/// Shows one text inside another, until an event is achieved.
class ShowTextModifiableOnInteract final : public MessageOnInteract {
public:
    static void Describe(Schema<ShowTextModifiableOnInteract>& schema) {
        schema.Base<MessageOnInteract>()
            .Required("text", &ShowTextModifiableOnInteract::text)
            .Field("replaceText", &ShowTextModifiableOnInteract::replaceText)
            .Field("checkEventToShowOrNot", &ShowTextModifiableOnInteract::checkEventToShowOrNot)
            .Inject(&ShowTextModifiableOnInteract::checkableEventsProvider);
    }

    Task<> DoOnInteract(CancellationToken token) override {
        // The event is checked at each interaction, so the text stops appearing from the first use
        // after the event is achieved.
        if (checkableEventsProvider->IsAchieved(checkEventToShowOrNot)) return {};
        // `replaceText` is a localization key like `text`, not literal words. Both are translated
        // before one is put into the other, so each language can place the inserted part where its
        // grammar wants it.
        return MessageLine().ShowMessage(FillPlaceholder(Localized(text), Localized(replaceText)), token);
    }

private:
    std::string text;
    std::string replaceText;
    std::string checkEventToShowOrNot;
    Ref<ICheckableEventsProvider> checkableEventsProvider;
};

/// Tells how many of some events are achieved.
class ShowModifiableTextByCheckableEventCountOnInteract final : public MessageOnInteract {
public:
    static void Describe(Schema<ShowModifiableTextByCheckableEventCountOnInteract>& schema) {
        schema.Base<MessageOnInteract>()
            .Field("notCompletedCountText", &ShowModifiableTextByCheckableEventCountOnInteract::notCompletedCountText)
            .Field("completedCountText", &ShowModifiableTextByCheckableEventCountOnInteract::completedCountText)
            .Field("checkableEventsToCount", &ShowModifiableTextByCheckableEventCountOnInteract::checkableEventsToCount)
            .Inject(&ShowModifiableTextByCheckableEventCountOnInteract::checkableEventsProvider);
    }

    Task<> DoOnInteract(CancellationToken token) override {
        // Counts list entries, not distinct events: a name listed twice adds two once it is
        // achieved, and the list's size grows by the same two.
        const auto count = std::ranges::count_if(checkableEventsToCount, [this](const std::string& name) {
            return checkableEventsProvider->IsAchieved(name);
        });
        // With three events, two achieved give 2 < 3 and the unfinished text with "2", while three
        // give the completed text with "3". An empty list compares 0 < 0 and so counts as
        // completed. `std::ssize` is signed, as is the count, which keeps the comparison free of
        // mixed signs.
        const auto& key = count < std::ssize(checkableEventsToCount) ? notCompletedCountText : completedCountText;
        // Both texts are optional in the schema, and a state whose text was left out stays silent.
        if (key.empty()) return {};
        return MessageLine().ShowMessage(FillPlaceholder(Localized(key), std::to_string(count)), token);
    }

private:
    std::string notCompletedCountText;
    std::string completedCountText;
    std::vector<std::string> checkableEventsToCount;
    Ref<ICheckableEventsProvider> checkableEventsProvider;
};

class ShowPasswordOnInteract final : public MessageOnInteract, public RunCode {
public:
    static void Describe(Schema<ShowPasswordOnInteract>& schema) { schema.Base<MessageOnInteract>().Base<RunCode>(); }

    // The code goes to the view as it is, without passing through localization.
    Task<> DoOnInteract(CancellationToken token) override { return MessageLine().ShowMessage(Code(), token); }
};

/// Spreads a code over several lines, one character in each.
class ShowTextPasswordOnInteract final : public MessageOnInteract, public RunCode {
public:
    static void Describe(Schema<ShowTextPasswordOnInteract>& schema) {
        schema.Base<MessageOnInteract>().Base<RunCode>().Required("texts", &ShowTextPasswordOnInteract::texts);
    }

    Task<> DoOnInteract(CancellationToken token) override {
        const std::string code = Code();
        // Each line takes one character, so the code must have at least as many as there are
        // texts. Surplus characters are ignored: five characters over three texts show the first
        // three.
        if (code.size() < texts.size()) {
            Log().Warning("{}: the code {} is too short for {} lines", DebugName(), passwordID, texts.size());
            return {};
        }
        return canvasRoot->MultipleLinesMessageView()->ShowMessage("", GetFinalTexts(code), kSeconds, token);
    }

private:
    static constexpr float kSeconds = 10;

    std::vector<std::string> GetFinalTexts(std::string_view code) const {
        std::vector<std::string> lines;
        // `lines.size()` is the index of the current text, because a line is appended only after
        // its arguments are worked out. For the code "4821" the first text gets "4" and the second
        // "8". The length check in `DoOnInteract` keeps the index inside the code; `substr` throws
        // when it starts past the end.
        for (const std::string& text : texts)
            lines.push_back(FillPlaceholder(Localized(text), code.substr(lines.size(), 1)));
        return lines;
    }

    std::vector<std::string> texts;
};

/// Unlocks an item's description for good, and shows it that one time.
class ShowDescriptionHintOnInteract final : public Messenger<InstantOnInteract> {
public:
    static void Describe(Schema<ShowDescriptionHintOnInteract>& schema) {
        schema.Base<Messenger>()
            .Required("itemAsset", &ShowDescriptionHintOnInteract::itemAsset)
            .Field("duration", &ShowDescriptionHintOnInteract::duration)
            .Field("hintTextColor", &ShowDescriptionHintOnInteract::hintTextColor)
            .Inject(&ShowDescriptionHintOnInteract::hintsMediator);
    }

private:
    void React() override {
        const Ref<IHintDataSaveLoad> unlocks = hintsMediator->SaveLoad();
        // A description that is already unlocked ends the reaction here, so later uses show
        // nothing.
        if (unlocks->GetItem(itemAsset.Get()).info.dscUnlocked) return;
        // The unlock is recorded before the message starts and does not depend on how the message
        // ends.
        unlocks->UnlockItemDescription(itemAsset.Get());
        // The view's task is not awaited, since `React` cannot wait and the interaction must be
        // over at once. `InstantOnInteract` passes no token on either, so a default one goes in.
        MessageLine().ShowMessage(Localized(itemAsset->Description()), duration, CancellationToken{}, hintTextColor);
    }

    AssetRef<ItemDataAsset> itemAsset;
    float duration = 0;
    Color hintTextColor = kDefaultMessageColor;
    Ref<IHintsMediator> hintsMediator;
};

class ShowTextOnSelect final : public Messenger<OnSelect> {
public:
    static void Describe(Schema<ShowTextOnSelect>& schema) {
        schema.Base<Messenger>()
            .Required("message", &ShowTextOnSelect::message)
            .Field("hideOnUnselect", &ShowTextOnSelect::hideOnUnselect);
    }

    Task<> DoOnSelect(CancellationToken token) override { return MessageLine().ShowMessage(Localized(message), token); }

    /// Hides whatever the line shows by now, another's text too.
    Task<> DoOnUnselect(CancellationToken token) override {
        // When hiding is switched off, an empty task is returned and the message line is not
        // touched.
        return hideOnUnselect ? MessageLine().Hide(0, token) : Task<>{};
    }

private:
    std::string message;
    // On unless content says otherwise, so content that wants the text to outlast the selection
    // has to switch it off.
    bool hideOnUnselect = true;
};

}  // namespace

// `Messenger` itself is left out, as it is only a base. `ShowTextOnInteract` is both a base and a
// type of its own, so it is listed beside the class derived from it.
void RegisterMessageReactions(TypeRegistry& types) {
    types.Add<ShowTextOnInteract, ShowTextOnInteractWithFontSize, ShowTextOnInteractByItemCondition,
              ShowTextModifiableOnInteract, ShowModifiableTextByCheckableEventCountOnInteract, ShowPasswordOnInteract,
              ShowTextPasswordOnInteract, ShowDescriptionHintOnInteract, ShowTextOnSelect>();
}

}  // namespace vorn
