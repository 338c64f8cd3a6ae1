#pragma once

#include "engine/async/event.h"

namespace vorn {

struct AdConsent {
    bool gdprConsent = false;
    bool underAgeOfConsent = false;
    bool doNotSell = false;
};

enum class RewardedVideoEvent { Error = -1, Opened = 1001, Closed = 1002, Reward = 2001 };

/// What the game needs of a source of advertisements. Everything is reported on the main thread.
class IAdNetwork : public virtual Tracked {
public:
    virtual void SetConsent(const AdConsent& consent) = 0;
    virtual void Initialize() = 0;
    virtual bool IsRewardedVideoReady() const = 0;
    virtual void ShowRewardedVideo(std::string_view placement) = 0;

    /// With whether it succeeded and, if not, why.
    Event<bool, std::string_view> OnInitialized;
    /// With the reason of an error. A video reports `Opened`, then `Reward` and `Closed` or `Closed` alone; one that
    /// cannot be shown reports `Error` alone.
    Event<RewardedVideoEvent, std::string_view> OnRewardedVideo;
};

}  // namespace vorn
