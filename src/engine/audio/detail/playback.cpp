/*
 * Moves fades and clips along the unscaled clock, with the device merely following. A playback is
 * advanced each frame and then sounded; it takes a channel when it becomes audible and gives it
 * back when it is held or has no gain.
 */
#include "engine/audio/detail/playback.h"

namespace vorn::detail {

float Fader::Value(const Clock& clock) const {
    const double now = clock.Now(TimeBase::Unscaled);
    // A fade of no length has its end at its beginning and returns here before the division by
    // zero.
    return now >= end ? to : Lerp(from, to, static_cast<float>((now - begin) / (end - begin)));
}

void Fader::FadeTo(float target, float seconds, const Clock& clock) {
    // Read first, because Value depends on the fields that are set next.
    from = Value(clock);
    to = target;
    begin = clock.Now(TimeBase::Unscaled);
    end = begin + seconds;
}

Playback::Playback(const SoundClip& clip, bool loops, float pitch, float delay, const Clock& clock)
    : clip(&clip), loops(loops), pitch(pitch), position(-std::max(delay, 0.0f) * pitch), firstFrame(clock.Frame()) {}

bool Playback::Advance(const Clock& clock) {
    // The step of the frame in which it began had passed before that.
    if (paused || clock.Frame() == firstFrame) return true;
    const double next = position + clock.Step(TimeBase::Unscaled) * pitch;
    // A delay ends at exactly 0, so that the clip's start isn't skipped: from -0.01, a step of
    // 0.02 gives 0 and not 0.01.
    position = position < 0 ? std::min(next, 0.0) : next;
    // Keeps the overshoot: 10.5 in a clip of 10 seconds goes on at 0.5.
    if (loops && position > 0) position = std::fmod(position, clip->seconds);
    return position < clip->seconds;
}

void Playback::Sound(SoundDevice& device, SoundDevice::Settings settings) {
    settings.pitch = pitch;
    if (IsHeld() || settings.gain <= 0) {
        Silence(&device);
    } else if (!channel) {
        channel = device.Start(clip->file, loops, position, settings);
    } else if (settings != applied) {
        device.Adjust(*channel, settings);
    }
    // Stored even while silent; a later start passes the full settings anyway.
    applied = settings;
}

void Playback::Silence(SoundDevice* device) {
    if (!channel) return;
    if (position < clip->seconds) {
        device->Stop(*channel);
    } else {
        device->Release(*channel);
    }
    channel.reset();
}

}  // namespace vorn::detail
