/*
 * Makes interface elements answer to selection and to presses. Select and Deselect, called
 * directly or through the matching events, end in ShowState, where each subclass switches an
 * object, a colour or a position. The button classes instead turn a pointer press or release into
 * a slide. Both kinds of movement go through SlideTo, which ends an element's running tweens
 * before it starts a new one.
 */
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_event.h"
#include "game/core/interfaces/run.h"
#include "game/ui/screen_families.h"
#include "game/ui/widgets/widget_interfaces.h"

namespace vorn {
namespace {

Tween SlideTo(RectTransform& element, Vec2 position, float seconds) {
    auto& tweens = element.GetWorld().Get<Tweens>();
    // Two slides on one element would both keep writing its position, so the older tweens end
    // first, whoever started them.
    tweens.KillAll(element);
    return tweens.Animate(element, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, position,
                          seconds);
}

class BasicWidgetInteractResponse : public Component, public IWidgetInteractResponse {
public:
    // Final, so that a direct call and an event have the same effect and subclasses vary only
    // ShowState.
    void Select() final { ShowState(true); }
    void Deselect() final { ShowState(false); }

private:
    void OnStart() override {
        // From here on a raised event works too; before OnStart only direct calls reach ShowState.
        OnSelect.Add(this, &BasicWidgetInteractResponse::Select);
        OnDeselect.Add(this, &BasicWidgetInteractResponse::Deselect);
    }

    virtual void ShowState(bool selected) = 0;
};

class ActivateFeedbackWidgetInteractResponse final : public BasicWidgetInteractResponse {
public:
    static void Describe(Schema<ActivateFeedbackWidgetInteractResponse>& schema) {
        schema.Required("changeActiveStateObject", &ActivateFeedbackWidgetInteractResponse::changeActiveStateObject);
    }

private:
    void ShowState(bool selected) override { changeActiveStateObject->SetActive(selected); }

    Ref<SceneObject> changeActiveStateObject;
};

/// Gives a label or an image one of two colours.
template <class Target>
class ColorResponse : public BasicWidgetInteractResponse {
public:
    static void Describe(Schema<ColorResponse>& schema) {
        // The content key depends on the target type: a Label is given under "text", an Image
        // under "image".
        schema.Required(std::same_as<Target, Label> ? "text" : "image", &ColorResponse::target)
            .Required("selectedColor", &ColorResponse::selectedColor)
            .Required("deselectedColor", &ColorResponse::deselectedColor);
    }

private:
    void ShowState(bool selected) override { target->SetColor(selected ? selectedColor : deselectedColor); }

    Ref<Target> target;
    Color selectedColor;
    Color deselectedColor;
};

class ColorFeedbackWidgetInteractResponse final : public ColorResponse<Label> {};
class ImageColorFeedbackWidgetInteractResponse final : public ColorResponse<Image> {};

class MovementFeedbackWidgetInteractResponse final : public BasicWidgetInteractResponse {
public:
    static void Describe(Schema<MovementFeedbackWidgetInteractResponse>& schema) {
        using Self = MovementFeedbackWidgetInteractResponse;
        schema.Required("moveTransform", &Self::moveTransform)
            .Field("selectedPosition", &Self::selectedPosition)
            .Field("deselectedPosition", &Self::deselectedPosition)
            .Field("movementDuration", &Self::movementDuration)
            .Inject(&Self::pauseController);
    }

private:
    void ShowState(bool selected) override {
        // A slide that is cut short first jumps to its end. Deselect 0.05 s after Select, with the
        // default 0.15 s, puts the element at selectedPosition and then slides it to
        // deselectedPosition over the full duration, instead of starting somewhere on the way.
        if (move.IsActive()) moveTransform->SetAnchoredPosition(goal);
        goal = selected ? selectedPosition : deselectedPosition;
        // Unscaled time keeps the slide moving while the game is paused. The choice is made once,
        // when the slide starts.
        move = SlideTo(*moveTransform, goal, movementDuration).SetUnscaled(pauseController->IsPaused());
    }

    Ref<RectTransform> moveTransform;
    Vec2 selectedPosition;
    Vec2 deselectedPosition;
    float movementDuration = 0.15f;
    Ref<IPauseController> pauseController;
    Tween move;
    // Where the latest slide leads; it is read only while that slide is active.
    Vec2 goal;
};

class OnPressButton : public Component, public IPressHandler {
    void OnPointerDown(const PointerEvent&) final { Respond(); }
    virtual void Respond() = 0;
};

class OnReleaseButton : public Component, public IPressHandler {
    void OnPointerUp(const PointerEvent&) final { Respond(); }
    virtual void Respond() = 0;
};

/// Slides an element, on game time, when its own is pressed or released.
template <class Trigger>
class ButtonMove : public Trigger {
public:
    static void Describe(Schema<ButtonMove>& schema) {
        schema.Required("rectTransform", &ButtonMove::rectTransform)
            .Field("toLocalPosition", &ButtonMove::toLocalPosition)
            .Field("animDuration", &ButtonMove::animDuration);
    }

private:
    // Starts from wherever the element is, so a release during a press slide turns it round
    // without a jump. The target is an anchored position, because that is the property SlideTo
    // animates.
    void Respond() override { SlideTo(*rectTransform, toLocalPosition, animDuration); }

    Ref<RectTransform> rectTransform;
    Vec2 toLocalPosition;
    float animDuration = 0;
};

class MoveToOnPressButton final : public ButtonMove<OnPressButton> {};
class MoveToOnReleaseButton final : public ButtonMove<OnReleaseButton> {};

}  // namespace

void RegisterWidgetResponses(TypeRegistry& types) {
    types.Add<ActivateFeedbackWidgetInteractResponse, ColorFeedbackWidgetInteractResponse,
              ImageColorFeedbackWidgetInteractResponse, MovementFeedbackWidgetInteractResponse>();
    types.Add<MoveToOnPressButton, MoveToOnReleaseButton>();
}

}  // namespace vorn
