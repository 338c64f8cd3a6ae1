/*
 * Derives one lock state from the look mode and the overlays, and keeps visibility its exact
 * opposite. With an empty span, `mouseLooksInPlay` alone decides.
 */
#include "game/player/input/cursor_policy.h"

#include <algorithm>

#include "engine/input/input.h"
#include "game/core/interfaces/window.h"

namespace vorn {

void ApplyCursorPolicy(Input& devices, bool mouseLooksInPlay, std::span<const Ref<IWindow>> pointingOverlays) {
    const bool pointing =
        std::ranges::any_of(pointingOverlays, [](const Ref<IWindow>& overlay) { return overlay->Visible(); });
    const bool locked = mouseLooksInPlay && !pointing;
    devices.SetCursorLocked(locked);
    devices.SetCursorVisible(!locked);
}

}  // namespace vorn
