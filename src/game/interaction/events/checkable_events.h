/*
 * Declares the two services that hand out shared events by name, one for plain events and one for
 * events carrying asset data.
 */
#pragma once

#include <map>

#include "engine/scene/world.h"
#include "game/interaction/interfaces/named_events.h"

namespace vorn {

// `std::less<>` allows a lookup by string_view without building a string.
template <class NamedEvent>
using EventsByName = std::map<std::string, std::shared_ptr<NamedEvent>, std::less<>>;

class CheckableEventsProvider final : public Service, public ICheckableEventsProvider {
public:
    std::shared_ptr<ICheckableSimpleEvent> GetCheckableEvent(std::string_view name) override;
    // Whoever still holds an old event keeps it, but the next request for its name creates a
    // separate, unachieved one.
    void Reset() override { checkableEvents.clear(); }

private:
    EventsByName<ICheckableSimpleEvent> checkableEvents;
};

class CheckableAssetEventsProvider final : public Service, public ICheckableAssetEventsProvider {
public:
    std::shared_ptr<ICheckableTypedEvent<IAssetData>> GetCheckableEvent(std::string_view name) override;
    void Reset() override { checkableEvents.clear(); }

private:
    EventsByName<ICheckableTypedEvent<IAssetData>> checkableEvents;
};

}  // namespace vorn
