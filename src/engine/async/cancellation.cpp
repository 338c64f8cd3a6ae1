/*
 * Cancelling marks a shared state once and raises its callbacks, which also carries a parent's
 * cancellation to linked sources.
 */
#include "engine/async/cancellation.h"

namespace vorn {

void detail::CancellationState::Cancel() {
    if (std::exchange(cancelled, true)) return;
    const Event<> callbacks = std::exchange(onCancel, {});
    callbacks.Raise();
}

CancellationSource::CancellationSource() : state(new detail::CancellationState) {}

CancellationSource::CancellationSource(const CancellationToken& parent) : CancellationSource() {
    // The raw pointer holds because the link dies with the child's state.
    state->parentLink = parent.OnCancel([child = state.Get()] { child->Cancel(); });
}

CancellationToken CancellationSource::Restart(const CancellationToken& parent) {
    const CancellationSource previous = std::exchange(*this, CancellationSource{parent});
    CancellationToken token = Token();
    // Callbacks run inside this call and may restart this source, so the token is taken first.
    previous.Cancel();
    return token;
}

}  // namespace vorn
