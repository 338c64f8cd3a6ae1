/*
 * Passes analytics events on to the injected `Analytics`, and runs the store's review prompt in
 * two steps, request and launch. `InAppReviewManager` holds no review state: it only raises
 * events, which `StoreInAppReview` picks up from its creation on. The ticket from a successful
 * request is what joins the two steps, so a `Show` without one ends quietly.
 */
#include "engine/platform/review_store.h"
#include "engine/scene/component.h"
#include "game/services/interfaces/analytics.h"
#include "game/services/service_families.h"

namespace vorn {
namespace {

class AnalyticsService final : public Component, public virtual IAnalyticsService {
public:
    static void Describe(Schema<AnalyticsService>& schema) { schema.Inject(&AnalyticsService::analytics); }

    void CustomEvent(const std::string& eventName, const AnalyticsValues& values) override {
        analytics->Send(eventName, values);
    }
    void SimpleEvent(const std::string& eventName) override { analytics->Send(eventName); }

private:
    Ref<Analytics> analytics;
};

class InAppReviewManager final : public Component, public virtual IInAppReviewManager {
public:
    void Initialize() override { OnInitialize.Raise(); }
    void Show() override { OnShowEvent.Raise(); }
};

/// Asks the `IReviewStore` on its own object for the prompt. Each showing needs an `Initialize` of its own.
class StoreInAppReview final : public Component, public virtual IInAppReview {
public:
    static void Describe(Schema<StoreInAppReview>& schema) { schema.Inject(&StoreInAppReview::inAppReviewManager); }

    Task<> Initialize() override {
        // Looked up before the first wait. `Show` uses this reference only when it has a ticket,
        // and a ticket can come only from the request below, so the reference is set by then.
        reviewManager = GetObject().Require<IReviewStore>();
        co_await NextFrame();
        const ReviewOffer offer = co_await reviewManager->RequestReview();
        if (offer.error == ReviewError::NoError) {
            // A refused request is only logged. `playReviewInfo` is left as it was, so on a first
            // request `Show` finds it empty and does nothing.
            playReviewInfo = offer.ticket;
        } else {
            Log().Warning("errror de request {}", EnumName(offer.error));
        }
    }

    Task<> Show() override {
        // Taken at once, so that a second request during the launch cannot use it again.
        const std::optional<ReviewTicket> ticket = std::exchange(playReviewInfo, std::nullopt);
        // Also the way out when `Show` comes before the request has finished.
        if (!ticket) co_return;
        const ReviewError error = co_await reviewManager->LaunchReview(*ticket);
        if (error != ReviewError::NoError) co_return Log().Warning("errror de Show {}", EnumName(error));
        co_await NextFrame();
    }

private:
    void OnCreated() override {
        inAppReviewManager->OnInitialize.Add(this, &StoreInAppReview::Initialize);
        inAppReviewManager->OnShowEvent.Add(this, &StoreInAppReview::Show);
    }

    Ref<IInAppReviewManager> inAppReviewManager;
    Ref<IReviewStore> reviewManager;
    std::optional<ReviewTicket> playReviewInfo;
};

/// For a platform on which the game asks for no review.
class IosInAppReview final : public Component, public virtual IInAppReview {
public:
    // Subscribes to no manager events, and both calls return without touching a store.
    Task<> Initialize() override { return {}; }
    Task<> Show() override { return {}; }
};

}  // namespace

void RegisterAnalyticsAndReview(TypeRegistry& types) {
    types.Add<AnalyticsService, InAppReviewManager, StoreInAppReview, IosInAppReview>();
}

}  // namespace vorn
