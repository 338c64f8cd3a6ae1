#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"

namespace vorn {

class WaitList;

namespace detail {

/// A wait that is tested when it begins and then once a frame.
class PolledWait : public Waiter {
public:
    PolledWait(WaitList& list, CancellationToken token) : list(list), token(std::move(token)) {}

    bool await_ready() { return IsOver(); }
    template <std::derived_from<Flow> F>
    void await_suspend(std::coroutine_handle<F> frame) {
        Enlist(frame.promise());
    }
    void await_resume() const;

protected:
    ~PolledWait() = default;

private:
    friend class vorn::WaitList;

    virtual bool Test() = 0;
    bool IsOver();
    void Enlist(Flow& suspended);

    WaitList& list;
    CancellationToken token;
    std::exception_ptr error;
};

template <class Condition>
class [[nodiscard]] ConditionWait final : public PolledWait {
public:
    ConditionWait(WaitList& list, Condition condition, CancellationToken token)
        : PolledWait(list, std::move(token)), condition(std::move(condition)) {}

private:
    bool Test() override { return static_cast<bool>(condition()); }

    Condition condition;
};

}  // namespace detail

/// The flows that wait for a condition.
class WaitList {
public:
    /// To be awaited. A cancelled token ends the wait at its next test, as cancelled.
    template <class Condition>
    detail::ConditionWait<Condition> Until(Condition condition, CancellationToken token = {}) {
        return {*this, std::move(condition), std::move(token)};
    }

    /// Resumes the flows whose wait is over, oldest first. Waits that begin meanwhile are left for the next call.
    void Poll();
    /// Ends every wait as cancelled, and from now on every new one too.
    void Close();

private:
    friend class detail::PolledWait;

    Chain<detail::Waiter> waiting;
    bool closed = false;
};

}  // namespace vorn
