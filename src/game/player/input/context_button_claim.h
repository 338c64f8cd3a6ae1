#pragma once

#include "game/player/input/interfaces/input_views.h"

namespace vorn {

/// A component's use of one of the HUD's shared buttons. It listens once, lets go of the very view that it took even if
/// the control scheme has changed since, and hides that view when the component is destroyed.
class ContextButtonClaim {
public:
    ContextButtonClaim() = default;
    ContextButtonClaim(const ContextButtonClaim&) = delete;
    ContextButtonClaim& operator=(const ContextButtonClaim&) = delete;
    ~ContextButtonClaim() { Release(); }

    /// Shows the button and calls `onPress` at every press. The task is that of the fade.
    template <class Owner, class Method>
    Task<> Take(const Ref<IGameInputView>& view, Owner* owner, Method onPress) {
        if (view != taken) Release();
        taken = view;
        press = view->OnActionBegin.Connect(owner, onPress);
        return view->Show(CancellationToken{});
    }

    /// Stops listening and hides the button, for its other users too. Does nothing when none is taken.
    Task<> Release() {
        press.Disconnect();
        const Ref<IGameInputView> view = std::exchange(taken, nullptr);
        return view ? view->Hide(CancellationToken{}) : Task<>{};
    }

    /// The view that is taken, if any.
    const Ref<IGameInputView>& Button() const { return taken; }

private:
    Ref<IGameInputView> taken;
    Connection press;
};

}  // namespace vorn
