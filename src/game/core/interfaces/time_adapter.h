#pragma once

#include <chrono>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"

namespace vorn {

using Seconds = std::chrono::duration<double>;

/// Waits on game time, which a pause stops. A wait of 0 does not yield; a cancelled token ends it as cancelled.
class ITimeAdapter : public virtual Tracked {
public:
    virtual Task<> Delay(int milliseconds, CancellationToken token = {}) = 0;
    virtual Task<> Delay(Seconds time, CancellationToken token = {}) = 0;
    /// Would silently be cut to whole milliseconds: write `Seconds{time}`.
    Task<> Delay(double time, CancellationToken token = {}) = delete;
};

}  // namespace vorn
