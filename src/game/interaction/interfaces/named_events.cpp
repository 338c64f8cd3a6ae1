/*
 * Builds the by-name calls on GetCheckableEvent, so even a query such as NoneAchieved makes an
 * event that did not exist yet.
 */
#include "game/interaction/interfaces/named_events.h"

#include <algorithm>

namespace vorn {

void ICheckableEventsProvider::Achieve(std::string_view name, bool justOnce) {
    const auto event = GetCheckableEvent(name);
    if (!justOnce || !event->Achieved()) event->Achieve();
}

void ICheckableEventsProvider::Fail(std::string_view name, bool justOnce) {
    const auto event = GetCheckableEvent(name);
    // With `justOnce`, an event that is not achieved is skipped, so its OnFail stays silent even
    // if it never failed before.
    if (!justOnce || event->Achieved()) event->Fail();
}

bool ICheckableEventsProvider::AllAchieved(std::span<const std::string> names) {
    return std::ranges::all_of(names, [this](const std::string& name) { return IsAchieved(name); });
}

bool ICheckableEventsProvider::NoneAchieved(std::span<const std::string> names) {
    return std::ranges::none_of(names, [this](const std::string& name) { return IsAchieved(name); });
}

}  // namespace vorn
