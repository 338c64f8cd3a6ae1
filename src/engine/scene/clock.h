#pragma once

#include <cstdint>

namespace vorn {

enum class TimeBase {
    /// Game time: it follows the time scale, so a pause stops it.
    Scaled,
    /// Frame time without the time scale. A very long frame counts as a shorter one.
    Unscaled,
    /// All the time that has passed.
    Wall,
};

/// The three clocks. They move once a frame, by what the application or a test feeds them.
class Clock {
public:
    /// The length of one physics step, in seconds of game time.
    static constexpr float kFixedStep = 1.0f / 60;
    static constexpr double kLongestFrame = 0.25;

    void Advance(double wallSeconds);
    /// Answers whether another physics step is due, and counts it as taken.
    bool TakeFixedStep();

    /// Seconds since the world began.
    double Now(TimeBase base = TimeBase::Scaled) const { return hands[static_cast<int>(base)].now; }
    /// The length of this frame in seconds. On the scaled clock it is 0 in a pause.
    float Step(TimeBase base = TimeBase::Scaled) const { return hands[static_cast<int>(base)].step; }
    std::uint64_t Frame() const { return frame; }

    float TimeScale() const { return timeScale; }
    /// Takes effect with the next frame.
    void SetTimeScale(float scale) { timeScale = scale > 0 ? scale : 0; }

private:
    struct Hand {
        void Advance(double seconds);

        double now = 0;
        float step = 0;
    };

    Hand hands[3];
    double unsimulated = 0;
    std::uint64_t frame = 0;
    float timeScale = 1;
};

}  // namespace vorn
