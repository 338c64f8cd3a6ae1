/*
 * Turns a click on a button or a press of a key into `OnActionBegin`, and sets the icon and texts
 * that go with it. Both kinds of view pass their device's signal through `Act`, which drops it
 * during a pause. They differ in how a press is blocked and in which image `ChangeIcon` reaches.
 */
#include "game/player/input/action_views.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/interfaces/run.h"

namespace vorn {

void GameInputView::Describe(Schema<GameInputView>& schema) {
    schema.Base<View>()
        .Field("updateText", &GameInputView::updateText)
        .Field("purposeText", &GameInputView::purposeText);
}

void GameInputView::ChangeIcon(const TextureRef& sprite) {
    const Ref<Image> image = IconImage();
    if (!image) return;
    image->SetSprite(sprite);
    // An image without a picture would be a plain box.
    image->SetComponentEnabled(static_cast<bool>(sprite));
}

// Without `purposeText`, every text goes to `updateText`. With it, the text itself decides:
// "Light" replaces the purpose and blanks the count, and a later "3" brings the purpose back and
// shows 3.
void GameInputView::ChangeText(const std::string& text) {
    if (!updateText) updateText = GetObject().FindInChildren<Label>(Search::IncludeInactive);
    // True for an empty text as well, so clearing the text also restores the purpose.
    const bool count = std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
    if (purposeText && !count) {
        // Saved once, before the first word is set, so that a second word in a row keeps the term
        // saved then.
        if (!purposeTerm) purposeTerm = purposeText->Term();
        purposeText->SetText(text);
        if (updateText) updateText->SetText("");
        return;
    }
    if (purposeText && purposeTerm) {
        // A label that had no term of its own is blank again.
        if (purposeTerm->empty()) {
            purposeText->SetText("");
        } else {
            purposeText->SetTerm(*purposeTerm);
        }
    }
    if (updateText) updateText->SetText(text);
}

void GameInputView::Act() {
    if (!pauseController->IsPaused()) OnActionBegin.Raise();
}

void GameInputButtonView::Describe(Schema<GameInputButtonView>& schema) {
    schema.Base<GameInputView>().Required("button", &GameInputButtonView::button);
}

void GameInputButtonView::OnInjected() { button->OnClick.Add(this, &GameInputButtonView::Act); }

void GameInputButtonView::CanInteract(bool interactionAvailable) { button->SetInteractable(interactionAvailable); }

Ref<Image> GameInputButtonView::IconImage() const { return button->GetImage(); }

void GameInputKeyboardView::Describe(Schema<GameInputKeyboardView>& schema) {
    schema.Base<GameInputView>()
        .Field("key", &GameInputKeyboardView::key)
        .Field("icon", &GameInputKeyboardView::icon)
        .Inject(&GameInputKeyboardView::devices);
}

void GameInputKeyboardView::OnFrame() {
    // A click with a free cursor is meant for what it points at.
    if (key == Key::MouseLeft && !devices->CursorLocked()) return;
    if (canInteract && devices->WentDown(key)) Act();
}

}  // namespace vorn
