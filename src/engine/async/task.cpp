/*
 * Drives a coroutine from its start to the wake-up of those awaiting it. An awaiter parks in an
 * outcome's list and suspends its flow, and settling that outcome resumes it. Normal completion
 * and unwinding both finish in Flow::End.
 */
#include "engine/async/task.h"

#include <stdexcept>

namespace vorn {
namespace {

thread_local int liveFlows = 0;

Task<> ReportEnd(Task<> task, std::size_t index, Promise<std::size_t> first) {
    co_await task.Ended();
    first.Complete(index);
}

}  // namespace

namespace detail {

void Waiter::Wake() { flow->Resume(); }

void Waiter::Park(Flow& suspended, Chain<Waiter>& list) {
    flow = &suspended;
    list.PushBack(*this);
    suspended.Suspend();
}

Outcome::~Outcome() {
    if (!unseenError.empty()) ReportStrayError(unseenError);
}

void Outcome::Settle(Status result) {
    // A waiter may drop every other hold on this outcome.
    const Shared<Outcome> self{this};
    status = result;
    while (Waiter* waiter = waiters.PopFront()) waiter->Wake();
}

void Outcome::ThrowUnlessSucceeded() {
    switch (status) {
        case Status::Succeeded:
            return;
        case Status::Pending:
            throw std::logic_error("the result of an unfinished task was read");
        case Status::Cancelled:
            throw Cancelled{};
        case Status::Failed:
            // The error now reaches a caller, so the destructor must not report it as well.
            unseenError.clear();
            std::rethrow_exception(error);
    }
}

Flow::Flow(const Tracked* owner, Outcome* outcome) : outcome(outcome) {
    ++liveFlows;
    if (owner) {
        this->owner = owner->LifeRecord();
        this->owner->flows.PushBack(*this);
    }
}

Flow::~Flow() {
    Unlink();
    --liveFlows;
}

void Flow::unhandled_exception() {
    const std::exception_ptr error = std::current_exception();
    if (IsCancellation(error)) {
        result = Outcome::Status::Cancelled;
        return;
    }
    result = Outcome::Status::Failed;
    outcome->error = error;
    outcome->unseenError = (owner && owner->object ? owner->object->DebugName() : "A flow") + ": " + ErrorText(error);
}

void Flow::Suspend() {
    running = false;
    // UnwindUnlessRunning passes over a running flow, so one whose owner began to end meanwhile is
    // unwound here.
    if (owner && owner->ending) End(Outcome::Status::Cancelled);
}

void Flow::Resume() {
    if (owner && owner->ending) return;
    running = true;
    frame.resume();
}

void Flow::UnwindUnlessRunning() {
    if (!running) End(Outcome::Status::Cancelled);
}

void Flow::End(Outcome::Status status) noexcept {
    // The frame goes first, so that the flow's scope guards have run when its waiters resume.
    const Shared<Outcome> ended = std::move(outcome);
    // Destroying the frame destroys this flow too, and the flag keeps UnwindUnlessRunning from
    // ending it again meanwhile.
    running = true;
    frame.destroy();
    ended->Settle(status);
}

}  // namespace detail

Task<> AllOf(std::vector<Task<>> tasks) {
    for (const Task<>& task : tasks) co_await task.Ended();
    // An error outranks a cancellation: if task 0 was cancelled and task 1 failed, this pass
    // throws the failure of task 1.
    for (const Task<>& task : tasks) {
        if (!task.WasCancelled()) task.Result();
    }
    for (const Task<>& task : tasks) task.Result();
}

// Among tasks that have already ended the lowest index wins, since each reports within the loop.
// An empty list gives a cancelled task, because the last promise is dropped while pending.
Task<std::size_t> FirstOf(std::vector<Task<>> tasks) {
    const Promise<std::size_t> first;
    for (std::size_t index = 0; index < tasks.size(); ++index) ReportEnd(tasks[index], index, first);
    return first.GetTask();
}

int LiveFlowCount() { return liveFlows; }

}  // namespace vorn
