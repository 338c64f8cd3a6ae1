/*
 * Pauses the game for a rewarded video and turns the network's events into two signals:
 * `OnAdClosed`, on which the game resumes, and `RewardedAdResult`, which answers the caller. The
 * service subscribes to both itself, so resuming and counting run beside any outside listeners.
 * `resultDue` links a request to its answer across the events in between. Rewards are counted per
 * run and added to the total when the run ends.
 */
#include "engine/platform/local_ad_network.h"
#include "game/core/interfaces/run.h"
#include "game/services/interfaces/ads.h"
#include "game/services/interfaces/analytics.h"
#include "game/services/service_families.h"

namespace vorn {
namespace {

/// Holds the game still for a rewarded video, and counts the rewards.
class MediationAdsService final : public Component, public virtual IAdsService {
public:
    static void Describe(Schema<MediationAdsService>& schema) {
        schema.Inject(&MediationAdsService::gameRestarter, &MediationAdsService::analyticsService,
                      &MediationAdsService::pause);
    }

    bool RewardedVideoReady() const override { return Network().IsRewardedVideoReady(); }
    int DisplayedRVAmount() const override { return displayedRVAmount; }
    int DisplayedRVAmountLastGame() const override { return displayedRVAmountLastGame; }

    void ShowRewardedAd(const std::string& placementName) override {
        const std::string placement = placementName.empty() ? "unnamed" : placementName;
        analyticsService->SimpleEvent("ShowRewarded_" + placement);
        // The pause and `resultDue` both come before the network call, so that a failure reported
        // during that call finds a game to resume and a result to give.
        pause->PauseGame(/*showMenu=*/false, {});
        resultDue = true;
        Network().ShowRewardedVideo(placement);
    }

private:
    IAdNetwork& Network() const { return GetWorld().Get<LocalAdNetwork>(); }

    void OnCreated() override {
        OnAdClosed.Add(this, &MediationAdsService::ResumeAfterVideo);
        RewardedAdResult.Add(this, &MediationAdsService::CountReward);
        // Consent and both listeners are in place before `Initialize`, so anything the network
        // reports during that call is already handled.
        Network().SetConsent({.gdprConsent = true, .underAgeOfConsent = true, .doNotSell = false});
        Network().OnInitialized.Add(this, &MediationAdsService::OnNetworkInitialized);
        Network().OnRewardedVideo.Add(this, &MediationAdsService::OnRewardedVideo);
        Network().Initialize();
        gameRestarter->OnStartGame.Add(this, &MediationAdsService::OnStartGame);
        gameRestarter->OnEndGame.Add(this, &MediationAdsService::OnEndGame);
    }

    void OnStartGame() { displayedRVAmountLastGame = 0; }
    // The total takes in a run only at its end. After runs with 2 and 1 rewards it is 3, and the
    // latest run's count stays 1 until the next start clears it.
    void OnEndGame() { displayedRVAmount += displayedRVAmountLastGame; }

    void OnNetworkInitialized(bool succeeded, std::string_view error) {
        if (succeeded) {
            Log().Info("Advertising is initialised");
        } else {
            Log().Warning("Advertising could not be initialised: {}", error);
        }
    }

    void OnRewardedVideo(RewardedVideoEvent event, std::string_view error) {
        switch (event) {
            case RewardedVideoEvent::Error:
                Log().Warning("Reward video advertising show failed, the error message:{}", error);
                // A failed show takes the same way out as a closed one; otherwise the game would
                // stay paused and the caller unanswered.
                EndVideo(/*rewarded=*/false);
                break;
            case RewardedVideoEvent::Opened:
                OnAdStarted.Raise();
                Log().Info("Reward video advertising has shown successful.");
                break;
            case RewardedVideoEvent::Closed:
                EndVideo(/*rewarded=*/false);
                Log().Info("Reward video advertising has been closed.");
                break;
            case RewardedVideoEvent::Reward:
                EndVideo(/*rewarded=*/true);
                break;
        }
    }

    /// A caller waits for a result. Left without one, it would be paid by the next video, whoever asked for that.
    void EndVideo(bool rewarded) {
        OnAdClosed.Raise();
        // If `Reward` comes first, it raises true and clears the flag, and the `Closed` after it
        // raises no second result. If `Closed` comes first, a later `Reward` is still passed on,
        // because `rewarded` alone is enough.
        if (std::exchange(resultDue, false) || rewarded) RewardedAdResult.Raise(rewarded);
    }

    void ResumeAfterVideo() {
        analyticsService->SimpleEvent("InterstitialAdClosed");
        pause->UnpauseGame(true);
    }

    void CountReward(bool rewarded) {
        if (!rewarded) return;
        analyticsService->SimpleEvent("RewardedAdClosed");
        // Tells listeners whether another video can be shown now that this one is used up.
        OnRewardedVideoAvailableEvent.Raise(RewardedVideoReady());
        pause->UnpauseGame(true);
        ++displayedRVAmountLastGame;
    }

    Ref<IGameRestarter> gameRestarter;
    Ref<IAnalyticsService> analyticsService;
    Ref<IPauseController> pause;
    /// The rewards of the runs that have ended, and of the latest run.
    int displayedRVAmount = 0;
    int displayedRVAmountLastGame = 0;
    bool resultDue = false;
};

}  // namespace

void RegisterAdsService(TypeRegistry& types) { types.Add<MediationAdsService>(); }

}  // namespace vorn
