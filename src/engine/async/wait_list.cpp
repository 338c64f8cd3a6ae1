/*
 * Parks flows until a test ends their wait, and wakes them from Poll. A closed list, a cancelled
 * token or a throwing condition ends a wait too, and await_resume then throws in the flow.
 */
#include "engine/async/wait_list.h"

namespace vorn {
namespace detail {

bool PolledWait::IsOver() {
    try {
        return list.closed || token.IsCancelled() || Test();
    } catch (...) {
        // Kept for the waiting flow, so that one bad condition doesn't break off the poll for the
        // others.
        error = std::current_exception();
        return true;
    }
}

void PolledWait::Enlist(Flow& suspended) { Park(suspended, list.waiting); }

void PolledWait::await_resume() const {
    if (error) std::rethrow_exception(error);
    if (list.closed) throw Cancelled{};
    token.ThrowIfCancelled();
}

}  // namespace detail

void WaitList::Poll() {
    Chain<detail::Waiter> untested;
    Chain<detail::Waiter> unfinished;
    untested.Take(waiting);
    while (detail::Waiter* waiter = untested.PopFront()) {
        if (static_cast<detail::PolledWait*>(waiter)->IsOver()) {
            waiter->Wake();
        } else {
            unfinished.PushBack(*waiter);
        }
    }
    // Waits that began during the loop go behind the older unfinished ones, which keeps the order.
    unfinished.Take(waiting);
    waiting.Take(unfinished);
}

void WaitList::Close() {
    // Set first, so that the poll finds every wait over.
    closed = true;
    Poll();
}

}  // namespace vorn
