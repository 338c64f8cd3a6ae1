#pragma once

#include "engine/input/key.h"
#include "engine/ui/pointer_event.h"
#include "game/core/views/view.h"
#include "game/player/input/interfaces/input_views.h"

namespace vorn {

class Button;
class Image;
class Input;
class Label;

/// What a touch button and a key have in common.
class GameInputView : public View, public virtual IGameInputView {
public:
    static void Describe(Schema<GameInputView>& schema);

    Ref<vorn::Transform> Transform() const override { return GetTransform(); }
    BidimensionalInput Input() const override { return input; }
    void SetInput(BidimensionalInput value) override { input = value; }

    void ChangeIcon(const TextureRef& sprite) override;
    void ChangeText(const std::string& text) override;
    void ForceAction() override { OnActionBegin.Raise(); }

protected:
    /// May be empty.
    virtual Ref<Image> IconImage() const = 0;
    /// The player has used the view. Under a screen that pauses the game, that means nothing.
    void Act();

private:
    /// By default the first label below the view.
    Ref<Label> updateText;
    /// Where a view has one, a word such as "Light" is shown here in place of what the view says it does, and a
    /// number (bullets, traps) stays a count in `updateText`. One key then has one name.
    Ref<Label> purposeText;
    /// The purpose's own term, which a number brings back.
    std::optional<std::string> purposeTerm;
    BidimensionalInput input;
};

/// An action of the touch scheme.
class GameInputButtonView final : public GameInputView, public virtual IDragHandler {
public:
    static void Describe(Schema<GameInputButtonView>& schema);

    void CanInteract(bool interactionAvailable) override;

    /// A drag that began on the button.
    Event<const PointerEvent&> OnDragButton;

private:
    void OnInjected() override;
    void OnDrag(const PointerEvent& event) override { OnDragButton.Raise(event); }
    Ref<Image> IconImage() const override;

    Ref<Button> button;
};

/// An action of the keyboard scheme. Its key works only while the view is on the screen.
class GameInputKeyboardView final : public GameInputView {
public:
    static void Describe(Schema<GameInputKeyboardView>& schema);

    Key GetKey() const { return key; }
    void CanInteract(bool interactionAvailable) override { canInteract = interactionAvailable; }

private:
    void OnFrame() override;
    Ref<Image> IconImage() const override { return icon; }

    Key key = Key::None;
    Ref<Image> icon;
    Ref<vorn::Input> devices;
    bool canInteract = true;
};

}  // namespace vorn
