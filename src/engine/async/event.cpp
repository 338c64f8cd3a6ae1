/*
 * Edits the handler list of an event without disturbing a raise, which walks its own snapshot.
 * Adding and removing share one step that gives the event an unshared list and sweeps out dead
 * handlers. Disconnecting only marks the slot, so its entry stays until a later edit.
 */
#include "engine/async/event.h"

#include <algorithm>

namespace vorn {
namespace detail {

Slot::Call::~Call() {
    // When a lambda disconnects itself, its captures last until the outermost of its nested calls
    // returns.
    if (--slot.calls == 0 && !slot.connected) slot.DropCaptures();
}

void Slot::Disconnect() {
    connected = false;
    if (calls == 0) DropCaptures();
}

bool Handler::IsSameAs(const Handler& other) const {
    return owner == other.owner && slot == other.slot && object == other.object && member == other.member;
}

std::vector<Handler>& EventBase::Edit() {
    // Dropping a lambda can drop a promise and so run any code: it must not happen while the list is being changed.
    std::vector<Shared<Slot>> dropped;
    // Releasing a dropped slot may run code that edits this event, so the sweep repeats until it
    // drops none.
    do {
        dropped.clear();
        if (!list || !list->HasOneHolder()) {
            Shared<HandlerList> copy{new HandlerList};
            if (list) copy->handlers = list->handlers;
            list = std::move(copy);
        }
        std::erase_if(list->handlers, [&](const Handler& handler) {
            if (handler.IsLive()) return false;
            if (handler.slot && handler.slot->IsConnected()) dropped.push_back(handler.slot);
            return true;
        });
    } while (!dropped.empty());
    return list->handlers;
}

void EventBase::Append(Handler handler) { Edit().push_back(std::move(handler)); }

void EventBase::AppendOnce(Handler handler) {
    const auto isSame = [&](const Handler& other) { return handler.IsSameAs(other); };
    if (!list || std::ranges::none_of(list->handlers, isSame)) Append(std::move(handler));
}

void EventBase::RemoveLast(const Handler& handler) {
    if (!list) return;
    std::vector<Handler>& handlers = Edit();
    const auto match =
        std::find_if(handlers.rbegin(), handlers.rend(), [&](const Handler& other) { return handler.IsSameAs(other); });
    // The base of a reverse iterator lies one past its element: in [A, B, A], removing A erases
    // index 2.
    if (match != handlers.rend()) handlers.erase(std::next(match).base());
}

void EventBase::AppendAll(const EventBase& other) {
    // This second hold makes Edit copy the list when an event is appended to itself, so the source
    // stays intact during the insertion.
    const Shared<HandlerList> source = other.list;
    if (!source) return;
    std::vector<Handler>& handlers = Edit();
    handlers.insert(handlers.end(), source->handlers.begin(), source->handlers.end());
}

void EventBase::RemoveEach(const EventBase& other) {
    const Shared<HandlerList> source = other.list;
    if (!source) return;
    for (const Handler& handler : source->handlers) RemoveLast(handler);
}

}  // namespace detail

Connection& Connection::operator=(Connection&& other) noexcept {
    const Connection replaced{std::exchange(slot, std::move(other.slot))};
    return *this;
}

void Connection::Disconnect() {
    if (const Shared<detail::Slot> ended = std::move(slot)) ended->Disconnect();
}

}  // namespace vorn
