#pragma once

#include <optional>
#include <vector>

#include "engine/async/event.h"
#include "engine/async/ref.h"

namespace vorn {

class ShowViewCondition;

/// Something that must hold for a context button to show.
class IShowViewCondition : public virtual Tracked {
public:
    virtual bool ConditionIsMet() const = 0;

    /// Raised when the answer may have changed.
    Event<> OnConditionsDirtyEvent;
};

/// Offers one of the HUD's shared context buttons.
class IShowUIButton : public virtual Tracked {
public:
    virtual bool MetAllConditions() const = 0;
    /// No list at all is not the same as an empty one.
    virtual const std::optional<std::vector<Ref<ShowViewCondition>>>& Conditions() const = 0;

    virtual void OnShowButton() = 0;
    virtual void OnHideButton() = 0;

    Event<> OnClickView;
    Event<> OnShowView;
    Event<> OnHideView;
};

}  // namespace vorn
