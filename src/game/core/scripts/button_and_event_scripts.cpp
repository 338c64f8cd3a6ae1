/*
 * Scripts that tie buttons, web pages and named events together. One group reacts to a click on
 * the button beside it, through a base that does the subscribing. Another achieves a named event
 * when its condition is met, through a base that decides whether the event may be achieved again.
 * The remaining script goes the other way and opens up a button once an event is achieved. The
 * events provider is the shared state: what one script achieves there, another can wait for by the
 * same name.
 */
#include "engine/platform/web.h"
#include "engine/ui/controls.h"
#include "game/core/interfaces/canvas_root.h"
#include "game/core/interfaces/run.h"
#include "game/core/scripts/scene_scripts.h"
#include "game/interaction/interfaces/named_events.h"

namespace vorn {
namespace {

class LockButtonUntilCheckableEvent final : public Component {
public:
    static void Describe(Schema<LockButtonUntilCheckableEvent>& schema) {
        schema.Required("button", &LockButtonUntilCheckableEvent::button)
            .Required("eventName", &LockButtonUntilCheckableEvent::eventName)
            .Inject(&LockButtonUntilCheckableEvent::checkableEventsProvider);
    }

private:
    void OnStart() override {
        // Locked before subscribing: in the other order, an unlock that came from inside `Add`
        // would be undone here.
        button->SetInteractable(false);
        checkableEventsProvider->OnAchieve(eventName).Add(this, &LockButtonUntilCheckableEvent::Unlock);
    }

    void Unlock() { button->SetInteractable(true); }

    Ref<Button> button;
    std::string eventName;
    Ref<ICheckableEventsProvider> checkableEventsProvider;
};

/// Acts when the button beside it is clicked.
class ClickScript : public Component {
    // The handler is virtual, so the click reaches the subclass. A subclass must not override
    // `OnCreated`: that would replace this subscription, and since it is private here, the
    // subclass could not call it.
    void OnCreated() override { GetObject().Require<Button>().OnClick.Add(this, &ClickScript::OnClick); }
    virtual void OnClick() = 0;
};

class DisableObjectOnClick final : public ClickScript {
public:
    static void Describe(Schema<DisableObjectOnClick>& schema) {
        schema.Required("objectToDisable", &DisableObjectOnClick::objectToDisable);
    }

private:
    void OnClick() override { objectToDisable->SetActive(false); }

    Ref<SceneObject> objectToDisable;
};

class EnterURLOnClick : public ClickScript {
public:
    static void Describe(Schema<EnterURLOnClick>& schema) { schema.Required("url", &EnterURLOnClick::url); }

private:
    void OnClick() override { GetWorld().Get<Web>().OpenUrl(url); }

    std::string url;
};

/// Also holds the address for a platform that this build does not run on.
class EnterURLByPlatformOnClick final : public EnterURLOnClick {
public:
    static void Describe(Schema<EnterURLByPlatformOnClick>& schema) {
        schema.Base<EnterURLOnClick>().Field("appleURL", &EnterURLByPlatformOnClick::appleURL);
    }

private:
    std::string appleURL;
};

/// Achieves a named event when its subclass says so.
class AchievingScript : public Component {
public:
    static void Describe(Schema<AchievingScript>& schema) {
        schema.Required("eventToAchieveName", &AchievingScript::eventToAchieveName)
            .Field("achieveEventJustOnce", &AchievingScript::achieveEventJustOnce)
            .Inject(&AchievingScript::checkableEventsProvider);
    }

protected:
    /// False when the event is to be achieved just once, and has been.
    bool TryAchieve() {
        // Asks the provider rather than a flag of its own, so an achievement made by another
        // script under the same name counts too.
        if (achieveEventJustOnce && checkableEventsProvider->IsAchieved(eventToAchieveName)) return false;
        checkableEventsProvider->Achieve(eventToAchieveName);
        return true;
    }

private:
    std::string eventToAchieveName;
    // When false, each call achieves the event again and returns true.
    bool achieveEventJustOnce = true;
    Ref<ICheckableEventsProvider> checkableEventsProvider;
};

class AchieveCheckableEventOnShowCreditsView final : public AchievingScript {
public:
    static void Describe(Schema<AchieveCheckableEventOnShowCreditsView>& schema) {
        schema.Base<AchievingScript>().Inject(&AchieveCheckableEventOnShowCreditsView::canvasRoot);
    }

private:
    void OnStart() override {
        // The answer of `TryAchieve` is not needed here: if the view is shown again, the method
        // itself turns down an event that is to be achieved just once.
        canvasRoot->CompleteGameUIView()->OnShow.Add(this, &AchieveCheckableEventOnShowCreditsView::TryAchieve);
    }

    Ref<ICanvasRoot> canvasRoot;
};

// Achieves its event after a stretch of play. The count runs down frame by frame, stops when the
// game ends, and can be resumed by the method name given in the schema.
class AchieveCheckableEventOnTimePlaying final : public AchievingScript {
public:
    static void Describe(Schema<AchieveCheckableEventOnTimePlaying>& schema) {
        schema.Base<AchievingScript>()
            .Required("secondsToWait", &AchieveCheckableEventOnTimePlaying::secondsToWait)
            .Field("countDown", &AchieveCheckableEventOnTimePlaying::countDown)
            .Field("secondsWaiting", &AchieveCheckableEventOnTimePlaying::secondsWaiting)
            .Inject(&AchieveCheckableEventOnTimePlaying::gameRestarter)
            .Method("BeginCountTime", &AchieveCheckableEventOnTimePlaying::BeginCountTime);
    }

private:
    void OnStart() override {
        // The count starts from the full wait, whatever the field held before.
        secondsWaiting = static_cast<float>(secondsToWait);
        gameRestarter->OnEndGame.Add(this, &AchieveCheckableEventOnTimePlaying::StopCountTime);
        BeginCountTime();
    }

    void OnFrame() override {
        if (!countDown) return;
        secondsWaiting -= GetClock().Step();
        // The order matters: `TryAchieve` is called only once the time is up, and the count stops
        // only if it did achieve the event.
        if (secondsWaiting <= 0 && TryAchieve()) StopCountTime();
    }

    /// Goes on from the time that was left.
    void BeginCountTime() { countDown = true; }
    // Keeps the time that is left. With a wait of 600 seconds, a game that ends after 200 leaves
    // 400, and `BeginCountTime` goes on from there.
    void StopCountTime() { countDown = false; }

    int secondsToWait = 0;
    Ref<IGameRestarter> gameRestarter;
    bool countDown = true;
    float secondsWaiting = 0;
};

}  // namespace

// The two base classes are left out, since neither does anything without a subclass.
void RegisterButtonAndEventScripts(TypeRegistry& types) {
    types.Add<LockButtonUntilCheckableEvent, DisableObjectOnClick, EnterURLOnClick, EnterURLByPlatformOnClick,
              AchieveCheckableEventOnShowCreditsView, AchieveCheckableEventOnTimePlaying>();
}

}  // namespace vorn
