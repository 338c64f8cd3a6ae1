#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/event.h"
#include "engine/async/task.h"

namespace vorn {

/// Something that can be played through: the run loop, or the tutorial.
class IGame : public virtual Tracked {
public:
    virtual Task<bool> PlayGameSequence(CancellationToken token) = 0;
};

/// Marks the start and the end of each run. Only the main controller calls it.
class IGameRestarter : public virtual Tracked {
public:
    virtual void StartGame() = 0;
    virtual void EndGame() = 0;

    /// After the level has loaded, before the first day.
    Event<> OnStartGame;
    /// Before the named events are reset and the level is unloaded.
    Event<> OnEndGame;
};

/// Stops game time. Pauses do not nest.
class IPauseController : public virtual Tracked {
public:
    virtual bool IsPaused() const = 0;

    /// Answers false when the player chose to leave. Without the menu it answers true at once and stays paused.
    virtual Task<bool> PauseGame(bool showMenu, CancellationToken token) = 0;
    virtual void UnpauseGame(bool continueGame) = 0;

    Event<> OnPauseGame;
    Event<> OnContinueGame;
};

}  // namespace vorn
