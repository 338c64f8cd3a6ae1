/*
 * Checks that a shown video pays at most once and that a result counts only for a request that
 * still waits for it. The test raises RewardedAdResult by hand, because SilentAds reports nothing.
 */
#include "game/services/rewarded_video_request.h"

#include <gtest/gtest.h>

#include "game/services/interfaces/ads.h"

namespace vorn {
namespace {

/// Shows nothing: the test says how each video ends.
class SilentAds final : public IAdsService {
    bool RewardedVideoReady() const override { return true; }
    int DisplayedRVAmount() const override { return 0; }
    int DisplayedRVAmountLastGame() const override { return 0; }
    void ShowRewardedAd(const std::string&) override {}
};

TEST(RewardedVideoRequest, IsPaidOnceAndOnlyForItsOwnVideo) {
    SilentAds ads;
    const Tracked owner;
    RewardedVideoRequest request;
    int rewards = 0;
    const auto show = [&] { request.Show(ads, "Traps", owner, [&] { ++rewards; }); };

    show();
    ads.RewardedAdResult.Raise(false);
    ads.RewardedAdResult.Raise(true);
    EXPECT_EQ(rewards, 0);

    // Two shows before a result still make one payment, and the second success finds nothing
    // pending.
    show();
    show();
    ads.RewardedAdResult.Raise(true);
    ads.RewardedAdResult.Raise(true);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(request.IsPending());
}

}  // namespace
}  // namespace vorn
