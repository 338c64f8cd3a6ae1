#include "engine/scene/clock.h"

#include <algorithm>

namespace vorn {

void Clock::Hand::Advance(double seconds) {
    now += seconds;
    step = static_cast<float>(seconds);
}

void Clock::Advance(double wallSeconds) {
    const double unscaled = std::clamp(wallSeconds, 0.0, kLongestFrame);
    hands[static_cast<int>(TimeBase::Wall)].Advance(std::max(wallSeconds, 0.0));
    hands[static_cast<int>(TimeBase::Unscaled)].Advance(unscaled);
    hands[static_cast<int>(TimeBase::Scaled)].Advance(unscaled * timeScale);
    unsimulated += Step();
    ++frame;
}

bool Clock::TakeFixedStep() {
    // Without the slack, frames of almost exactly one step would alternate between no step and two.
    constexpr double kSlack = 0.002;
    if (unsimulated + kSlack < kFixedStep) return false;
    unsimulated -= kFixedStep;
    return true;
}

}  // namespace vorn
