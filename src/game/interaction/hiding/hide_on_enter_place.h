#pragma once

#include "engine/physics/contacts.h"
#include "game/interaction/doors/interactable_open_close.h"
#include "game/interaction/interfaces/hiding.h"

namespace vorn {

class ICheckableEventsProvider;
class IGameInputController;
class IGameInputControllerManager;
class IGameRestarter;
class IPlayer;
class ISettings;

/// A door leaf and its local pose while the player hides. The leaf's object carries an `IOpenClose`.
struct DoorAndHiddenTransform {
    static void Describe(Schema<DoorAndHiddenTransform>& schema);

    Ref<Transform> doorTransform;
    Vec3 hiddenPosition;
    Vec3 hiddenRotation;
};

/// A trigger volume that walks the player in, shuts itself and hides him from the enemies. He comes out by opening the
/// lid or, where he may move, by walking out.
class HideOnEnterPlace final : public Component, public virtual ITriggerListener, public IHidingSpot {
public:
    static void Describe(Schema<HideOnEnterPlace>& schema);

    bool Hidden() const { return hidden; }
    void SetHidden(bool value) { hidden = value; }
    /// Only arms the lid: the player's place, gates and buttons stay as the start of the level set them.
    void PlayerStartInside(const Ref<IPlayer>& insider);

    void EndHiding() override;

    Event<> OnHide;
    Event<> OnExit;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnOverlapBegan(Collider& other) override;
    void OnOverlapEnded(Collider& other) override;

    Task<> HidePlayer();
    Task<> WalkIn(const CancellationToken& token);
    Task<> SwingLeaves();
    void Shut();
    void ArmLid();
    void HideUIButtons();
    void OpenHidingPlace();
    /// Ends the stay without touching the player or his controls.
    void Vacate();
    void Reveal();
    void InteractDoor();
    IGameInputController& Scheme() const;

    std::vector<Ref<Transform>> hiddenTransforms;
    Ref<InteractableOpenClose> interactableDoor;
    std::vector<DoorAndHiddenTransform> doors;
    std::optional<std::string> eventToAchieveOnEnter;
    std::optional<std::string> eventToAchieveOnExit;
    std::string hideAudioName;
    bool canEnterStandingUp = true;
    bool playerCanMoveHidden = false;
    bool automaticYPosition = true;
    bool reverbEffect = false;

    Ref<IGameInputControllerManager> gameInputControllerManager;
    Ref<IAudioProvider> audioProvider;
    Ref<ICheckableEventsProvider> checkableEventsProvider;
    Ref<ISettings> settings;
    Ref<IGameRestarter> gameRestarter;

    Ref<IPlayer> player;
    bool hidden = false;
    bool walkingIn = false;
    CancellationSource stay;
    Connection lidOpened;
};

}  // namespace vorn
