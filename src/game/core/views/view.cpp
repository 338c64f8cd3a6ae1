/*
 * Fades a view's canvas group in and out and keeps its input and activity in step. The short forms
 * of `Show` and `Hide` lead to the timed ones, which flip the visible flag, replace the running
 * tween and await the new one. After the wait they look at the flag again, because the opposite
 * call may have taken over meanwhile. Hiding ends by showing the previous window, if one was
 * given.
 */
#include "game/core/views/view.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "game/core/interfaces/run.h"
#include "game/core/interfaces/settings.h"

namespace vorn {

namespace {

constexpr Vec3 kPulseGrowth{0.2f};
constexpr float kPulseSeconds = 1;

}  // namespace

void View::Describe(Schema<View>& schema) {
    schema.Field("showTimeSeconds", &View::showTimeSeconds)
        .Field("hideTimeSeconds", &View::hideTimeSeconds)
        .Field("highLightRect", &View::highLightRect)
        .Field("logEnabled", &View::logEnabled)
        .Field("visible", &View::visible)
        .Inject(&View::pauseController, &View::settings);
}

void View::OnLoaded(Reader& reader, const Node& fields) {
    // Reported while loading, because `GetCanvasGroup` later dereferences the group without a
    // check.
    if (!Find<CanvasGroup>()) reader.Fault(fields, "a view needs a CanvasGroup on its object");
}

void View::OnCreated() { canvasGroup = Find<CanvasGroup>(); }

void View::OnStart() {
    // A view may have been shown before its start; hiding it now would undo that.
    if (Visible()) return;
    GetCanvasGroup().SetOpacity(0);
    GetObject().SetActive(false);
}

Task<> View::Show(CancellationToken token) {
    Trace("Show View");
    return Show(showTimeSeconds, token);
}

Task<> View::Show(Ref<IWindow> previous, CancellationToken token) {
    previousWindow = previous;
    return Show(token);
}

Task<> View::Show(float showSeconds, CancellationToken token) {
    if (Visible()) co_return;
    // Set before the wait, so a second `Show` returns at once and a `Hide` during the fade is let
    // through.
    SetVisible(true);
    // Two live tweens would both write the opacity.
    tweenerShowHide.Kill();
    GetCanvasGroup().SetCatchesPointers(true);

    Trace("Show View before Tween");
    tweenerShowHide = ShowTween(showSeconds);
    co_await DOAsync(tweenerShowHide, token);
    // A hide took over during the fade, so the view must neither become interactable nor report
    // itself shown.
    if (!Visible()) co_return;
    Trace("Show View after Tween");

    GetCanvasGroup().SetInteractable(true);
    OnShow.Raise();
}

Task<> View::Hide(CancellationToken token) {
    Trace("Hide View");
    return Hide(hideTimeSeconds, token);
}

Task<> View::Hide(float hideSeconds, CancellationToken token) {
    if (!Visible()) co_return;
    SetVisible(false);
    tweenerShowHide.Kill();
    SetHighLight(false);
    // Input ends before the fade out begins, so a vanishing view cannot be pressed.
    GetCanvasGroup().SetInteractable(false);
    GetCanvasGroup().SetCatchesPointers(false);

    tweenerShowHide = HideTween(hideSeconds);
    Trace("Hide View before Tween");
    co_await DOAsync(tweenerShowHide, token);
    Trace("Hide View after Tween");
    // A show took over; switching the object off now would make the view disappear again.
    if (Visible()) co_return;

    GetObject().SetActive(false);
    OnHide.Raise();
    if (previousWindow) co_await previousWindow->Show(token);
}

Tween View::ShowTween(float duration) {
    GetObject().SetActive(true);
    // With a transparency of 0.3, a view that has an `ITransparentable` fades to 0.7, the others
    // to 1.
    return FadeTo(Find<ITransparentable>() ? 1 - settings->Transparency() : 1, duration);
}

Tween View::HideTween(float duration) { return FadeTo(0, duration); }

void View::DoHighLight(const Ref<Transform>& element, bool highLight) {
    if (!element) return;
    if (!highLight) {
        dot.Kill();
        // Killing the pulse leaves the scale wherever it was, so it is put back to 1.
        element->SetLocalScale(Vec3{1});
    } else if (!dot.IsActive()) {
        dot = GetWorld().Get<Tweens>().ScaleBy(*element, kPulseGrowth, kPulseSeconds);
        dot.SetEase(Ease::OutElastic).SetLoops(Tween::kEndless, LoopMode::BackAndForth);
    }
}

CanvasGroup& View::GetCanvasGroup() {
    // A view whose object has never been active is shown before it is created.
    if (!canvasGroup) {
        Log().Info("Canvas null en {}", GetObject().Name());
        canvasGroup = Find<CanvasGroup>();
    }
    return *canvasGroup;
}

Tween View::FadeTo(float opacity, float duration) {
    auto& tweens = GetWorld().Get<Tweens>();
    return tweens.Animate(GetCanvasGroup(), &CanvasGroup::Opacity, &CanvasGroup::SetOpacity, opacity, duration)
        .SetEase(Ease::Linear)
        .SetUnscaled(pauseController->IsPaused());
}

void View::Trace(std::string_view step) const {
    if (logEnabled) Log().Info("{} {}", step, GetObject().Name());
}

}  // namespace vorn
