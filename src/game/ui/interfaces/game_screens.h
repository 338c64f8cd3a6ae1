#pragma once

#include <string>
#include <vector>

#include "engine/async/cancellation.h"
#include "engine/async/event.h"
#include "engine/async/task.h"
#include "game/core/interfaces/window.h"

namespace vorn {

/// The end of a lost run.
class IGameOverUIView : public virtual IWindow {
public:
    virtual Task<> ShowGameOver(std::string subtitleKey, CancellationToken token) = 0;
};

/// The end of a won run.
class ICompleteGameUIView : public virtual IWindow {
public:
    /// Ends when the player asks for the menu.
    virtual Task<> ShowGameComplete(std::string textKey, CancellationToken token) = 0;
};

/// The pause menu. It only reports its two buttons; the pause controller hides it.
class IPauseUIView : public virtual IWindow {
public:
    virtual Task<> BackToMenu(CancellationToken token) = 0;

    Event<> OnContinueGameActionBegin;
    Event<> OnExitGameActionBegin;
};

/// Asks the player something, and answers whether he accepted. All texts are localisation keys.
class IPopupUIView : public virtual IWindow {
public:
    virtual Task<bool> ShowAcceptPopUp(std::vector<std::string> messages, std::string acceptText,
                                       CancellationToken token) = 0;
    virtual Task<bool> ShowAcceptCancelPopUp(std::vector<std::string> messages, std::string acceptText,
                                             std::string cancelText, CancellationToken token) = 0;
};

/// Tells how far away a radar's target is, and whether it is above or below.
class IRadarView : public virtual IWindow {
public:
    /// Takes a localisation key.
    virtual void SetElementName(const std::string& elementName) = 0;
    virtual void SetDistance(float meters) = 0;
    virtual void HideDistance() = 0;
    virtual void SetUpIcon() = 0;
    virtual void SetDownIcon() = 0;
    virtual void HideHighIcon() = 0;
};

/// The hints and the recipe told so far.
class IDiaryUIView : public virtual IWindow {
public:
    virtual void UpdateContent(const std::vector<std::string>& hints, const std::vector<std::string>& recipeData) = 0;
};

}  // namespace vorn
