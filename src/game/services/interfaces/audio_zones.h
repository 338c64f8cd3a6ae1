#pragma once

#include <string>

#include "engine/async/cancellation.h"
#include "engine/async/ref.h"

namespace vorn {

class IZoneDetector;

/// A volume of the level with an ambient sound of its own.
class IAudioZone : public virtual Tracked {
public:
    virtual const std::string& AmbientSound() const = 0;
};

/// Cross-fades the ambience as the player moves. It is found in the scene, not injected.
class IAudioZonesController : public virtual Tracked {
public:
    virtual void OnStartGame(const Ref<IZoneDetector>& zoneDetector) = 0;
    virtual void ForceEnterZone(const Ref<IAudioZone>& zone, CancellationToken token) = 0;
};

}  // namespace vorn
