#pragma once

#include "engine/async/tracked.h"

namespace vorn {

/// A place in which the player can hide.
class IHidingSpot : public virtual Tracked {
public:
    /// Gives a player who hides here his controls back at once. The caller moves him out.
    virtual void EndHiding() = 0;
};

}  // namespace vorn
