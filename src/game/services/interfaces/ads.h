#pragma once

#include <string>

#include "engine/async/event.h"

namespace vorn {

/// Rewarded videos.
class IAdsService : public virtual Tracked {
public:
    virtual bool RewardedVideoReady() const = 0;
    virtual int DisplayedRVAmount() const = 0;
    virtual int DisplayedRVAmountLastGame() const = 0;

    /// The game is paused until the video ends.
    virtual void ShowRewardedAd(const std::string& placementName) = 0;

    Event<> OnAdStarted;
    /// At every end of a video, before its result.
    Event<> OnAdClosed;
    /// Once for each video: whether the reward was earned.
    Event<bool> RewardedAdResult;
    /// After each reward, with `RewardedVideoReady`.
    Event<bool> OnRewardedVideoAvailableEvent;
};

/// Something that offers a video only while there is one.
class IListenAdsAvailable : public virtual Tracked {
public:
    virtual void OnRewardedVideoAvailable(bool available) = 0;
};

}  // namespace vorn
