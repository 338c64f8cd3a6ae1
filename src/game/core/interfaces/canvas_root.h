#pragma once

#include "engine/async/ref.h"
#include "game/ui/interfaces/game_screens.h"
#include "game/ui/interfaces/message_views.h"

namespace vorn {

class Canvas;
class IGameInputControllerManager;
class IHintsUIView;
class IWindow;
class Image;
class RectTransform;

/// The one in-game canvas, and the only way to reach a view of the HUD.
class ICanvasRoot : public virtual Tracked {
public:
    virtual Ref<IGameInputControllerManager> GameInputControllerManager() const = 0;
    virtual Ref<IGameMessageView> GameMessageView() const = 0;
    virtual Ref<IGameNotificationView> GameNotificationView() const = 0;
    virtual Ref<IMultipleLinesGameMessageView> MultipleLinesMessageView() const = 0;
    virtual Ref<ICounterTextView> CounterTextView() const = 0;
    virtual Ref<ISubtitleMessageView> SubtitleMessageView() const = 0;
    virtual Ref<ISubtitleMessageView> SecondarySubtitleMessageView() const = 0;
    virtual Ref<IPauseUIView> PauseWebView() const = 0;
    /// The overlay of the tutorial's camera step.
    virtual Ref<IWindow> TouchScreenView() const = 0;
    virtual Ref<IHintsUIView> HintsView() const = 0;
    virtual Ref<IPopupUIView> PopupView() const = 0;
    virtual Ref<IGameOverUIView> GameOverView() const = 0;
    virtual Ref<ICompleteGameUIView> CompleteGameUIView() const = 0;
    virtual Ref<IRadarView> RadarView() const = 0;
    /// The crosshair.
    virtual Ref<RectTransform> CenterPoint() const = 0;
    /// The ring that fills while an interaction is held.
    virtual Ref<Image> HoldingInteractionImage() const = 0;
    /// The parent of the interaction markers.
    virtual Ref<Image> HudsImage() const = 0;
    virtual Ref<vorn::Canvas> Canvas() const = 0;

    virtual void HideCenterPoint() = 0;
    virtual void ShowCenterPoint() = 0;
};

}  // namespace vorn
