#pragma once

#include <span>

#include "engine/async/ref.h"

namespace vorn {

class Input;
class IWindow;

/// Locks the cursor to the middle of the window and hides it while the mouse turns the camera in play, and frees and
/// shows it otherwise: also whenever one of the overlays that the player points at is up.
void ApplyCursorPolicy(Input& devices, bool mouseLooksInPlay, std::span<const Ref<IWindow>> pointingOverlays);

}  // namespace vorn
