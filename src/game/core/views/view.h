#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/core/interfaces/window.h"

namespace vorn {

class CanvasGroup;
class IPauseController;
class ISettings;

/// The base of every screen, panel and on-screen control. It starts hidden and fades its object's canvas group. The
/// last call wins: a show during a hide, or a hide during a show, takes over from the opacity reached.
///
/// A class that overrides one `Show` or `Hide` keeps the others in sight with `using View::Show;`. One that overrides
/// `OnCreated` or `OnStart` calls the base first.
class View : public Component, public virtual IWindow {
public:
    static void Describe(Schema<View>& schema);

    bool Visible() const override { return visible; }
    void SetHighLight(bool value) final { DoHighLight(highLightRect, value); }

    /// Goes through the timed `Show`.
    Task<> Show(CancellationToken token) override;
    Task<> Show(float showSeconds, CancellationToken token) override;
    /// Goes through the plain `Show`.
    Task<> Show(Ref<IWindow> previous, CancellationToken token) final;
    /// Goes through the timed `Hide`.
    Task<> Hide(CancellationToken token) override;
    Task<> Hide(float hideSeconds, CancellationToken token) override;

protected:
    void OnLoaded(Reader& reader, const Node& fields) override;
    void OnCreated() override;
    void OnStart() override;

    virtual void SetVisible(bool value) { visible = value; }
    /// Activates the object and starts the animation that brings it in.
    virtual Tween ShowTween(float duration);
    virtual Tween HideTween(float duration);
    virtual void DoHighLight(const Ref<Transform>& element, bool highLight);

    CanvasGroup& GetCanvasGroup();
    /// Linear, and on unscaled time when it begins in a pause.
    Tween FadeTo(float opacity, float duration);

    float showTimeSeconds = 0.2f;
    float hideTimeSeconds = 0.2f;
    Ref<IPauseController> pauseController;
    Ref<ISettings> settings;

private:
    void Trace(std::string_view step) const;

    Ref<Transform> highLightRect;
    bool logEnabled = false;

    Ref<CanvasGroup> canvasGroup;
    Ref<IWindow> previousWindow;
    /// The fade under way.
    Tween tweenerShowHide;
    /// The highlight's pulse.
    Tween dot;
    bool visible = false;
};

/// A view of the HUD that only shows and hides.
class GameView : public View, public IGameView {};

}  // namespace vorn
