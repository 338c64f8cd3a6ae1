/*
 * Registers the player's component and asset types with the registry in groups: the player
 * himself, his body, his camera, his hands and the markers on the HUD. Types listed here are added
 * directly, while some groups go through a function of their own.
 */
#include "game/player/player_types.h"

#include "game/player/body/footsteps.h"
#include "game/player/body/movement.h"
#include "game/player/body/player_animator.h"
#include "game/player/body/player_rag_doll.h"
#include "game/player/camera/camera_followers.h"
#include "game/player/camera/camera_parameters.h"
#include "game/player/camera/player_camera.h"
#include "game/player/camera/player_camera_movement.h"
#include "game/player/chase_audio_behaviour.h"
#include "game/player/hands/grabber_animators.h"
#include "game/player/hands/item_tools.h"
#include "game/player/hands/items_grabber.h"
#include "game/player/hands/items_interactor.h"
#include "game/player/hands/items_selector.h"
#include "game/player/player.h"
#include "game/player/player_input_controller.h"
#include "game/player/player_trap_maker.h"
#include "game/player/preview/hud.h"
#include "game/player/preview/interactable_hud.h"
#include "game/player/preview/items_interactor_preview.h"

namespace vorn {

void RegisterPlayerTypes(TypeRegistry& types) {
    types.Add<Player, PlayerInputController, PlayerTrapMaker, ChaseAudioBehaviour>();

    types.Add<PlayerAnimator, PlayerRagDoll>();
    RegisterPlayerMovement(types);
    RegisterPlayerFootsteps(types);

    types.Add<PlayerCamera, PlayerCameraMovement, CameraParameters>();
    types.Add<FollowTransformSmooth, FollowRagdoll, LookAtTransform>();

    types.Add<ItemsSelector, ItemsInteractor, ItemsGrabber, ItemsGrabberAnimator, ItemsGrabberEasyAnimator>();
    RegisterItemTools(types);

    types.Add<ItemsInteractorPreview, HUD>();
    // The components that add markers live in an unnamed namespace of their own source file, so
    // they cannot be named here and only that function can register them. The order of the groups
    // carries no data from one to the next.
    RegisterInteractableHuds(types);
}

}  // namespace vorn
