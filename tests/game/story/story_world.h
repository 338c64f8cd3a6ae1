/*
 * Declares the world for story tests, in which the player and services are real and the screens
 * only record. StoryWorld owns the HUD and binds it in its constructor; the HUD in turn asks the
 * world for the few scene objects it must return. Tests act through the helpers, then read the
 * messages, the visible flags and the crosshair flag straight from the public fields.
 */
#pragma once

#include "engine/input/key.h"
#include "game/core/interfaces/canvas_root.h"
#include "game/interaction/interfaces/interactable.h"
#include "game/interaction/interfaces/named_events.h"
#include "game/player/input/interfaces/input_manager.h"
#include "game/player/interfaces/player.h"
#include "game/support/game_world.h"
#include "game/ui/interfaces/menus.h"

namespace vorn {

/// A window without fades that notes what it is asked to show.
class NotingView final : public ISubtitleMessageView, public ISceneTransitionView {
public:
    bool Visible() const override { return visible; }
    void SetHighLight(bool) override {}
    Task<> Show(CancellationToken) override { return SetVisible(true); }
    // The fade time is ignored: the view changes state within the call, so a test need not wait
    // for it.
    Task<> Show(float, CancellationToken) override { return SetVisible(true); }
    Task<> Show(Ref<IWindow>, CancellationToken) override { return SetVisible(true); }
    Task<> Hide(CancellationToken) override { return SetVisible(false); }
    Task<> Hide(float, CancellationToken) override { return SetVisible(false); }
    // The title and subtitle are dropped; they do not show up in `messages`.
    Task<> ShowTitle(std::string, std::string, CancellationToken) override { return SetVisible(true); }
    void SetMessage(const std::string& value) override { messages.push_back(value); }
    // A message without a time is recorded with duration 0.
    Task<> ShowMessage(std::string message, CancellationToken, Color) override { return Note(message, 0); }
    Task<> ShowMessage(std::string message, float time, CancellationToken, Color) override {
        return Note(message, time);
    }
    // The second number is dropped; only the first is kept as the duration.
    Task<> ShowMessage(std::string message, float time, float, CancellationToken, Color) override {
        return Note(message, time);
    }

    // Texts in the order they came, the newest last. Hiding does not remove them, so a test can
    // look back over a whole sequence.
    std::vector<std::string> messages;
    // Belongs to the newest message shown through ShowMessage; SetMessage alone leaves it as it
    // was.
    float duration = 0;

private:
    // The one place that changes `visible`, so show and hide events are raised on real changes
    // only.
    Task<> SetVisible(bool value);
    Task<> Note(const std::string& message, float time);

    bool visible = false;
};

/// A HUD that only takes notes.
class NotingHud : public ICanvasRoot {
public:
    Ref<IGameInputControllerManager> GameInputControllerManager() const override;
    Ref<IGameMessageView> GameMessageView() const override { return message; }
    Ref<ISubtitleMessageView> SubtitleMessageView() const override { return subtitle; }
    Ref<ISubtitleMessageView> SecondarySubtitleMessageView() const override { return secondarySubtitle; }
    Ref<IWindow> TouchScreenView() const override { return lookOverlay; }
    Ref<RectTransform> CenterPoint() const override;
    Ref<Image> HoldingInteractionImage() const override;
    Ref<Image> HudsImage() const override;
    Ref<vorn::Canvas> Canvas() const override;
    // Flips the flag alone. The crosshair object that CenterPoint returns stays as it is.
    void HideCenterPoint() override { crosshair = false; }
    void ShowCenterPoint() override { crosshair = true; }

    Ref<IGameNotificationView> GameNotificationView() const override { return nullptr; }
    Ref<IMultipleLinesGameMessageView> MultipleLinesMessageView() const override { return nullptr; }
    Ref<ICounterTextView> CounterTextView() const override { return nullptr; }
    Ref<IPauseUIView> PauseWebView() const override { return nullptr; }
    Ref<IHintsUIView> HintsView() const override { return nullptr; }
    Ref<IPopupUIView> PopupView() const override { return nullptr; }
    Ref<IGameOverUIView> GameOverView() const override { return nullptr; }
    Ref<ICompleteGameUIView> CompleteGameUIView() const override { return nullptr; }
    Ref<IRadarView> RadarView() const override { return nullptr; }

    // Mutable because the const getters above hand these views out for others to change.
    // `transition` needs no such thing, as it is bound directly.
    mutable NotingView message;
    mutable NotingView subtitle;
    mutable NotingView secondarySubtitle;
    mutable NotingView lookOverlay;
    NotingView transition;
    bool crosshair = true;
    // Set by StoryWorld's constructor; the getters that look up scene objects need it.
    TestWorld* world = nullptr;
};

/// The real player, controls and services on a floor, under a `NotingHud`.
class StoryWorld : public GameWorld {
public:
    explicit StoryWorld(const std::string& definitions = "", std::uint64_t seed = 1);

    /// Spawns the objects and lets them start.
    void Place(const std::string& objects);
    /// Spawns the player at the origin and gives him the controls.
    /// A day under way is ended first.
    void StartDay();
    // Holds the key for two frames and runs two more after the release, so the world moves on by
    // four.
    void Press(Key key);
    /// Clicks a button with the mouse.
    void Click(std::string_view element);
    /// Steps up to the object from its +Z side, aims at it and presses the key.
    void UseByHand(std::string_view object);
    // Calls the object directly, without the player's position, aim or key, and returns the
    // interaction's own answer. UseByHand goes the whole way through the input instead.
    bool Use(std::string_view object) { return Finish(On<IInteractable>(object).Interact({})); }

    IPlayer& Player() { return Resolve<IPlayer>(); }
    IGameInputControllerManager& Controls() { return Resolve<IGameInputControllerManager>(); }
    ICheckableEventsProvider& Events() { return Resolve<ICheckableEventsProvider>(); }
    bool IsActive(std::string_view object) { return Object(object).IsActive(); }

    NotingHud hud;

private:
    // Stays true from the first StartDay on, which makes each later call end the previous day.
    bool dayUnderWay = false;
};

}  // namespace vorn
