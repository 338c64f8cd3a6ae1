#pragma once

#include "engine/async/tracked.h"

namespace vorn {

/// Puts a component back into the state that it had when the level began.
class IRestorer : public virtual Tracked {
public:
    virtual void Restore() = 0;
};

/// A zone that runs reactions. The player's zone detector calls it at every passage.
class IHintTrigger : public virtual Tracked {
public:
    virtual void OnEnterZone() = 0;
    virtual void OnExitZone() = 0;
};

}  // namespace vorn
