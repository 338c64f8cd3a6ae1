#pragma once

#include <concepts>
#include <coroutine>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/errors.h"
#include "engine/async/tracked.h"

namespace vorn {

template <class T = void>
class Task;

namespace detail {

/// A suspended flow's place in the list of whatever it waits for. It lives in the flow's frame.
class Waiter : public ChainLink {
public:
    void Wake();

protected:
    /// May destroy the frame and this waiter with it, so it is the last thing an awaiter does.
    void Park(Flow& suspended, Chain<Waiter>& list);

private:
    Flow* flow = nullptr;
};

/// How a task ended, shared by everyone who holds the task.
class Outcome : public Counted {
public:
    enum class Status { Pending, Succeeded, Failed, Cancelled };

    /// Reports an error that nobody has awaited.
    ~Outcome() override;

    bool IsPending() const { return status == Status::Pending; }
    /// Ends the task and resumes its waiters, oldest first.
    void Settle(Status result);
    void ThrowUnlessSucceeded();

    Status status = Status::Pending;
    Chain<Waiter> waiters;
    std::exception_ptr error;
    /// The log line for an error, until somebody awaits it.
    std::string unseenError;
    int promises = 0;
};

template <class T>
struct ValueOutcome final : Outcome {
    std::optional<T> value;
};

template <>
struct ValueOutcome<void> final : Outcome {};

/// The running side of a task: the coroutine's promise object.
class Flow : public ChainLink {
public:
    Flow(const Tracked* owner, Outcome* outcome);
    ~Flow();

    static void* operator new(std::size_t size) { return PoolAllocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { PoolFree(frame, size); }

    struct Ending : std::suspend_always {
        void await_suspend(std::coroutine_handle<>) const noexcept { flow.End(flow.result); }
        Flow& flow;
    };

    std::suspend_never initial_suspend() noexcept { return {}; }
    Ending final_suspend() noexcept { return {{}, *this}; }
    void unhandled_exception();

    void Suspend();
    void Resume();
    /// A flow that is on the call stack is unwound at its next wait instead.
    void UnwindUnlessRunning();

protected:
    std::coroutine_handle<> frame;
    Shared<Outcome> outcome;

private:
    void End(Outcome::Status status) noexcept;

    Shared<Life> owner;
    Outcome::Status result = Outcome::Status::Succeeded;
    bool running = true;
};

template <class T>
struct ReturningFlow : Flow {
    using Flow::Flow;
    void return_value(T value) { static_cast<ValueOutcome<T>&>(*outcome).value.emplace(std::move(value)); }
};

template <>
struct ReturningFlow<void> : Flow {
    using Flow::Flow;
    void return_void() {}
};

template <class T>
struct TaskFlow final : ReturningFlow<T> {
    TaskFlow() : ReturningFlow<T>(nullptr, new ValueOutcome<T>) {}

    /// A member function's first parameter is its object, which becomes the flow's owner.
    template <class Self, class... Parameters>
        requires std::convertible_to<Self*, const Tracked*>
    explicit TaskFlow(Self& self, Parameters&...) : ReturningFlow<T>(&self, new ValueOutcome<T>) {}

    Task<T> get_return_object() {
        this->frame = std::coroutine_handle<TaskFlow>::from_promise(*this);
        return Task<T>{this->outcome};
    }
};

/// Waits for a task to end, however it ends.
class EndAwaiter : public Waiter {
public:
    explicit EndAwaiter(Shared<Outcome> outcome) : outcome(std::move(outcome)) {}

    bool await_ready() const { return !outcome || !outcome->IsPending(); }
    template <std::derived_from<Flow> F>
    void await_suspend(std::coroutine_handle<F> frame) {
        Park(frame.promise(), outcome->waiters);
    }
    void await_resume() const {}

protected:
    Shared<Outcome> outcome;
};

template <class T>
struct ResultAwaiter : EndAwaiter {
    using EndAwaiter::EndAwaiter;

    T await_resume() const {
        if (outcome) outcome->ThrowUnlessSucceeded();
        if constexpr (!std::is_void_v<T>) return outcome ? *static_cast<ValueOutcome<T>&>(*outcome).value : T{};
    }
};

}  // namespace detail

/// A flow that starts at once and runs to its first real wait. It can be awaited (any number of times), stored, or
/// dropped, and then runs on. A flow that is a member of a tracked object is unwound when that object is destroyed,
/// and whoever awaits it sees a cancellation. Take parameters by value: the caller's may be gone after the first wait.
template <class T>
class Task {
public:
    using promise_type = detail::TaskFlow<T>;

    /// A task that has already succeeded, with the default value.
    Task() = default;
    explicit Task(Shared<detail::Outcome> outcome) : outcome(std::move(outcome)) {}

    /// Any task can be held without its value.
    template <class U>
        requires(std::is_void_v<T> && !std::is_void_v<U>)
    Task(const Task<U>& other) : outcome(other.outcome) {}

    bool IsDone() const { return !outcome || !outcome->IsPending(); }
    bool Succeeded() const { return !outcome || outcome->status == detail::Outcome::Status::Succeeded; }
    bool WasCancelled() const { return outcome && outcome->status == detail::Outcome::Status::Cancelled; }
    /// What awaiting would answer or throw. The task must be done.
    T Result() const { return operator co_await().await_resume(); }

    detail::ResultAwaiter<T> operator co_await() const { return detail::ResultAwaiter<T>{outcome}; }
    /// Awaits the end without taking on the task's error or cancellation.
    detail::EndAwaiter Ended() const { return detail::EndAwaiter{outcome}; }

private:
    template <class>
    friend class Task;

    Shared<detail::Outcome> outcome;
};

/// A one-shot completion. Copies name the same completion; its waiters resume inside the call that completes it. When
/// the last copy is dropped or replaced while it is pending, they see a cancellation.
template <class T = void>
class Promise {
public:
    Promise() : outcome(new detail::ValueOutcome<T>) { ++outcome->promises; }
    Promise(const Promise& other) : outcome(other.outcome) { ++outcome->promises; }
    Promise& operator=(Promise other) {
        std::swap(outcome, other.outcome);
        return *this;
    }
    ~Promise() {
        if (--outcome->promises == 0) Cancel();
    }

    bool IsPending() const { return outcome->IsPending(); }

    /// These three do nothing, and answer false, when the promise is no longer pending.
    template <class... Value>
        requires(sizeof...(Value) == (std::is_void_v<T> ? 0 : 1))
    bool Complete(Value&&... value) const {
        if (!IsPending()) return false;
        if constexpr (!std::is_void_v<T>) {
            static_cast<detail::ValueOutcome<T>&>(*outcome).value.emplace(std::forward<Value>(value)...);
        }
        return Settle(Status::Succeeded);
    }
    bool Cancel() const { return IsPending() && Settle(Status::Cancelled); }
    bool Fail(std::exception_ptr error) const {
        if (!IsPending()) return false;
        outcome->error = std::move(error);
        return Settle(Status::Failed);
    }

    Task<T> GetTask() const { return Task<T>{outcome}; }
    detail::ResultAwaiter<T> operator co_await() const { return detail::ResultAwaiter<T>{outcome}; }

private:
    using Status = detail::Outcome::Status;

    bool Settle(Status status) const {
        outcome->Settle(status);
        return true;
    }

    Shared<detail::Outcome> outcome;
};

/// Ends when every task has ended, and only then reports the first error, or else a cancellation.
Task<> AllOf(std::vector<Task<>> tasks);

/// Answers the index of the task that ends first, however it ends. The others run on.
Task<std::size_t> FirstOf(std::vector<Task<>> tasks);

/// The number of flows of this thread that have started and not ended.
int LiveFlowCount();

}  // namespace vorn
