#pragma once

#include <string>

#include "engine/async/cancellation.h"
#include "engine/async/ref.h"
#include "engine/async/task.h"
#include "engine/math/math.h"

namespace vorn {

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

/// Chooses at run time which element a cheat stands for.
class ICheatElementSelector : public virtual Tracked {
public:
    virtual Ref<ICheatElement> CheatElementSelected() const = 0;
};

}  // namespace vorn
