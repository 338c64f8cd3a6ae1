#pragma once

#include "game/core/views/view.h"
#include "game/ui/widgets/widgets.h"

namespace vorn {

/// A screen whose widgets edit the settings, and whose buttons start flows under the token of its latest showing.
class MenuView : public View {
public:
    using View::Show;

    Task<> Show(float showSeconds, CancellationToken token) override {
        ct = token;
        return View::Show(showSeconds, token);
    }

protected:
    /// Hands `apply` every value that the widget raises.
    template <class Kind, class Value, class Apply>
    void Follow(const Ref<Kind>& widget, Value (Kind::*read)() const, Apply apply) {
        const auto handler = [widget, read, apply] { apply((widget.Get()->*read)()); };
        widget.template As<IWidget>()->OnUpdateValue.Connect(this, handler).Keep();
    }

    void FollowQuality(const Ref<IIntWidget>& widget);
    /// Makes the button hide this screen.
    void CloseWith(Button& backButton);

    CancellationToken ct;
};

}  // namespace vorn
