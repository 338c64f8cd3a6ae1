#pragma once

#include <chrono>

namespace vorn {

/// Works out when frames should begin so that they keep to a rate. It reads no clock itself.
class FramePacer {
public:
    using Time = std::chrono::steady_clock::time_point;

    explicit FramePacer(Time start) : due(start) {}

    /// When the next frame is due, now that one has ended; never before `now`. A rate of 0 is no cap.
    Time NextFrame(Time now, int framesPerSecond);

private:
    Time due;
};

}  // namespace vorn
