/*
 * Ties one video request to one result and drops the connection once that result arrives.
 */
#include "game/services/rewarded_video_request.h"

#include "game/services/interfaces/ads.h"

namespace vorn {

void RewardedVideoRequest::Show(IAdsService& adsService, const std::string& placementName, const Tracked& owner,
                                std::function<void()> onReward) {
    result = adsService.RewardedAdResult.Connect(&owner, [this, onReward = std::move(onReward)](bool rewarded) {
        result.Disconnect();
        if (rewarded) onReward();
    });
    // Comes after the connection, so that a result raised during this call is still heard.
    adsService.ShowRewardedAd(placementName);
}

}  // namespace vorn
