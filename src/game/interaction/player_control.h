#pragma once

#include "game/player/input/interfaces/input_manager.h"
#include "game/player/interfaces/player.h"

namespace vorn {

/// The button that would change the player's posture: "crouch" while he stands, "stand up" while he crouches.
inline Ref<IGameInputView> PostureButton(const IGameInputController& scheme, const IPlayer& player) {
    return player.IsStanding() ? scheme.BendDownInputView() : scheme.StandUpInputView();
}

/// Lets looking go on from where a scripted move has left the camera.
inline void KeepLookDirection(const IPlayer& player) {
    const Vec3 angles = player.PlayerCamera()->GetCameraRotation();
    player.PlayerCamera()->CameraMovement()->SetDesiredRotation({angles.y, Wrap180(angles.x)});
}

}  // namespace vorn
