/*
 * Connects quality widgets and back buttons for the menu screens.
 */
#include "game/ui/menus/menu_view.h"

#include "game/core/interfaces/settings.h"

namespace vorn {

void MenuView::FollowQuality(const Ref<IIntWidget>& widget) {
    Follow(widget, &IIntWidget::GetInt, [this](int quality) {
        // Stored first, since the update that follows takes no value of its own.
        settings->SetGraphicsQuality(quality);
        settings->UpdateQuality();
    });
}

void MenuView::CloseWith(Button& backButton) {
    // `ct` is read at the click, so the hide runs under the latest showing's token.
    backButton.OnClick.Connect(this, [this] { Hide(ct); }).Keep();
}

}  // namespace vorn
