#pragma once

#include "engine/async/task.h"

namespace vorn {

class TypeRegistry;

enum class ReviewError { NoError, StoreUnavailable, InvalidTicket };

/// The store's leave to show its review prompt once.
struct ReviewTicket {
    int number = 0;
};

struct ReviewOffer {
    ReviewError error = ReviewError::NoError;
    ReviewTicket ticket;
};

/// A store's way of asking the player for a review. Both steps take some frames.
class IReviewStore : public virtual Tracked {
public:
    virtual Task<ReviewOffer> RequestReview() = 0;
    virtual Task<ReviewError> LaunchReview(ReviewTicket ticket) = 0;
};

/// Registers the component `LocalReviewStore`, for a game that came from no store: its prompt is a line in the log.
void RegisterReviewTypes(TypeRegistry& types);

}  // namespace vorn
