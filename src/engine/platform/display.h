#pragma once

#include "engine/scene/world.h"

namespace vorn {

/// How the game wants its frames shown. The window and the frame loop follow it; without them it only remembers.
class Display final : public System {
public:
    explicit Display(World&) {}

    /// The most frames in a second; 0 for no cap.
    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }

    bool VerticalSync() const { return verticalSync; }
    void SetVerticalSync(bool on) { verticalSync = on; }

    /// Whether the screen is kept from going to sleep.
    bool KeepsAwake() const { return keepsAwake; }
    void SetKeepsAwake(bool on) { keepsAwake = on; }

private:
    int targetFrameRate = 60;
    bool verticalSync = false;
    bool keepsAwake = false;
};

}  // namespace vorn
