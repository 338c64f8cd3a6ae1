/*
 * Drives coroutine flows by hand through promises, cancellation sources and world time, and checks
 * how results, errors and cancellation reach whoever awaits them. Worker supplies flows tied to an
 * owned object, and its flag shows from outside whether such a flow is still under way. After each
 * test the fixture ends the worker and expects no live flow, so a test that leaks one fails.
 */
#include "support/test_world.h"

namespace vorn {
namespace {

struct Worker final : Tracked {
    Task<int> Double(Task<int> source) {
        // The guard lives in the coroutine's frame, so the flag drops when the flow finishes and
        // also when the frame is destroyed while suspended.
        const ScopedFlag guard{busy};
        co_return 2 * co_await source;
    }

    Task<> Await(Task<> source) {
        const ScopedFlag guard{busy};
        co_await source;
    }

    bool busy = false;
};

Task<int> Immediately(int value) { co_return value; }

std::exception_ptr Error(const char* text) { return std::make_exception_ptr(std::runtime_error(text)); }

class Tasks : public testing::Test {
protected:
    ~Tasks() override {
        // Members are destroyed only after this body, so the worker must be released by hand to be
        // gone before the count.
        worker.reset();
        EXPECT_EQ(LiveFlowCount(), 0);
    }

    TestWorld world;
    Owned<Worker> worker = MakeOwned<Worker>();
};

TEST_F(Tasks, WaitersResumeInsideTheCompletingCallAndOnlyOnce) {
    const Promise<int> promise;
    const Task<int> task = worker->Double(worker->Double(promise.GetTask()));
    EXPECT_FALSE(task.IsDone());

    EXPECT_TRUE(promise.Complete(5));
    // The refused value leaves no trace: 5 doubled twice is 20, where 6 would give 24.
    EXPECT_FALSE(promise.Complete(6));
    EXPECT_EQ(task.Result(), 20);
    EXPECT_EQ(worker->Double(task).Result(), 40);
}

TEST_F(Tasks, ReplacingAPendingPromiseFreesItsWaiters) {
    Promise<> promise;
    const Task<> task = worker->Await(promise.GetTask());
    promise = Promise<>{};
    EXPECT_TRUE(task.WasCancelled());
    EXPECT_FALSE(worker->busy);
}

TEST_F(Tasks, AnOwnersEndCancelsThoseWhoAwaitItsFlow) {
    const Promise<> promise;
    Owned<Worker> brief = MakeOwned<Worker>();
    const Task<> outer = worker->Await(brief->Await(promise.GetTask()));

    // The promise is still pending, so the owner's end alone cancels the inner flow and, through
    // it, outer, whose own worker lives on.
    brief.reset();
    EXPECT_TRUE(outer.WasCancelled());
    EXPECT_FALSE(worker->busy);
    promise.Complete();
}

TEST_F(Tasks, AnErrorIsLoggedOnceAndOnlyWhenNobodyTakesIt) {
    const Promise<> seen;
    const Task<> task = worker->Await(seen.GetTask());
    seen.Fail(Error("seen"));
    EXPECT_THROW(task.Result(), std::runtime_error);

    const Promise<> unseen;
    // Both tasks are dropped and the error passes through two flows, yet it must be logged once.
    worker->Await(worker->Await(unseen.GetTask()));
    unseen.Fail(Error("dropped"));
    EXPECT_EQ(world.TakeErrors("dropped"), 1);
}

TEST_F(Tasks, AllOfWaitsForEveryTaskBeforeItReportsAnError) {
    const Promise<> failing;
    const Promise<> slow;
    const Task<> all = AllOf({failing.GetTask(), slow.GetTask()});
    failing.Fail(Error("early"));
    EXPECT_FALSE(all.IsDone());
    slow.Complete();
    EXPECT_THROW(all.Result(), std::runtime_error);
    EXPECT_TRUE(AllOf({}).Succeeded());
}

TEST_F(Tasks, FirstOfLeavesTheLoserRunning) {
    const Promise<> loser;
    const Promise<> winner;
    const Task<std::size_t> first = FirstOf({worker->Await(loser.GetTask()), winner.GetTask()});
    winner.Complete();
    EXPECT_EQ(first.Result(), 1u);
    EXPECT_TRUE(worker->busy);
    loser.Complete();
    EXPECT_FALSE(worker->busy);
}

TEST_F(Tasks, AFlowThatFinishesAtOnceAllocatesNothingOnceWarm) {
    const auto run = [&] { EXPECT_EQ(worker->Double(Immediately(2)).Result(), 4); };
    run();
    EXPECT_EQ(CountAllocations(run), 0);
}

Task<> Sleep(World& world, double seconds, CancellationToken token) {
    co_await world.WaitSeconds(seconds, TimeBase::Scaled, token);
}

TEST_F(Tasks, CancellationFlowsFromParentToChildAndEndsWaitsSilently) {
    const CancellationSource parent;
    const CancellationSource first{parent.Token()};
    const CancellationSource second{parent.Token()};
    const Task<> wait = Sleep(world, 10, second.Token());
    // Nobody holds this task, but its flow must end with the token too, or the fixture would still
    // count it.
    Sleep(world, 10, second.Token());

    first.Cancel();
    EXPECT_FALSE(parent.IsCancelled() || wait.IsDone());
    parent.Cancel();
    world.Frames();
    EXPECT_TRUE(wait.WasCancelled());
    EXPECT_TRUE(CancellationSource{parent.Token()}.IsCancelled());
    EXPECT_TRUE(Sleep(world, 0, parent.Token()).WasCancelled());
}

TEST_F(Tasks, RestartSupersedesThePreviousRun) {
    CancellationSource source;
    // Both waits last equally long, so only the token that the second Restart cancels can tell
    // them apart.
    const Task<> previous = Sleep(world, 1, source.Restart());
    const Task<> current = Sleep(world, 1, source.Restart());
    world.Run(1);
    EXPECT_TRUE(previous.WasCancelled());
    EXPECT_TRUE(current.Succeeded());
}

}  // namespace
}  // namespace vorn
