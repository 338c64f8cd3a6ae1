#pragma once

#include "engine/async/event.h"
#include "engine/math/math.h"
#include "game/enemies/ai/interfaces/location.h"

namespace vorn {

enum class NoiseIntensity { Silence, Weak, Medium, Strong, Alarm };

/// Adds up the sounds that enemies may hear.
class INoiseManager : public virtual Tracked {
public:
    virtual bool SilentMode() const = 0;
    virtual void SetSilentMode(bool value) = 0;

    /// A `value` of 0 stands for the intensity's own amount.
    virtual void AddNoise(Vec3 position, NoiseIntensity intensity, float value = 0) = 0;
    virtual void SetToSilence() = 0;

    /// Raised inside `AddNoise` when the level is at or above the threshold.
    Event<Vec3, Location, NoiseIntensity> OnNoise;
};

}  // namespace vorn
