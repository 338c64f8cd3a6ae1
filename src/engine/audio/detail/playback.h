#pragma once

#include "engine/audio/sound_bank.h"
#include "engine/audio/sound_device.h"
#include "engine/scene/clock.h"

namespace vorn::detail {

/// A value that moves evenly to its target on the unscaled clock.
class Fader {
public:
    explicit Fader(float value) : from(value), to(value) {}

    float Value(const Clock& clock) const;
    void FadeTo(float target, float seconds, const Clock& clock);

private:
    float from;
    float to;
    double begin = 0;
    double end = 0;
};

/// One clip on its way from start to end. The clock alone moves it; it holds a channel of the device only while it
/// can be heard, and takes a new one at the right place when it can be heard again.
class Playback {
public:
    Playback(const SoundClip& clip, bool loops, float pitch, float delay, const Clock& clock);

    /// Moves on by this frame, and answers false at the end.
    bool Advance(const Clock& clock);
    /// Makes the device play what is due. The pitch of the settings is the playback's own.
    void Sound(SoundDevice& device, SoundDevice::Settings settings);
    /// Gives the channel back, if it has one. A clip that has run to its end may ring out.
    void Silence(SoundDevice* device);

    bool IsHeld() const { return paused || position < 0; }
    bool IsPaused() const { return paused; }
    void SetPaused(bool value) { paused = value; }

private:
    const SoundClip* clip;
    bool loops;
    float pitch;
    /// Seconds into the clip; below 0 during the delay.
    double position;
    std::uint64_t firstFrame;
    bool paused = false;
    std::optional<SoundDevice::Channel> channel;
    SoundDevice::Settings applied;
};

}  // namespace vorn::detail
