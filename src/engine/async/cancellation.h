#pragma once

#include "engine/async/errors.h"
#include "engine/async/event.h"

namespace vorn {
namespace detail {

struct CancellationState final : Counted {
    void Cancel();

    bool cancelled = false;
    Event<> onCancel;
    Connection parentLink;
};

}  // namespace detail

/// Tells a flow that it should stop. The default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancelled() const { return state && state->cancelled; }
    void ThrowIfCancelled() const {
        if (IsCancelled()) throw Cancelled{};
    }

    /// Runs the callback inside the cancelling call, or at once when the token is cancelled already.
    template <class Function>
    Connection OnCancel(Function callback) const {
        if (IsCancelled()) {
            callback();
            return {};
        }
        return state ? state->onCancel.Connect(nullptr, std::move(callback)) : Connection{};
    }

private:
    friend class CancellationSource;
    explicit CancellationToken(Shared<detail::CancellationState> state) : state(std::move(state)) {}

    Shared<detail::CancellationState> state;
};

/// Hands out tokens and cancels them. Dropping or replacing a source cancels nothing.
class CancellationSource {
public:
    CancellationSource();
    /// A source that is also cancelled when `parent` is.
    explicit CancellationSource(const CancellationToken& parent);

    CancellationToken Token() const { return CancellationToken{state}; }
    bool IsCancelled() const { return state->cancelled; }
    void Cancel() const { state->Cancel(); }

    /// Cancels the tokens handed out so far and answers a fresh one: for a flow that supersedes its previous run.
    CancellationToken Restart(const CancellationToken& parent = {});

private:
    Shared<detail::CancellationState> state;
};

}  // namespace vorn
