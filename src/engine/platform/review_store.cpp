/*
 * Plays the part of a store with numbered tickets: a request issues a number, and a launch uses it
 * up.
 */
#include "engine/platform/review_store.h"

#include "engine/scene/component.h"

namespace vorn {
namespace {

class LocalReviewStore final : public Component, public virtual IReviewStore {
public:
    Task<ReviewOffer> RequestReview() override {
        co_await WaitForAnswer();
        // Numbers start at 1, so a default ticket, which holds 0, is never valid.
        unused.insert(++lastTicket);
        co_return ReviewOffer{.ticket = {lastTicket}};
    }

    Task<ReviewError> LaunchReview(ReviewTicket ticket) override {
        // The ticket is spent before the wait, so a second launch during those frames is refused.
        const bool valid = unused.erase(ticket.number) > 0;
        co_await WaitForAnswer();
        if (!valid) co_return ReviewError::InvalidTicket;
        Log().Info("Review: the player was asked for a review");
        co_return ReviewError::NoError;
    }

private:
    static constexpr int kAnswerFrames = 3;

    Task<> WaitForAnswer() {
        for (int frame = 0; frame < kAnswerFrames; ++frame) co_await NextFrame();
    }

    std::set<int> unused;
    int lastTicket = 0;
};

}  // namespace

void RegisterReviewTypes(TypeRegistry& types) { types.Add<LocalReviewStore>(); }

}  // namespace vorn
