/*
 * Declares the service that stops and restarts game time around an optional pause menu.
 */
#pragma once

#include "engine/scene/world.h"
#include "game/core/interfaces/run.h"

namespace vorn {

class IAudioProvider;
class ICanvasRoot;
class IMusicController;
class IPauseUIView;

class PauseController final : public Service, public IPauseController {
public:
    static void Describe(Schema<PauseController>& schema);

    bool IsPaused() const override { return isPaused; }
    Task<bool> PauseGame(bool showMenu, CancellationToken token) override;
    // Restores the clock for either answer, but only true brings the music back and raises
    // OnContinueGame.
    void UnpauseGame(bool continueGame) override;

private:
    /// True for "continue", false for "back to the menu".
    Task<bool> AwaitChoice(Ref<IPauseUIView> pauseView);

    Ref<IAudioProvider> audioProvider;
    Ref<IMusicController> musicController;
    Ref<ICanvasRoot> canvasRoot;
    bool isPaused = false;
};

}  // namespace vorn
