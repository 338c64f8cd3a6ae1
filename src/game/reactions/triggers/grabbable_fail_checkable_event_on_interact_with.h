#pragma once

#include "game/reactions/events/event_raiser.h"

namespace vorn {

/// Sits on an item, and fails its event when a reaction takes the item from the hand and puts it in its place.
class GrabbableFailCheckableEventOnInteractWith final : public Component, public EventRaiser {
public:
    static void Describe(Schema<GrabbableFailCheckableEventOnInteractWith>& schema) {
        DescribeEvent(schema, "eventToFailName");
    }

    void FailEvent() const { Fail(); }
};

}  // namespace vorn
