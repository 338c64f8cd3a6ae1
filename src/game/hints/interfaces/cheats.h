#pragma once

#include <string>

#include "engine/async/cancellation.h"
#include "engine/async/ref.h"
#include "engine/async/task.h"
#include "engine/math/math.h"

namespace vorn {

class IGrabbable;

/// A step of the level that a cheat can solve and a radar can point to.
class ICheatElement : public virtual Tracked {
public:
    /// The name of its item or puzzle.
    virtual const std::string& Name() const = 0;
    /// A localisation key.
    virtual const std::string& TextToDisplay() const = 0;
    virtual Vec3 ElementPosition() const = 0;

    virtual Task<> DoCheat(CancellationToken token) = 0;
};

/// A cheat that puts an item into the player's hand.
class ICheatItem : public virtual ICheatElement {
public:
    /// Empty once the item is of no more use.
    virtual Ref<IGrabbable> GrabbableItem() = 0;
};

/// Sits beside a cheat element, and leaves the level as the step itself would have.
class IOnCheat : public virtual Tracked {
public:
    virtual void DoOnCheat() = 0;
};

/// Chooses at run time which element a cheat stands for.
class ICheatElementSelector : public virtual Tracked {
public:
    virtual Ref<ICheatElement> CheatElementSelected() const = 0;
};

}  // namespace vorn
