#pragma once

#include "engine/scene/component.h"
#include "game/player/interfaces/player.h"

namespace vorn {

class IGameInputController;
class IGameInputControllerManager;
class IHintsService;
class IPauseController;

/// Binds walking, looking, posture, pause and hints to the player for a day, and takes the controls away while he is
/// caught or stunned.
class PlayerInputController final : public Component, public virtual IPlayerInputController {
public:
    static void Describe(Schema<PlayerInputController>& schema);

    Task<> InitPlayerInput(CancellationToken token) override;
    Task<> SpawnPlayer(Ref<Transform> transform, CancellationToken token) override;
    Task<> StopPlayerInput(CancellationToken token) override;

private:
    IGameInputController& Scheme() const;
    void Bind();

    void Move();
    void Stop();
    void Look();
    Task<> StandUp();
    Task<> BendDown();
    Task<> ChangePosture(bool standing);
    Task<> Pause();
    void OpenHints();

    void OnCatched();
    void OnFreed();
    Task<> OnStun();
    void ShowControls();

    bool beginStandUp = true;
    Ref<IGameInputControllerManager> gameInputControllerManager;
    Ref<IPauseController> pauseController;
    Ref<IPlayer> player;
    Ref<IHintsService> hintsService;

    std::vector<Connection> bindings;
    /// The day's token.
    CancellationToken ct;
    /// Cancelled when something else takes over from the recovery: another stun, a catch or the day's end.
    CancellationSource stun;
    bool playing = false;
    bool catched = false;
    bool standingOrBending = false;
};

}  // namespace vorn
