#include "engine/platform/frame_pacer.h"

#include <algorithm>

namespace vorn {

// Counting from when the last frame was due, not from when it began, keeps oversleeping from lowering the rate. A late
// frame is not made up for.
FramePacer::Time FramePacer::NextFrame(Time now, int framesPerSecond) {
    if (framesPerSecond > 0) due += Time::duration{std::chrono::seconds{1}} / framesPerSecond;
    due = std::max(due, now);
    return due;
}

}  // namespace vorn
