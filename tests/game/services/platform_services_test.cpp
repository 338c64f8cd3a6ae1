/*
 * Covers services that face the platform: text lookup by language, rewarded videos, analytics
 * events and review prompts. Requests go in through the service interfaces, and the outcome is
 * read from return values, a result signal or counted log lines. Videos and reviews need simulated
 * time to proceed, so those tests advance the world between a request and its check.
 */
#include "engine/audio/audio.h"
#include "engine/platform/local_ad_network.h"
#include "engine/platform/review_store.h"
#include "engine/ui/controls.h"
#include "game/core/interfaces/run.h"
#include "game/core/interfaces/settings.h"
#include "game/services/interfaces/ads.h"
#include "game/services/interfaces/analytics.h"
#include "game/services/interfaces/localization.h"
#include "game/support/game_world.h"

namespace vorn {
namespace {

using testing::ElementsAre;

TEST(LocalizationService, MapsIdsToLanguagesAndMarksWhatIsMissing) {
    // Each text lists its translations in language order, here English and then Spanish. An empty
    // entry counts as missing and is answered with the id and a mark.
    GameWorld world{"Text: {test_key: [Key, Llave], test_half: [Half, '']}"};
    world.InstallServices();
    auto& texts = world.Resolve<ILocalizationService>();
    EXPECT_EQ(texts.GetLocalizedText("test_key"), "Key");
    texts.SetLanguage(texts.GetLanguageID("Spanish"));
    // An id outside the known languages is ignored, and Spanish stays in force.
    texts.SetLanguage(99);
    EXPECT_EQ(texts.CurrentLanguage(), "Spanish");
    EXPECT_EQ(texts.GetLocalizedText("test_key"), "Llave");
    EXPECT_EQ(texts.GetLocalizedText("test_half"), "test_half - not translated -");
    EXPECT_FALSE(texts.ExistsTranslation("test_half"));
    EXPECT_EQ(texts.GetLocalizedText(""), "");
    // Names are matched by case, and an unknown name gives 0 instead of an error.
    EXPECT_EQ(texts.GetLanguageID("spanish"), 0);
}

class RewardedVideos : public GameTest {
protected:
    RewardedVideos() {
        ads.RewardedAdResult
            .Connect(nullptr,
                     [this](bool rewarded) {
                         // The answer must come after the game is released, so that a listener
                         // already finds time running at normal speed.
                         EXPECT_EQ(world.GetClock().TimeScale(), 1);
                         results.push_back(rewarded);
                     })
            .Keep();
    }

    IAdsService& ads = world.Resolve<IAdsService>();
    // One entry for each answer, so comparing the whole list also shows that no video answered
    // twice.
    std::vector<bool> results;
};

TEST_F(RewardedVideos, AWatchedVideoHoldsGameAndMusicAndCountsAtTheEndOfTheRun) {
    MusicPlayer& music = world.Get<Audio>().Music();
    music.Start("Chase");
    ASSERT_TRUE(ads.RewardedVideoReady());
    // A placement without a name is logged as unnamed.
    ads.ShowRewardedAd("");
    world.Run(1);
    EXPECT_EQ(world.GetClock().TimeScale(), 0);
    EXPECT_TRUE(music.IsPaused());

    // One second of the video has already passed, so running its full length again is sure to
    // reach the end.
    world.Run(LocalAdNetwork::kVideoSeconds);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_FALSE(music.IsPaused());
    EXPECT_EQ(world.Logged("Analytics: ShowRewarded_unnamed"), 1);
    EXPECT_EQ(world.Logged("Analytics: RewardedAdClosed"), 1);
    // A watched video first counts for the current run only. After EndGame and StartGame the count
    // of the run is back to 0 and the 1 has moved to the total.
    EXPECT_EQ(ads.DisplayedRVAmountLastGame(), 1);
    EXPECT_EQ(ads.DisplayedRVAmount(), 0);

    world.Resolve<IGameRestarter>().EndGame();
    world.Resolve<IGameRestarter>().StartGame();
    EXPECT_EQ(ads.DisplayedRVAmountLastGame(), 0);
    EXPECT_EQ(ads.DisplayedRVAmount(), 1);
}

TEST_F(RewardedVideos, AVideoThatIsClosedEarlyOrFailsAnswersFalseOnce) {
    // The second pass raises an error and then also clicks Close. Both could answer, but only one
    // false may arrive. Neither pass counts as a displayed video or logs RewardedAdClosed.
    for (const bool fails : {false, true}) {
        results.clear();
        ads.ShowRewardedAd("Traps");
        world.Run(1);
        if (fails) world.Get<LocalAdNetwork>().OnRewardedVideo.Raise(RewardedVideoEvent::Error, "no fill");
        world.On<Button>("RewardedVideo/Close").Click();
        world.Frames(2);
        EXPECT_THAT(results, ElementsAre(false));
    }
    EXPECT_EQ(world.Logged("the error message:no fill"), 1);
    EXPECT_EQ(world.Logged("RewardedAdClosed"), 0);
    EXPECT_EQ(ads.DisplayedRVAmountLastGame(), 0);
}

using Reporting = GameTest;

TEST_F(Reporting, AnEventIsLoggedWithItsValues) {
    // The values are logged sorted by name, so Name comes before WithTraps although it is given
    // last.
    world.Resolve<IAnalyticsService>().CustomEvent(
        "StartGame", {{"GameMode", DifficultyMode::Hard}, {"Lifes", 3}, {"WithTraps", false}, {"Name", "x"}});
    EXPECT_EQ(world.Logged("Analytics: StartGame GameMode=Hard Lifes=3 Name=x WithTraps=false"), 1);
}

TEST_F(Reporting, EachReviewPromptNeedsItsOwnPreparation) {
    auto& review = world.Resolve<IInAppReviewManager>();
    // Without a preparation this does nothing, and the Initialize that follows does not prompt by
    // itself either.
    review.Show();
    review.Initialize();
    world.Frames(10);
    EXPECT_EQ(world.Logged("asked for a review"), 0);
    // The first Show uses up the one preparation; the other nine find none left and pass without
    // an error.
    for (int attempt = 0; attempt < 10; ++attempt) {
        review.Show();
        world.Frames();
    }
    EXPECT_EQ(world.Logged("asked for a review"), 1);
    EXPECT_EQ(world.Logged("errror"), 0);
}

/// Refuses the first request, and every launch.
class FailingStore final : public Component, public virtual IReviewStore {
    Task<ReviewOffer> RequestReview() override {
        // The old value of the counter is compared, so request 0 fails and request 1 succeeds,
        // which lets the second attempt get as far as the launch.
        co_return ReviewOffer{requests++ == 0 ? ReviewError::StoreUnavailable : ReviewError::NoError};
    }
    Task<ReviewError> LaunchReview(ReviewTicket) override { co_return ReviewError::InvalidTicket; }

    int requests = 0;
};

TEST(Review, TheStoresErrorsAreOnlyLogged) {
    GameWorld world{"Template: {services/review: {components: [InAppReviewManager, FailingStore, StoreInAppReview]}}"};
    // Registered before the services are installed, because the template above names this type.
    world.Types().Add<FailingStore>();
    world.InstallServices();
    auto& review = world.Resolve<IInAppReviewManager>();
    for (int attempt = 0; attempt < 2; ++attempt) {
        review.Initialize();
        // The request must have finished before Show can act on its result. The first attempt ends
        // with the request error, and the second reaches the launch error, so each is logged once.
        world.Frames(2);
        review.Show();
    }
    EXPECT_EQ(world.Logged("errror de request StoreUnavailable"), 1);
    EXPECT_EQ(world.Logged("errror de Show InvalidTicket"), 1);
}

}  // namespace
}  // namespace vorn
