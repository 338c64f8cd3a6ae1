/*
 * Gives the rest of the game one place to reach the HUD's views, and lets canvas groups follow the
 * transparency setting. `CanvasRoot` holds references filled from scene data and injection, and
 * hands them out through getters without creating or showing the views.
 * `CanvasGroupTransparentable` applies the setting itself, on being enabled and on the settings'
 * update event. `CanvasGroupRecordTransparentable` does nothing itself and is there to be found by
 * the `View` on the same object.
 */
#include "game/core/views/canvas_root.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/core/interfaces/canvas_root.h"
#include "game/core/interfaces/settings.h"
#include "game/hints/interfaces/hints_screen.h"
#include "game/player/input/interfaces/input_manager.h"

namespace vorn {
namespace {

// A lookup point for the parts of the HUD. Callers get the views as interfaces, so a view's class
// can change without touching them. The only state it changes is whether the centre point is
// drawn.
class CanvasRoot final : public Component, public ICanvasRoot {
public:
    // The names are the keys of the scene data, so renaming one means changing the data too.
    // `hintsUIView` alone is registered with `Field` and not `Required`, so a user of `HintsView`
    // should be ready for an empty reference. The input manager comes by injection.
    static void Describe(Schema<CanvasRoot>& schema) {
        schema.Required("canvas", &CanvasRoot::canvas)
            .Required("centerPoint", &CanvasRoot::centerPoint)
            .Required("gameMessageView", &CanvasRoot::gameMessageView)
            .Required("gameNotificationView", &CanvasRoot::gameNotificationView)
            .Required("multipleLinesGameMessageView", &CanvasRoot::multipleLinesGameMessageView)
            .Required("counterTextView", &CanvasRoot::counterTextView)
            .Required("subtitleMessageView", &CanvasRoot::subtitleMessageView)
            .Required("secondarySubtitleMessageView", &CanvasRoot::secondarySubtitleMessageView)
            .Required("pauseView", &CanvasRoot::pauseView)
            .Field("hintsUIView", &CanvasRoot::hintsUIView)
            .Required("popupView", &CanvasRoot::popupView)
            .Required("gameOverView", &CanvasRoot::gameOverView)
            .Required("completeGameUIView", &CanvasRoot::completeGameUIView)
            .Required("holdingInteractionImage", &CanvasRoot::holdingInteractionImage)
            .Required("hudsImage", &CanvasRoot::hudsImage)
            .Required("touchScreenView", &CanvasRoot::touchScreenView)
            .Required("radarView", &CanvasRoot::radarView)
            .Inject(&CanvasRoot::gameInputControllerManager);
    }

    Ref<IGameInputControllerManager> GameInputControllerManager() const override { return gameInputControllerManager; }
    Ref<IGameMessageView> GameMessageView() const override { return gameMessageView; }
    Ref<IGameNotificationView> GameNotificationView() const override { return gameNotificationView; }
    Ref<IMultipleLinesGameMessageView> MultipleLinesMessageView() const override {
        return multipleLinesGameMessageView;
    }
    Ref<ICounterTextView> CounterTextView() const override { return counterTextView; }
    Ref<ISubtitleMessageView> SubtitleMessageView() const override { return subtitleMessageView; }
    Ref<ISubtitleMessageView> SecondarySubtitleMessageView() const override { return secondarySubtitleMessageView; }
    // The name differs, but this is the same `pauseView` that the schema requires.
    Ref<IPauseUIView> PauseWebView() const override { return pauseView; }
    Ref<IWindow> TouchScreenView() const override { return touchScreenView; }
    Ref<IHintsUIView> HintsView() const override { return hintsUIView; }
    Ref<IPopupUIView> PopupView() const override { return popupView; }
    Ref<IGameOverUIView> GameOverView() const override { return gameOverView; }
    Ref<ICompleteGameUIView> CompleteGameUIView() const override { return completeGameUIView; }
    Ref<IRadarView> RadarView() const override { return radarView; }
    // The rectangle can be asked for while the point is hidden, because hiding disables only the
    // image and leaves its object in place.
    Ref<RectTransform> CenterPoint() const override { return centerPoint->GetRectTransform(); }
    Ref<Image> HoldingInteractionImage() const override { return holdingInteractionImage; }
    Ref<Image> HudsImage() const override { return hudsImage; }
    // The `vorn::` tells the type from this method, which hides it inside the class.
    Ref<vorn::Canvas> Canvas() const override { return canvas; }

    // Switches off the image component rather than the whole object, so `CenterPoint` still has a
    // rectangle to give.
    void HideCenterPoint() override { centerPoint->SetComponentEnabled(false); }
    void ShowCenterPoint() override { centerPoint->SetComponentEnabled(true); }

private:
    // The point begins hidden whatever the scene says, and stays so until someone calls
    // `ShowCenterPoint`.
    void OnCreated() override { HideCenterPoint(); }

    Ref<vorn::Canvas> canvas;
    Ref<Image> centerPoint;
    Ref<IGameMessageView> gameMessageView;
    Ref<IGameNotificationView> gameNotificationView;
    Ref<IMultipleLinesGameMessageView> multipleLinesGameMessageView;
    Ref<ICounterTextView> counterTextView;
    Ref<ISubtitleMessageView> subtitleMessageView;
    Ref<ISubtitleMessageView> secondarySubtitleMessageView;
    Ref<IPauseUIView> pauseView;
    Ref<IHintsUIView> hintsUIView;
    Ref<IPopupUIView> popupView;
    Ref<IGameOverUIView> gameOverView;
    Ref<ICompleteGameUIView> completeGameUIView;
    Ref<Image> holdingInteractionImage;
    Ref<Image> hudsImage;
    Ref<IWindow> touchScreenView;
    Ref<IRadarView> radarView;
    Ref<IGameInputControllerManager> gameInputControllerManager;
};

/// Keeps its canvas group at the opacity that the player has chosen, whatever the groups above it do.
class CanvasGroupTransparentable final : public Component, public ITransparentable {
public:
    static void Describe(Schema<CanvasGroupTransparentable>& schema) {
        schema.Inject(&CanvasGroupTransparentable::settings);
    }

    // Turns transparency into opacity: a setting of 0.3 gives 0.7. The object must have a
    // `CanvasGroup`.
    void UpdateTransparency() override { GetObject().Require<CanvasGroup>().SetOpacity(1 - settings->Transparency()); }

private:
    void OnCreated() override {
        GetObject().Require<CanvasGroup>().SetInheritsOpacity(false);
        // Subscribed at creation and not in `OnEnabled`, so that enabling the panel again does not
        // add a second handler.
        settings->OnUpdateTransparency.Add(this, &CanvasGroupTransparentable::UpdateTransparency);
    }

    // The event reports only changes, so the value in force has to be fetched here, or a panel
    // would keep its authored opacity until the next change.
    void OnEnabled() override { UpdateTransparency(); }

    Ref<ISettings> settings;
};

/// Only makes the view beside it fade in to the chosen opacity, so a new setting shows at that view's next showing.
class CanvasGroupRecordTransparentable final : public Component, public ITransparentable {
public:
    // Empty on purpose. `View::ShowTween` only checks that an `ITransparentable` is present and
    // then fades to 1 minus the transparency, where it would otherwise fade to 1. Setting the
    // opacity here as well would cut across a fade that the view is running on the same group.
    void UpdateTransparency() override {}
};

}  // namespace

void RegisterCanvasTypes(TypeRegistry& types) {
    types.Add<CanvasRoot, CanvasGroupTransparentable, CanvasGroupRecordTransparentable>();
}

}  // namespace vorn
