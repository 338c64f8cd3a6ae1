#pragma once

#include "engine/scene/component.h"
#include "game/interaction/interfaces/named_events.h"

namespace vorn {

/// The part of a reaction that achieves or fails one named event.
class EventRaiser {
protected:
    /// Each reaction has its own names for the event and for the "just once" flag. Without a flag it acts every time.
    template <class Reaction>
    static Schema<Reaction>& DescribeEvent(Schema<Reaction>& schema, std::string_view nameField,
                                           std::string_view onceField = {}) {
        schema.Required(nameField, &EventRaiser::eventName).Inject(&EventRaiser::checkableEventsProvider);
        return onceField.empty() ? schema : schema.Field(onceField, &EventRaiser::justOnce);
    }

    void Achieve() const { checkableEventsProvider->Achieve(eventName); }
    void Fail() const { checkableEventsProvider->Fail(eventName); }

    /// With the flag set, these leave an event alone that is in that state already.
    void AchieveIfDue() const { checkableEventsProvider->Achieve(eventName, justOnce); }
    void FailIfDue() const { checkableEventsProvider->Fail(eventName, justOnce); }

    bool justOnce = true;

private:
    std::string eventName;
    Ref<ICheckableEventsProvider> checkableEventsProvider;
};

}  // namespace vorn
