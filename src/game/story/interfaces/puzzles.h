#pragma once

#include <string>

#include "engine/async/event.h"
#include "engine/async/ref.h"
#include "game/core/interfaces/run.h"
#include "game/core/interfaces/window.h"

namespace vorn {

class Transform;

/// The guided opening, found in the scene. Its sequence answers whether the player got through it.
class ITutorial : public virtual IGame {
public:
    /// Ends a running tutorial with false.
    virtual void QuitTutorial() = 0;
};

/// Chooses the variant of the opening puzzle. It is found in the scene, not injected.
class IFirstPuzzleManager : public virtual Tracked {
public:
    /// The start point of the variant shown last.
    virtual Ref<Transform> PlayerPuzzleTransform() const = 0;

    virtual void ShowTutorialPuzzle() = 0;
    virtual void ShowNextPuzzle() = 0;
    virtual void ShowRandomPuzzle() = 0;
};

/// The window of digit wheels. It neither checks a code nor hides itself.
class IEnterCodeView : public virtual IWindow {
public:
    /// Raised after every step of a wheel.
    Event<std::string> CodeEntered;
    Event<> CancelEnterCode;
};

}  // namespace vorn
