#pragma once

#include <string>

#include "engine/async/cancellation.h"
#include "engine/async/event.h"
#include "engine/async/ref.h"
#include "engine/async/task.h"
#include "game/core/interfaces/window.h"

namespace vorn {

/// The settings screen.
class ISettingsView : public virtual IWindow {};

/// The title menu.
class IMainMenu : public virtual IWindow {
public:
    virtual Ref<ISettingsView> SettingsView() const = 0;

    virtual Task<> ShowHeader(CancellationToken token) = 0;
    /// Ends when the player starts a game; his choices are in the settings by then.
    virtual Task<> StartGame(CancellationToken token) = 0;
};

/// Where the player chooses the difficulty and the options of a run.
class IPlayMenu : public virtual IWindow {
public:
    virtual Task<> ShowHeader(CancellationToken token) = 0;

    Event<> OnClickStartGame;
    Event<> OnClickCloseMenu;
};

/// The screen that covers loads, day changes and teleports.
class ISceneTransitionView : public virtual IWindow {
public:
    /// The texts are already localised. An empty one is left out.
    virtual Task<> ShowTitle(std::string title, std::string subtitle, CancellationToken token) = 0;
};

}  // namespace vorn
