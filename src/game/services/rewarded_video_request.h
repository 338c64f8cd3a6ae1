#pragma once

#include <functional>
#include <string>

#include "engine/async/event.h"

namespace vorn {

class IAdsService;

/// A component's wait for the result of its own video. It listens from the request to the result only, so it can
/// neither be paid twice nor collect the reward of another placement.
class RewardedVideoRequest {
public:
    /// Replaces a pending request. `onReward` runs only if the video is watched to its end while `owner` lives.
    void Show(IAdsService& adsService, const std::string& placementName, const Tracked& owner,
              std::function<void()> onReward);

    bool IsPending() const { return result.IsConnected(); }

private:
    Connection result;
};

}  // namespace vorn
