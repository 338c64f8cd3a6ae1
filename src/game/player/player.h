/*
 * Presents the player as one object behind IPlayer and IClimber, handing out references to his
 * parts and keeping a few state flags of its own. The movement reference points at either the walk
 * or the climb mode, and the move gate and the character controller are both reached through it.
 * It is set on loading, then changed by spawning and climbing. Content supplies the parts and
 * tuning values through Describe, and services are injected there too.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/player/interfaces/player.h"

namespace vorn {

class IAudioProvider;
class IRagdoll;
class ISettings;
class ITimeAdapter;
class Physics;
class PlayerAnimator;
class Tweens;

/// The first-person avatar: his posture, his life, and the way to all his parts. This object stays where it was made;
/// the one that walks is that of the character controller, whose origin is the middle of the body.
class Player final : public Component, public virtual IPlayer, public virtual IClimber {
public:
    static void Describe(Schema<Player>& schema);

    bool CanBeCatched() const override { return canBeCatched; }
    void SetCanBeCatched(bool value) override { canBeCatched = value; }

    Ref<IPlayerCamera> PlayerCamera() const override { return playerCamera; }
    // Gives the mode in use at this moment; a reference kept across Climb, EndClimb or Spawn may
    // point at the idle one.
    Ref<IPlayerMovement> PlayerMovement() const override { return movement; }
    Ref<IPlayerAnimator> PlayerAnimator() const override;
    Ref<IItemsGrabber> ItemsGrabber() const override { return itemsGrabber; }
    Ref<IItemsSelector> ItemsSelector() const override { return itemsSelector; }
    Ref<IItemsCrafter> ItemsCrafter() const override { return itemsCrafter; }
    Ref<IWeaponsRecharger> WeaponsRecharger() const override { return weaponsRecharger; }
    Ref<IZoneDetector> ZoneDetector() const override { return zoneDetector; }
    Ref<ITarget> TargetBehaviour() const override { return targetBehaviour; }
    // This is the transform of the fixed object, so it does not tell where the body is. Code that
    // needs the body, such as CanStandup, uses Controller().GetTransform().
    Ref<Transform> PlayerTransform() const override { return GetTransform(); }

    bool CanMove() const override { return movement->CanMove(); }
    void SetCanMove(bool value) override { movement->SetCanMove(value); }
    bool CanLook() const override { return playerCamera->CanLook(); }
    void SetCanLook(bool value) override { playerCamera->SetCanLook(value); }
    bool IsStanding() const override { return isStanding; }
    bool Alive() const override { return alive; }
    // Follows the posture flag, so the speed drops from 4 to 1.5 by default as soon as crouching
    // begins, before the height has finished changing.
    float Speed() const override { return isStanding ? movementSpeedStandUp : movementSpeedBendDown; }

    Task<> Spawn(Ref<Transform> spawnTransform, CancellationToken token) override;
    Task<> StandUp(CancellationToken token) override;
    Task<> BendDown(CancellationToken token) override;
    bool CanStandup() const override;
    Task<> MoveTo(std::vector<Ref<Transform>> path, CancellationToken token) override;
    Task<> LookAt(Vec3 position, CancellationToken token) override;
    Task<> JumpScare(Vec3 position, CancellationToken token) override;
    void GetHit() override;
    void Reset() override;
    void Catch(const Ref<Transform>& transformToAttach, Vec3 offset) override;
    void Free() override;
    void RestoreFall() override;
    void ForceDeath() override;
    void Stun() override;

    bool Climbing() const override { return climbing; }
    void Climb() override;
    void EndClimb() override;

private:
    // The walk reference has been read from content by now. Until this runs movement is null, and
    // CanMove, SetCanMove and Controller would dereference it.
    void OnLoaded(Reader&, const Node&) override { movement = playerMovementWalk; }
    void OnStart() override;

    void PlaceAt(Vec3 position, Vec3 rotation);
    void SetStanding(bool standing);
    void RestoreEyeHeight();
    void SetGates(bool open);
    void SwitchMovement(const Ref<IPlayerMovement>& mode);
    void SetAlive(bool value);
    // Needs movement and its controller to be set; neither is checked here.
    CharacterController& Controller() const { return *movement->CharacterController(); }

    Ref<IPlayerMovement> playerMovementWalk;
    Ref<IPlayerMovement> playerMovementClimb;
    Ref<IPlayerCamera> playerCamera;
    Ref<IItemsGrabber> itemsGrabber;
    Ref<IItemsSelector> itemsSelector;
    Ref<IItemsCrafter> itemsCrafter;
    Ref<IWeaponsRecharger> weaponsRecharger;
    Ref<vorn::PlayerAnimator> playerAnimator;
    Ref<IRagdoll> ragDoll;
    Ref<IZoneDetector> zoneDetector;
    Ref<ITarget> targetBehaviour;
    Ref<Transform> checkPositionForEnemies;
    Ref<Transform> playerFeetPosition;
    Ref<Transform> cameraPositionOnFall;
    float movementSpeedStandUp = 4;
    float movementSpeedBendDown = 1.5f;
    float heightStandUp = 1.2f;
    float heightBendDown = 0.4f;
    // These two, and the feet positions below, are applied only when the posture changes. Until
    // then the transforms keep the positions content gave them.
    float positionToCheckVisibleForEnemiesHeightStandUp = 1.2f;
    float positionToCheckVisibleForEnemiesHeightBendDown = 0.4f;
    float positionFeetStandup = 0;
    float positionFeetBendDown = 0;
    // Stun replaces the camera target with cameraPositionOnFall; RestoreEyeHeight puts back one of
    // these two, chosen by posture.
    float eyesLocalPositionStandup = 0.4f;
    float eyesLocalPositionCrouch = 0.4f;
    LayerMask checkStandupLayers;
    // Not the last word: in Ghost difficulty the spawn makes the target invisible even when this
    // is true.
    bool spawnTargetVisible = false;

    Ref<ISettings> settings;
    Ref<ITimeAdapter> timeAdapter;
    Ref<IAudioProvider> audioProvider;
    Ref<Physics> physics;
    Ref<Tweens> tweens;

    Ref<IPlayerMovement> movement;
    // Kept so that the next change of posture can kill a height change still running.
    Tween heightChange;
    // Set by the first Spawn and never cleared, so that a late OnStart leaves the player alone.
    bool spawned = false;
    // Starts true, but OnStart or the first Spawn, whichever comes first, clears it.
    bool alive = true;
    // Turned on at the end of Spawn and off for the length of a MoveTo.
    bool canBeCatched = false;
    bool climbing = false;
    bool isStanding = true;
};

}  // namespace vorn
