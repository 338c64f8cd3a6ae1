#pragma once

#include <functional>
#include <optional>

#include "engine/async/event.h"
#include "game/enemies/ai/interfaces/perception.h"

namespace vorn::playtest {

/// Whether an enemy's eyes are open. Its sight reports the player seen or lost at every frame while they are, and not
/// at all while they are shut, so the eyes are open while the last report is fresh.
class EyesWatch {
public:
    EyesWatch() = default;
    EyesWatch(const EyesWatch&) = delete;
    EyesWatch& operator=(const EyesWatch&) = delete;

    /// Starts watching these eyes, from now on the clock, and stops watching any others.
    void Watch(const Ref<IEnemySeeTarget>& eyes, std::function<double()> clock) {
        sight = eyes;
        now = std::move(clock);
        since = now();
        lastLook = -1;
        const auto look = [this] { lastLook = now(); };
        seen = sight->OnTargetSeen.Connect(nullptr, look);
        lost = sight->OnTargetLost.Connect(nullptr, look);
    }

    const Ref<IEnemySeeTarget>& Sight() const { return sight; }

    /// Nothing until they have been watched long enough to say.
    std::optional<bool> Open() const {
        if (now() - since < kKnownAfter) return std::nullopt;
        return now() - lastLook < kShutAfter;
    }

private:
    /// Watched for less than this, the eyes have not had the time to say.
    static constexpr double kKnownAfter = 0.3;
    /// The sight reports once a frame; so long without a report, its eyes are shut.
    static constexpr double kShutAfter = 0.15;

    Ref<IEnemySeeTarget> sight;
    std::function<double()> now;
    Connection seen;
    Connection lost;
    double since = 0;
    double lastLook = -1;
};

}  // namespace vorn::playtest
