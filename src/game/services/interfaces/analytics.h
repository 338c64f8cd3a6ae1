#pragma once

#include <string>

#include "engine/async/event.h"
#include "engine/async/task.h"
#include "engine/platform/analytics.h"

namespace vorn {

/// Reports what happens in the game.
class IAnalyticsService : public virtual Tracked {
public:
    /// The values are written `{{"GameMode", DifficultyMode::Easy}, {"Lifes", 3}}`.
    virtual void CustomEvent(const std::string& eventName, const AnalyticsValues& values) = 0;
    virtual void SimpleEvent(const std::string& eventName) = 0;
};

/// Relays requests for a review to the store's review component.
class IInAppReviewManager : public virtual Tracked {
public:
    virtual void Initialize() = 0;
    virtual void Show() = 0;

    Event<> OnInitialize;
    Event<> OnShowEvent;
};

/// One platform's way of asking for a review.
class IInAppReview : public virtual Tracked {
public:
    virtual Task<> Initialize() = 0;
    virtual Task<> Show() = 0;
};

}  // namespace vorn
