/*
 * Carries out the avatar's state changes: spawning, posture, capture, stun, climbing and death,
 * each by driving the body, camera, item and animation parts in a fixed order. Movement goes
 * through one current mode, walk or climb, and the character controller is reached through that
 * mode as well. Two gates, one for moving and one for looking, close on a catch, a stun or a
 * forced death, and Free opens them again. Catch, Stun and Free end by telling listeners or the
 * camera, and PlayerInputController answers their events by taking away or returning the controls.
 */
#include "game/player/player.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/tween/tweens.h"
#include "game/core/interfaces/settings.h"
#include "game/core/interfaces/time_adapter.h"
#include "game/enemies/ai/interfaces/death.h"
#include "game/enemies/ai/interfaces/perception.h"
#include "game/enemies/ai/interfaces/zones.h"
#include "game/player/body/player_animator.h"
#include "game/player/camera/camera_followers.h"
#include "game/services/interfaces/audio.h"

namespace vorn {

namespace {

constexpr int kSpawnMilliseconds = 100;
constexpr float kPostureSeconds = 0.1f;
constexpr float kStandingStepOffset = 0.35f;
constexpr float kCrouchedStepOffset = 0.25f;
constexpr float kCatchSeconds = 0.15f;
constexpr float kStunTurnSeconds = 0.25f;

constexpr float kHeadroomSweepLift = 0.05f;
constexpr float kHeadroomSweepRadius = 0.2f;
constexpr float kHeadroomSweepLength = 1.2f;
constexpr float kHeadroomRayLength = 1.4f;

}  // namespace

void Player::Describe(Schema<Player>& schema) {
    schema.Required("playerMovementWalk", &Player::playerMovementWalk)
        .Required("playerMovementClimb", &Player::playerMovementClimb)
        .Required("playerCamera", &Player::playerCamera)
        .Required("itemsGrabber", &Player::itemsGrabber)
        .Required("itemsSelector", &Player::itemsSelector)
        .Required("itemsCrafter", &Player::itemsCrafter)
        .Required("weaponsRecharger", &Player::weaponsRecharger)
        .Required("playerAnimator", &Player::playerAnimator)
        .Required("ragDoll", &Player::ragDoll)
        .Required("zoneDetector", &Player::zoneDetector)
        .Required("targetBehaviour", &Player::targetBehaviour)
        .Required("checkPositionForEnemies", &Player::checkPositionForEnemies)
        .Required("playerFeetPosition", &Player::playerFeetPosition)
        .Required("cameraPositionOnFall", &Player::cameraPositionOnFall)
        .Required("checkStandupLayers", &Player::checkStandupLayers)
        .Field("movementSpeedStandUp", &Player::movementSpeedStandUp)
        .Field("movementSpeedBendDown", &Player::movementSpeedBendDown)
        .Field("heightStandUp", &Player::heightStandUp)
        .Field("heightBendDown", &Player::heightBendDown)
        .Field("positionToCheckVisibleForEnemiesHeightStandUp", &Player::positionToCheckVisibleForEnemiesHeightStandUp)
        .Field("positionToCheckVisibleForEnemiesHeightBendDown",
               &Player::positionToCheckVisibleForEnemiesHeightBendDown)
        .Field("positionFeetStandup", &Player::positionFeetStandup)
        .Field("positionFeetBendDown", &Player::positionFeetBendDown)
        .Field("eyesLocalPositionStandup", &Player::eyesLocalPositionStandup)
        .Field("eyesLocalPositionCrouch", &Player::eyesLocalPositionCrouch)
        .Field("spawnTargetVisible", &Player::spawnTargetVisible)
        .Inject(&Player::timeAdapter, &Player::audioProvider, &Player::physics, &Player::tweens, &Player::settings);
}

Ref<IPlayerAnimator> Player::PlayerAnimator() const { return playerAnimator; }

void Player::OnStart() {
    // The first spawn happens while the object is inactive, so it can come before the start.
    if (spawned) return;
    // Until the first spawn the player counts as dead. SetAlive also raises OnKilledByEnemy here,
    // so listeners hear it with no enemy involved.
    SetAlive(false);
    playerMovementWalk->SetCanMove(false);
    ragDoll->Initialize();
}

Task<> Player::Spawn(Ref<Transform> spawnTransform, CancellationToken token) {
    // On the first spawn alive still holds its initial true, so it is cleared directly, without
    // raising OnKilledByEnemy. Setting spawned also makes a later OnStart return early instead of
    // killing the player just spawned.
    if (!std::exchange(spawned, true)) alive = false;
    playerAnimator->EndClimb();
    RestoreFall();
    // The mode in use may still be the climb, so it is stopped before it is replaced. From the
    // next line on, Controller() resolves through the walk mode.
    movement->StopMovement();
    movement = playerMovementWalk;
    movement->SetCanMove(false);
    movement->StopMovement();
    ragDoll->Initialize();
    playerCamera->StopCameraMovement();
    PlaceAt(spawnTransform->Position(), spawnTransform->Euler());
    // Visibility to enemies, item selection and OnLive all wait until 100 ms after the placement.
    co_await timeAdapter->Delay(kSpawnMilliseconds, token);

    // Enemies who could see a ghost, but not catch him, would never leave him alone.
    targetBehaviour->SetIsVisible(spawnTargetVisible && settings->DifficultyMode() != DifficultyMode::Ghost);
    itemsSelector->Begin();
    SetAlive(true);
    canBeCatched = true;
}

void Player::PlaceAt(Vec3 position, Vec3 rotation) {
    // The pose is set while the controller is disabled; it is enabled again only once the camera
    // is in place too.
    Controller().SetComponentEnabled(false);
    movement->SetCharacterControllerPositionAndRotation(position, rotation);

    const Ref<IPlayerCameraMovement> cameraMovement = playerCamera->CameraMovement();
    // A catch or a ragdoll may still hold the camera, so it is freed first. The eye height comes
    // before the jump, or the follower would jump to the target position that a stun left behind.
    playerCamera->Free();
    RestoreEyeHeight();
    cameraMovement->FollowSmooth()->JumpToTarget();
    playerCamera->SetCameraRotation(rotation);
    // The turn about y goes first here: a rotation of (10, 90, 0) becomes {90, 10}.
    cameraMovement->SetDesiredRotation({rotation.y, rotation.x});
    cameraMovement->StartSmoothCamera();

    Controller().SetComponentEnabled(true);
    physics->ArriveAfresh(Controller().GetObject());
}

Task<> Player::StandUp(CancellationToken) {
    SetStanding(true);
    return {};
}

Task<> Player::BendDown(CancellationToken) {
    SetStanding(false);
    return {};
}

void Player::SetStanding(bool standing) {
    // Asking for the posture already held does nothing, which keeps the shift below from being
    // applied twice.
    if (std::exchange(isStanding, standing) == standing) return;
    playerAnimator->SetStanding(standing);

    CharacterController& controller = Controller();
    // The controller's origin is its middle, so a change of height alone would move the feet. With
    // heights 1.2 and 0.4 the shift is 0.4: the body goes down by that much when crouching and up
    // by it when standing, and the feet stay on the floor.
    const float shift = std::abs(heightStandUp - heightBendDown) * 0.5f;
    controller.Move(kUp * (standing ? shift : -shift));
    // A change of posture within the 0.1 s of the last one would otherwise leave two tweens
    // writing the same height.
    heightChange.Kill();
    heightChange = tweens->Animate(controller, &CharacterController::Height, &CharacterController::SetHeight,
                                   standing ? heightStandUp : heightBendDown, kPostureSeconds);
    controller.SetStepOffset(standing ? kStandingStepOffset : kCrouchedStepOffset);

    checkPositionForEnemies->SetLocalPosition(kUp * (standing ? positionToCheckVisibleForEnemiesHeightStandUp
                                                              : positionToCheckVisibleForEnemiesHeightBendDown));
    playerFeetPosition->SetLocalPosition(kUp * (standing ? positionFeetStandup : positionFeetBendDown));
    RestoreEyeHeight();
}

// Picks the height by posture alone, so it also undoes the camera target that Stun sets.
void Player::RestoreEyeHeight() {
    playerCamera->SetMainTargetPosition(kUp * (isStanding ? eyesLocalPositionStandup : eyesLocalPositionCrouch));
}

// Sweeps a sphere of radius 0.2 upwards from just above the body's middle, reaching 0.05 + 1.2 +
// 0.2 = 1.45 above it. If that meets nothing, a thin ray of 1.4 is tried, without the layer mask.
// A hit on the player's own controller counts as free headroom.
bool Player::CanStandup() const {
    const Vec3 position = Controller().GetTransform().Position();
    const Shape head = Shape::Sphere(position + kUp * kHeadroomSweepLift, kHeadroomSweepRadius);
    auto hit = physics->CastShape(head, kUp, kHeadroomSweepLength, checkStandupLayers, Triggers::Ignore);
    if (!hit) hit = physics->CastRay({position, kUp}, kHeadroomRayLength);
    return !hit || hit->collider == movement->CharacterController();
}

Task<> Player::MoveTo(std::vector<Ref<Transform>> path, CancellationToken token) {
    if (!alive) co_return;
    // An enemy must not catch him while the animator walks him along the path. Catching is on
    // after the walk, whatever it was before.
    canBeCatched = false;
    movement->StopMovement();
    playerCamera->StopCameraMovement();
    co_await playerAnimator->MoveByPath(path, token);
    canBeCatched = true;
}

Task<> Player::LookAt(Vec3 position, CancellationToken token) { return playerAnimator->LookAt(position, token); }

Task<> Player::JumpScare(Vec3 position, CancellationToken) {
    Transform& body = Controller().GetTransform();
    // The target's height is replaced by the body's own, so he turns without tilting: from y 1, a
    // target at y 3 is looked at as if at y 1.
    body.LookAt({position.x, body.Position().y, position.z});
    RestoreFall();
    co_await itemsGrabber->DropItem();
    SetAlive(false);
    audioProvider->PlaySound("PlayerScream");
}

void Player::GetHit() {
    playerCamera->Free();
    itemsGrabber->DropItem();
    playerCamera->StartRagDollCamera();
    ragDoll->EnableRagdoll(DieReason::GENERAL);
}

void Player::ForceDeath() {
    SetGates(false);
    // The flag is written directly, not through SetAlive, so OnDeadByAccident goes out instead of
    // OnKilledByEnemy. It is cleared before the event, and a stun recovery still pending sees it
    // and stops.
    alive = false;
    GetHit();
    OnDeadByAccident.Raise();
}

void Player::Catch(const Ref<Transform>& transformToAttach, Vec3 offset) {
    SetGates(false);
    itemsGrabber->DropItem();
    OnCatched.Raise();
    playerCamera->CameraMovement()->AttachToTransform(transformToAttach, offset, kCatchSeconds, {});
}

// Undoes both a catch and a stun. OnFreed comes last, when the gates are open and the camera is
// back.
void Player::Free() {
    playerCamera->Free();
    SetGates(true);
    playerCamera->CameraMovement()->StartSmoothCamera();
    RestoreEyeHeight();
    itemsSelector->Begin();
    OnFreed.Raise();
}

void Player::Stun() {
    SetGates(false);
    movement->StopMovement();
    itemsGrabber->DropItem();
    playerAnimator->SetFallen(true);
    playerCamera->SetMainTargetPosition(cameraPositionOnFall->LocalPosition());
    // Keeps the heading and levels the rest: a camera at (30, 90, 5) ends at (0, 90, 0).
    tweens->RotateTo(*playerCamera->Transform(), Vec3{0, playerCamera->GetCameraRotation().y, 0}, kStunTurnSeconds);
    OnPlayerStun.Raise();
}

void Player::RestoreFall() { playerAnimator->SetFallen(false); }

void Player::Reset() {
    itemsGrabber->DropItem();
    itemsSelector->Stop();
    playerCamera->CameraMovement()->StartSmoothCamera();
    ragDoll->RestoreRagdoll();
}

void Player::Climb() {
    climbing = true;
    SwitchMovement(playerMovementClimb);
    playerAnimator->Climb();
}

void Player::EndClimb() {
    climbing = false;
    SwitchMovement(playerMovementWalk);
    playerAnimator->EndClimb();
}

// The old mode is stopped and barred before the new one is let go, so the two never drive the body
// together. The new mode can move afterwards even if the old one was barred.
void Player::SwitchMovement(const Ref<IPlayerMovement>& mode) {
    movement->StopMovement();
    movement->SetCanMove(false);
    movement = mode;
    movement->SetCanMove(true);
}

void Player::SetGates(bool open) {
    SetCanMove(open);
    SetCanLook(open);
}

// The event goes out before the flag changes, so a handler run from within Raise still reads the
// old Alive().
void Player::SetAlive(bool value) {
    (value ? OnLive : OnKilledByEnemy).Raise();
    alive = value;
}

}  // namespace vorn
